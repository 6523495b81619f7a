#pragma once
// Included only where web requests are made: it brings nlohmann/json along for the records.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Routine.h"

namespace tarnwick {

// The name of each value is the HTTP method sent.
enum class RequestType { GET = 0, POST = 1, PUT = 2 };
const char* RequestTypeName(RequestType type);

// One request as CreateRequest makes it; Send hands it to a worker thread.
struct HttpRequest {
    std::string url;
    RequestType type = RequestType::GET;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    float timeoutSeconds = 10;
};

// What the wire gave back. transportOk is false when no answer came (refused, timed out, broken).
struct HttpResponse {
    bool transportOk = false;
    int status = 0;
    std::string body;
    std::string error;
};

namespace http_detail {
// Sends on a worker thread; a routine on the current scene looks every 10 ms whether the answer is
// in and calls deliver on the main thread. Without a scene, deliver gets a failure at once.
void SendAsync(HttpRequest request, std::function<void(HttpResponse)> deliver);
// The failure text of a response that is not a success, or empty for a 2xx answer.
std::string Failure(const HttpRequest& request, const HttpResponse& response);
}  // namespace http_detail

// The result of a request, filled on the main thread: the parsed record of a 2xx answer, or an
// error naming the request and what went wrong.
template <class T>
class HttpPending {
  public:
    HttpPending() : state_(std::make_shared<State>()) {}

    bool Done() const { return state_->done; }
    bool Succeeded() const { return state_->done && state_->value != nullptr; }
    // Null until the request succeeded.
    const T* Value() const { return state_->value.get(); }
    const std::string& Error() const { return state_->error; }
    // The HTTP status of the answer; 0 when none came.
    int Status() const { return state_->status; }

    // Called once, on the main thread, when the result is in (at once when it already is).
    void Then(std::function<void(const T&)> onValue, std::function<void(const std::string&)> onError = {}) {
        state_->onValue = std::move(onValue);
        state_->onError = std::move(onError);
        if (state_->done) Notify(*state_);
    }
    // For a routine: co_await pending.Wait();
    engine::WaitUntil Wait() const {
        return engine::WaitUntil{[s = state_] { return s->done; }};
    }

    // The client's side.
    void Succeed(T value, int status) {
        state_->value = std::make_unique<T>(std::move(value));
        state_->status = status;
        Finish();
    }
    void Fail(std::string error, int status) {
        state_->error = std::move(error);
        state_->status = status;
        Finish();
    }

  private:
    struct State {
        bool done = false;
        int status = 0;
        std::unique_ptr<T> value;
        std::string error;
        std::function<void(const T&)> onValue;
        std::function<void(const std::string&)> onError;
    };
    void Finish() {
        state_->done = true;
        Notify(*state_);
    }
    static void Notify(State& s) {
        auto onValue = std::exchange(s.onValue, nullptr);
        auto onError = std::exchange(s.onError, nullptr);
        if (s.value) {
            if (onValue) onValue(*s.value);
        } else if (onError) {
            onError(s.error);
        }
    }
    std::shared_ptr<State> state_;
};

// A JSON-over-HTTP client. Records travel through nlohmann/json (to_json / from_json of the
// record type). Only a 2xx answer is parsed; a transport error, a timeout or any other status
// fails the result with a message, so an error page never passes for a record.
class HttpClient {
  public:
    // Bounds connecting, sending and each wait for the answer; a setting (10 s by default).
    static void SetTimeout(float seconds);
    static float Timeout();

    template <class T>
    static HttpPending<T> Get(const std::string& endpoint) {
        return Send<T>(CreateRequest(endpoint, RequestType::GET));
    }
    template <class T, class Payload>
    static HttpPending<T> Post(const std::string& endpoint, const Payload& payload) {
        return Send<T>(CreateRequest(endpoint, RequestType::POST, payload));
    }

    // A request to path with the method of type, its answer expected as JSON.
    static HttpRequest CreateRequest(const std::string& path, RequestType type);
    // The same with data serialised to JSON (UTF-8) as its body.
    template <class Data>
    static HttpRequest CreateRequest(const std::string& path, RequestType type, const Data& data) {
        HttpRequest r = CreateRequest(path, type);
        r.body = nlohmann::json(data).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return r;
    }
    static void AttachHeader(HttpRequest& request, const std::string& key, const std::string& value);

    template <class T>
    static HttpPending<T> Send(HttpRequest request) {
        HttpPending<T> pending;
        HttpRequest sent = request;
        http_detail::SendAsync(std::move(request), [pending, sent](HttpResponse response) mutable {
            if (std::string failure = http_detail::Failure(sent, response); !failure.empty()) {
                pending.Fail(std::move(failure), response.status);
                return;
            }
            const std::string what = std::string(RequestTypeName(sent.type)) + " " + sent.url + ": ";
            const auto json = nlohmann::json::parse(response.body, nullptr, false);
            if (json.is_discarded()) {
                pending.Fail(what + "the answer is not JSON", response.status);
                return;
            }
            try {
                pending.Succeed(json.get<T>(), response.status);
            } catch (const nlohmann::json::exception& e) {
                pending.Fail(what + "the answer does not fit the record (" + e.what() + ")", response.status);
            }
        });
        return pending;
    }
};

}  // namespace tarnwick
