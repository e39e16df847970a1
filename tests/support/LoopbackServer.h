// A small HTTP server on an ephemeral loopback port for the tests of the HTTP client and the server protocol: it
// records every request, answers from the handlers a test sets, and can hold replies until the test lets them go.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace nettest {

// A request as the server received it: its path and its body, the form fields in the order they were sent.
struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string body;
    std::vector<std::pair<std::string, std::string>> fields;

    const std::string* Field(const std::string& name) const {
        for (const auto& f : fields)
            if (f.first == name) return &f.second;
        return nullptr;
    }
};

class LoopbackServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    LoopbackServer() {
        // one request per connection, so that stopping never waits for an idle connection to time out
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // the socket already listens, so early requests queue; this only waits for the accepting thread
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server_.is_running() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        Release();
        server_.stop();
        thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Answers GET and POST at path; every request is recorded before the handler runs.
    void On(const std::string& path, Handler handler) {
        auto wrapped = [this, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            handler(req, res);
        };
        server_.Get(path, wrapped);
        server_.Post(path, wrapped);
    }
    // Answers with a fixed text and status.
    void Reply(const std::string& path, std::string text, int status = 200) {
        On(path, [text = std::move(text), status](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(text, "text/plain");
        });
    }
    // As Reply, once the test releases the held replies (or after a safety limit of ten seconds).
    void ReplyWhenReleased(const std::string& path, std::string text) {
        On(path, [this, text = std::move(text)](const httplib::Request&, httplib::Response& res) {
            WaitForRelease();
            res.set_content(text, "text/plain");
        });
    }
    // Sends the first half of text at once and the rest once the test releases the held replies, with the whole
    // length announced, so the client can tell how far the reply has come.
    void ReplyInTwoHalves(const std::string& path, std::string text) {
        On(path, [this, text = std::move(text)](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(text.size(), "application/octet-stream",
                                     [this, text](size_t offset, size_t, httplib::DataSink& sink) {
                                         const size_t half = text.size() / 2;
                                         if (offset >= half) WaitForRelease();
                                         const size_t end = offset < half ? half : text.size();
                                         sink.write(text.data() + offset, end - offset);
                                         return true;
                                     });
        });
    }
    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        releasedSignal_.notify_all();
    }

    std::vector<ReceivedRequest> Received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }
    std::vector<ReceivedRequest> ReceivedAt(const std::string& path) const {
        std::vector<ReceivedRequest> at;
        for (const ReceivedRequest& r : Received())
            if (r.path == path) at.push_back(r);
        return at;
    }

private:
    void Record(const httplib::Request& req) {
        ReceivedRequest r{req.method, req.path, req.body, {}};
        // the server's own parse keeps no order, so the body is walked here
        size_t start = 0;
        while (start < req.body.size()) {
            size_t end = req.body.find('&', start);
            if (end == std::string::npos) end = req.body.size();
            const std::string pair = req.body.substr(start, end - start);
            const size_t eq = pair.find('=');
            const std::string name = httplib::detail::decode_url(pair.substr(0, eq), true);
            const std::string value =
                eq == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(eq + 1), true);
            r.fields.emplace_back(name, value);
            start = end + 1;
        }
        std::lock_guard lock(mutex_);
        received_.push_back(std::move(r));
    }
    void WaitForRelease() {
        std::unique_lock lock(mutex_);
        releasedSignal_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable releasedSignal_;
    bool released_ = false;
    std::vector<ReceivedRequest> received_;
};

// Steps frames of the given length until done() holds, pausing a millisecond between frames so the network can
// move; gives up after a few real seconds, so a fault fails the test instead of hanging it.
inline bool StepUntil(engine::Engine& engine, const std::function<bool()>& done, double frameSeconds = 1.0 / 60.0) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        engine.StepFrame(frameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace nettest
