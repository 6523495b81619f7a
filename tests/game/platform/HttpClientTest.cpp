/*
 * Checks the HTTP client against a real web server that runs on its own thread on the loopback
 * address. A test builds or sends a request, gets a pending result at once, and then runs short
 * game frames until the answer has been delivered. The server records what reached it, so both the
 * request sent and the record parsed from the reply can be compared. Failures have to arrive
 * through the same pending result, with a message and a status but no record. The last test goes
 * through the game's own test service, which makes a request only when the settings turn it on.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/platform/HeroJson.h"
#include "game/platform/HttpClient.h"
#include "game/platform/PlatformFixture.h"
#include "game/platform/Test_Service.h"

namespace tarnwick {
namespace {

// A web server on the loopback address, on a port of its own, for the length of a test.
class LoopbackServer {
  public:
    LoopbackServer() {
        // Replies with the fixed Id 7 and the Name it was sent, so a test can tell that the body
        // was both received and parsed. Parsing runs with exceptions off, and a body that is not
        // an object gives an empty name.
        server_.Post("/player/500", [this](const httplib::Request& req, httplib::Response& res) {
            ++hits;
            const auto body = nlohmann::json::parse(req.body, nullptr, false);
            // These strings are written on a server thread before the reply goes out. Tests read
            // them only after the answer has arrived.
            contentType = req.get_header_value("Content-Type");
            extra = req.get_header_value("X-Tarnwick");
            const std::string name = body.is_object() ? body.value("Name", "") : "";
            res.set_content(nlohmann::json{{"Id", 7}, {"Name", name}}.dump(), "application/json");
        });
        server_.Get("/hero", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content(R"({"Id": 3, "Name": "北风"})", "application/json");
        });
        server_.Get("/error", [this](const httplib::Request& req, httplib::Response& res) {
            ++hits;
            // A body that would parse as a record: it must not be taken for one.
            res.status = std::stoi(req.get_param_value("status"));
            res.set_content(R"({"Id": 99})", "application/json");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            // Much longer than the 0.3 s timeout of the slow server test, so the client gives up
            // well before this reply is ready.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content(R"({"Id": 1})", "application/json");
        });
        // Answers with the method it was reached by.
        auto method = [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(nlohmann::json{{"Id", 1}, {"Name", req.method + " " + req.body}}.dump(), "application/json");
        };
        server_.Get("/method", method);
        server_.Post("/method", method);
        server_.Put("/method", method);
        server_.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>hello</html>", "text/html");
        });
        server_.Get("/shape", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"Name": "no id"})", "application/json");
        });
        // Binding here, before the thread starts, means the port is known by the time the
        // constructor returns. The loop after the thread starts holds back until the server is
        // running, so the first request of a test cannot come too early.
        port = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        // stop() makes listen_after_bind return, which lets the join finish. Destroying the thread
        // while it was still joinable would end the process.
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    int port = 0;
    // Atomic because the handlers count on server threads while the test reads on its own.
    std::atomic<int> hits{0};
    std::string contentType, extra;

  private:
    httplib::Server server_;
    std::thread thread_;
};

// A port nobody listens on: one the system handed out and that was closed again.
int ClosedPort() {
    // The address is zeroed, so its port is 0 and bind lets the system choose a free one.
    // getsockname then reads back which port that was, in network byte order.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(a);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length);
    ::close(fd);
    return ntohs(a.sin_port);
}

class HttpClientTest : public testing::PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The timeout is static and outlives a single test, so it is set to 10 s before and after
        // each one. Otherwise the 0.3 s of the slow server test would carry over to others.
        HttpClient::SetTimeout(10);
    }
    void TearDown() override {
        HttpClient::SetTimeout(10);
        PlatformTest::TearDown();
    }
    // Frames of 10 ms until the answer is in; the client's own timeout bounds the wait.
    template <class T>
    void Await(const HttpPending<T>& p) {
        // Answers are waited for by running frames, not by blocking. The yield gives the network
        // and server threads a chance to run, and the count is only a backstop against a result
        // that never completes.
        for (long i = 0; i < 100000000 && !p.Done(); ++i) {
            Frames(1, 0.01f);
            std::this_thread::yield();
        }
        ASSERT_TRUE(p.Done());
    }
    // Built with the fixture before SetUp and destroyed after TearDown, so it is listening for as
    // long as the game runs.
    LoopbackServer server;
};

TEST_F(HttpClientTest, APostSendsTheRecordAsJsonAndParsesTheAnswer) {
    Hero hero;
    hero.SetName("测试者");
    HttpRequest request = HttpClient::CreateRequest(server.Url("/player/500"), RequestType::POST, hero);
    HttpClient::AttachHeader(request, "X-Tarnwick", "1");
    auto answer = HttpClient::Send<Hero>(request);
    std::string seenName;
    // Registered before any frame has run, so the callback is in place when the answer is
    // delivered.
    answer.Then([&](const Hero& h) { seenName = h.Name(); });
    Await(answer);
    ASSERT_TRUE(answer.Succeeded()) << answer.Error();
    // The record sent had no Id set. The 7 can only come from the server, while the name makes the
    // full round trip.
    EXPECT_EQ(answer.Value()->Id(), 7);
    EXPECT_EQ(seenName, "测试者");
    EXPECT_EQ(answer.Status(), 200);
    EXPECT_EQ(server.contentType, "application/json");
    EXPECT_EQ(server.extra, "1");
}

TEST_F(HttpClientTest, EachFailureFailsTheResultWithAMessageAndNoRecord) {
    const int closed = ClosedPort();
    // Status holds the HTTP code whenever a reply came, even when the result failed: a 200 with
    // HTML or without an Id is still a failure. It is 0 when no reply was received, as with the
    // closed port or an address without a scheme.
    const struct {
        std::string url;
        int status;
        const char* message;
    } cases[] = {
        {server.Url("/missing"), 404, "HTTP status 404"},
        {server.Url("/error?status=404"), 404, "HTTP status 404"},
        {server.Url("/error?status=500"), 500, "HTTP status 500"},
        {server.Url("/error?status=302"), 302, "HTTP status 302"},
        {"http://127.0.0.1:" + std::to_string(closed) + "/hero", 0, "could not connect (Connection)"},
        {server.Url("/text"), 200, "the answer is not JSON"},
        {server.Url("/shape"), 200, "the answer does not fit the record"},
        {"127.0.0.1/hero", 0, "not an address"},
    };
    for (const auto& c : cases) {
        auto answer = HttpClient::Get<Hero>(c.url);
        std::string error;
        bool valueCalled = false;
        // Both callbacks are given, to show that a failure reaches the second one and never the
        // first.
        answer.Then([&](const Hero&) { valueCalled = true; }, [&](const std::string& e) { error = e; });
        Await(answer);
        EXPECT_FALSE(answer.Succeeded()) << c.url;
        EXPECT_EQ(answer.Value(), nullptr) << c.url;
        EXPECT_FALSE(valueCalled) << c.url;
        EXPECT_EQ(answer.Status(), c.status) << c.url;
        EXPECT_NE(answer.Error().find(c.message), std::string::npos) << c.url << ": " << answer.Error();
        // The message also has to name the method and address, so that a log line alone tells
        // which request failed.
        EXPECT_NE(answer.Error().find("GET " + c.url), std::string::npos) << answer.Error();
        EXPECT_EQ(error, answer.Error());
    }
}

TEST_F(HttpClientTest, ASlowServerFailsThePendingResultAfterTheTimeoutWithoutHoldingAFrame) {
    // 0.3 s against a reply that takes 1.5 s. A single frame must come back with the result still
    // pending, and the later failure reports the limit in milliseconds, as 300.
    HttpClient::SetTimeout(0.3f);
    auto answer = HttpClient::Get<Hero>(server.Url("/slow"));
    Frames(1, 0.01f);
    EXPECT_FALSE(answer.Done()) << "the frame waited for the answer";
    Await(answer);
    EXPECT_FALSE(answer.Succeeded());
    EXPECT_NE(answer.Error().find("no complete answer within 300 ms"), std::string::npos) << answer.Error();
}

TEST_F(HttpClientTest, EachRequestTypeSendsTheMethodOfItsName) {
    Hero data;
    data.SetName("x");
    const struct {
        RequestType type;
        const char* name;
        bool withData;
    } cases[] = {{RequestType::GET, "GET", false}, {RequestType::POST, "POST", true}, {RequestType::PUT, "PUT", true}};
    for (const auto& c : cases) {
        EXPECT_STREQ(RequestTypeName(c.type), c.name);
        HttpRequest request = c.withData ? HttpClient::CreateRequest(server.Url("/method"), c.type, data)
                                         : HttpClient::CreateRequest(server.Url("/method"), c.type);
        auto answer = HttpClient::Send<Hero>(request);
        Await(answer);
        ASSERT_TRUE(answer.Succeeded()) << answer.Error();
        // The server echoes the method, a space and the body. POST with data gives POST
        // {"Id":0,"Name":"x"}, the unset Id being written as 0, while GET has no body and leaves
        // just "GET " with its trailing space.
        EXPECT_EQ(answer.Value()->Name(),
                  std::string(c.name) + " " + (c.withData ? R"({"Id":0,"Name":"x"})" : "")) << c.name;
    }
}

TEST_F(HttpClientTest, AGetParsesAChineseRecord) {
    auto answer = HttpClient::Get<Hero>(server.Url("/hero"));
    Await(answer);
    ASSERT_TRUE(answer.Succeeded()) << answer.Error();
    EXPECT_EQ(answer.Value()->Id(), 3);
    EXPECT_EQ(answer.Value()->Name(), "北风");
}

// The first launch has no settings, so neither the client's update node nor a hit on the server
// may appear. The second launch turns the service on and points it at this server's port.
TEST_F(HttpClientTest, TheTestServiceIsOffUnlessSetAndThenLogsTheIdItGetsBack) {
    BootRun();
    Frames(30);
    EXPECT_EQ(Scene().Find("HttpClientUpdateBehaviour"), nullptr) << "a request was made";
    EXPECT_EQ(server.hits.load(), 0);

    // Written before Relaunch, as the settings are read at start-up.
    WriteSettings({{"TestServiceOn", true}, {"TestServicePort", server.port}});
    engine::log::Capture log;
    Relaunch();
    auto* service = Scene().Find("Test_Service")->GetComponent<Test_Service>();
    EXPECT_EQ(service->Endpoint(), server.Url("/player/500"));
    // The answer comes back some frames later, so the log is polled. The 7 is the Id that the
    // server's POST handler always returns.
    for (long i = 0; i < 100000000 && !log.Contains("测试服务返回的 Id：7"); ++i) {
        Frames(1, 0.01f);
        std::this_thread::yield();
    }
    EXPECT_TRUE(log.Contains("测试服务返回的 Id：7"));
    // Exactly one request, so the service neither repeats nor retries.
    EXPECT_EQ(server.hits.load(), 1);
}

}  // namespace
}  // namespace tarnwick
