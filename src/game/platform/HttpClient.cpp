/*
 * Sends HTTP requests without blocking the frame loop and brings the outcome back through a
 * routine. SendAsync starts a detached worker that runs Transport, while a routine on a scene node
 * polls the Transfer they share and then calls deliver. Transport puts a text in the response when
 * no answer came, and Failure turns that text or a status outside 2xx into the final message.
 * Requests take their time limit from gTimeout when they are created.
 */
#include "game/platform/HttpClient.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace tarnwick {

namespace {

float gTimeout = 10;

constexpr const char* kDriverName = "HttpClientUpdateBehaviour";
constexpr double kPollSeconds = 0.01;

// Filled by the worker; read on the main thread only once done is seen.
struct Transfer {
    HttpResponse response;
    // The worker's release store pairs with the acquire load in Await, so once true is seen the
    // whole response is visible to the reader.
    std::atomic<bool> done{false};
};

std::chrono::microseconds TimeoutOf(float seconds) {
    // Zero, negative, infinite and NaN values fall back to 10 s, which also keeps llround within
    // range for them; 2.5 gives 2500000 microseconds.
    const double s = std::isfinite(seconds) && seconds > 0 ? seconds : 10.0;
    return std::chrono::microseconds(static_cast<long long>(std::llround(s * 1e6)));
}

// Runs on the worker and blocks there until an answer or an error. Each early return leaves
// transportOk false and a text in error, which Failure later reports.
void Transport(const HttpRequest& request, HttpResponse& out) {
    const std::string& url = request.url;
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) {
        out.error = "not an address with http:// or https://";
        return;
    }
    const auto pathAt = url.find('/', scheme + 3);
    const std::string base = pathAt == std::string::npos ? url : url.substr(0, pathAt);
    const std::string path = pathAt == std::string::npos ? "/" : url.substr(pathAt);

    httplib::Client client(base);
    if (!client.is_valid()) {
        out.error = "the address cannot be used";
        return;
    }
    const auto timeout = TimeoutOf(request.timeoutSeconds);
    // The client takes whole seconds and the remainder apart: 2500000 becomes 2 and 500000.
    const auto sec = static_cast<time_t>(timeout.count() / 1000000);
    const auto usec = static_cast<time_t>(timeout.count() % 1000000);
    client.set_connection_timeout(sec, usec);
    client.set_read_timeout(sec, usec);
    client.set_write_timeout(sec, usec);
    client.set_keep_alive(false);

    httplib::Request req;
    req.method = RequestTypeName(request.type);
    req.path = path;
    for (const auto& [key, value] : request.headers) req.set_header(key, value);
    req.body = request.body;
    const httplib::Result result = client.send(req);
    if (!result) {
        const auto error = result.error();
        const std::string code = " (" + httplib::to_string(error) + ")";
        const std::string ms = std::to_string(std::lround(request.timeoutSeconds * 1000));
        switch (error) {
            case httplib::Error::Connection:
                out.error = "could not connect" + code;
                break;
            case httplib::Error::ConnectionTimeout:
                out.error = "no connection within " + ms + " ms" + code;
                break;
            case httplib::Error::Read:
                out.error = "no complete answer within " + ms + " ms" + code;
                break;
            case httplib::Error::Write:
                out.error = "could not send the request" + code;
                break;
            default:
                out.error = "the request failed" + code;
                break;
        }
        return;
    }
    // An answer with status 404 or 500 also counts as transported; Failure judges the status
    // afterwards.
    out.transportOk = true;
    out.status = result->status;
    out.body = result->body;
}

// Carries the 10 ms waits: one routine per request, on a node of the current scene.
class HttpWaiter : public engine::Component {
  public:
    engine::Routine Await(std::shared_ptr<Transfer> transfer, std::function<void(HttpResponse)> deliver) {
        while (!transfer->done.load(std::memory_order_acquire)) co_await engine::WaitRealSeconds{kPollSeconds};
        // Moving the response out is fine here, since the worker no longer touches the transfer
        // after setting done.
        deliver(std::move(transfer->response));
    }
};

// Finds or creates the driver node and its component, so requests in one scene share a single
// waiter. Null means there is no engine to run a routine.
HttpWaiter* Waiter() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return nullptr;
    engine::Node* node = engine->Root().FindChild(kDriverName);
    if (!node) node = engine->CreateNode(kDriverName);
    auto* waiter = node->GetComponent<HttpWaiter>();
    return waiter ? waiter : node->AddComponent<HttpWaiter>();
}

}  // namespace

const char* RequestTypeName(RequestType type) {
    switch (type) {
        case RequestType::GET:
            return "GET";
        case RequestType::POST:
            return "POST";
        case RequestType::PUT:
            return "PUT";
    }
    // Reached only by a value outside the enumerators, for instance one cast from an integer.
    return "GET";
}

void HttpClient::SetTimeout(float seconds) {
    gTimeout = std::isfinite(seconds) && seconds > 0 ? seconds : 10.f;
}

float HttpClient::Timeout() {
    return gTimeout;
}

HttpRequest HttpClient::CreateRequest(const std::string& path, RequestType type) {
    HttpRequest r;
    r.url = path;
    r.type = type;
    // Copied into the request, so a later SetTimeout affects only requests created after it.
    r.timeoutSeconds = gTimeout;
    AttachHeader(r, "Content-Type", "application/json");
    return r;
}

// Keeps one entry per header name, compared without regard to case as HTTP does: attaching
// "content-type" replaces the value CreateRequest set under "Content-Type" and keeps the first
// spelling.
void HttpClient::AttachHeader(HttpRequest& request, const std::string& key, const std::string& value) {
    auto same = [](const std::string& a, const std::string& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   // tolower is undefined for negative values, which a plain char may hold, hence
                   // the casts.
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (auto& [k, v] : request.headers)
        if (same(k, key)) {
            v = value;
            return;
        }
    request.headers.emplace_back(key, value);
}

namespace http_detail {

std::string Failure(const HttpRequest& request, const HttpResponse& response) {
    const std::string what = std::string(RequestTypeName(request.type)) + " " + request.url + ": ";
    if (!response.transportOk) return what + response.error;
    // A 204 passes here, but its empty body then fails in Send as not JSON; a 302 fails here.
    if (response.status < 200 || response.status > 299)
        return what + "HTTP status " + std::to_string(response.status);
    return {};
}

void SendAsync(HttpRequest request, std::function<void(HttpResponse)> deliver) {
    HttpWaiter* waiter = Waiter();
    if (!waiter) {
        HttpResponse none;
        none.error = "no scene to wait in";
        // Delivered before SendAsync returns; the pending result keeps the failure, so a Then
        // attached afterwards still reports it.
        deliver(std::move(none));
        return;
    }
    auto transfer = std::make_shared<Transfer>();
    // The worker owns its copy of the request and shares only the transfer; a scene torn down
    // meanwhile stops the waiting routine and the answer is dropped with the transfer.
    std::thread([transfer, request = std::move(request)] {
        Transport(request, transfer->response);
        transfer->done.store(true, std::memory_order_release);
    }).detach();
    // A worker that finishes before this line leaves done set, so Await delivers without waiting.
    waiter->StartRoutine(waiter->Await(transfer, std::move(deliver)));
}

}  // namespace http_detail

}  // namespace tarnwick
