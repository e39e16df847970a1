// The HTTP side: caps, time limits, one log line per request, and the hand-over of each request to the protocol.
#include "server/GameServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

#include "server/GameProtocol.h"
#include "server/ProtocolPaths.h"
#include "server/ScoreStore.h"
#include "server/ServerMetrics.h"

namespace server {

namespace {

// Set when a request's headers are read, so its log line can say how long the request took.
thread_local std::chrono::steady_clock::time_point requestStart{};

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// How long the request of this thread has taken so far; nothing when its start was not seen.
std::optional<std::chrono::steady_clock::duration> TakeRequestTime() {
    if (requestStart == std::chrono::steady_clock::time_point{}) return std::nullopt;
    const auto took = std::chrono::steady_clock::now() - requestStart;
    requestStart = {};
    return took;
}

std::string LogLine(const httplib::Request& req, const httplib::Response& res,
                    std::optional<std::chrono::steady_clock::duration> took) {
    char tookText[32] = "-";
    if (took)
        std::snprintf(tookText, sizeof tookText, "%.2fms", std::chrono::duration<double, std::milli>(*took).count());
    // the path as sent, cut: a log line never grows with what a client chose to send
    const std::string path = req.path.size() > 200 ? req.path.substr(0, 200) + "..." : req.path;
    std::string line = UtcStamp() + " " + req.remote_addr + " " + req.method + " ";
    for (char c : path) line += (c < 0x20 || c == 0x7f) ? '?' : c;
    const size_t bytes = res.body.empty() ? res.content_length_ : res.body.size();
    return line + " " + std::to_string(res.status) + " " + std::to_string(bytes) + "B " + tookText;
}

// The client's address: the peer's own, or behind the trusted proxy the last address the proxy added.
std::string ClientAddress(const httplib::Request& req, const std::string& trustedProxy) {
    if (trustedProxy.empty() || req.remote_addr != trustedProxy || !req.has_header("X-Forwarded-For"))
        return req.remote_addr;
    const std::string forwarded = req.get_header_value("X-Forwarded-For");
    const size_t comma = forwarded.rfind(',');
    std::string last = comma == std::string::npos ? forwarded : forwarded.substr(comma + 1);
    const size_t first = last.find_first_not_of(' ');
    last = first == std::string::npos ? std::string() : last.substr(first, last.find_last_not_of(' ') - first + 1);
    // a key of the like limit: bounded, and never empty
    if (last.empty() || last.size() > 64) return req.remote_addr;
    return last;
}

RequestForm FormOf(const httplib::Request& req) {
    RequestForm form;
    for (const auto& [name, value] : req.params)
        if (!form.fields.emplace(name, value).second) form.unambiguous = false;
    return form;
}

void Answer(const ProtocolReply& reply, httplib::Response& res) {
    res.status = reply.status;
    if (reply.bytes) {
        const std::string* bytes = reply.bytes;
        res.set_content_provider(bytes->size(), reply.type,
                                 [bytes](size_t offset, size_t length, httplib::DataSink& sink) {
                                     sink.write(bytes->data() + offset, std::min(length, bytes->size() - offset));
                                     return true;
                                 });
        return;
    }
    res.set_content(reply.text, reply.type);
}

}  // namespace

void GameServer::SetUpHttp() {
    http_ = std::make_unique<httplib::Server>();
    httplib::Server& http = *http_;
    const size_t threads = static_cast<size_t>(std::max(2, settings_.threads));
    http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http.set_read_timeout(settings_.requestSeconds);
    http.set_write_timeout(settings_.requestSeconds);
    http.set_keep_alive_timeout(settings_.requestSeconds);
    // a connection is closed after this many requests; idle ones go after the request time limit
    http.set_keep_alive_max_count(10000);
    http.set_payload_max_length(settings_.maxBodyBytes);
    // replies are small: sent at once, never held back waiting for the client's acknowledgement
    http.set_tcp_nodelay(true);
    const size_t maxUrl = settings_.maxUrlBytes;
    http.set_pre_routing_handler([maxUrl](const httplib::Request& req, httplib::Response& res) {
        requestStart = std::chrono::steady_clock::now();
        if (req.target.size() <= maxUrl) return httplib::Server::HandlerResponse::Unhandled;
        res.status = 414;
        return httplib::Server::HandlerResponse::Handled;
    });
    GameProtocol& protocol = *protocol_;
    ScoreStore& store = *store_;
    ServerMetrics& metrics = *metrics_;
    // operations pages first: the protocol's catch-all routes would take them otherwise
    http.Get(ProtocolPaths::kHealth, [&store](const httplib::Request&, httplib::Response& res) {
        const bool healthy = store.Healthy();
        res.status = healthy ? 200 : 503;
        res.set_content(healthy ? "ok\n" : "store unavailable\n", "text/plain; charset=utf-8");
    });
    http.Get(ProtocolPaths::kMetrics, [&metrics](const httplib::Request&, httplib::Response& res) {
        res.set_content(metrics.PrometheusText(), "text/plain; version=0.0.4; charset=utf-8");
    });
    const std::string proxy = settings_.trustedProxy;
    http.Post(".*", [&protocol, proxy](const httplib::Request& req, httplib::Response& res) {
        Answer(protocol.Post(req.path, FormOf(req), ClientAddress(req, proxy)), res);
    });
    http.Get(".*", [&protocol](const httplib::Request& req, httplib::Response& res) {
        Answer(protocol.Get(req.path), res);
    });
    http.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        res.status = 500;
        res.body.clear();
    });
    auto log = settings_.requestLog;
    http.set_logger([log, &metrics](const httplib::Request& req, const httplib::Response& res) {
        const auto took = TakeRequestTime();
        const bool empty = res.body.empty() && res.content_length_ == 0;
        metrics.CountRequest(req.path, res.status, empty, took.value_or(std::chrono::steady_clock::duration{}));
        if (log) log(LogLine(req, res, took));
    });
    http.set_socket_options([this](int socket) {
        // no SO_REUSEPORT: a second server on the same port must fail, not share it
        const int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listenSocket_ = socket;
    });
}

bool GameServer::Bind(const std::string& host, int port, std::string& error) {
    if (port < 0 || port > 65535) {
        error = "port " + std::to_string(port) + " is not from 0 to 65535";
        return false;
    }
    port_ = port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
    if (port_ <= 0) {
        port_ = 0;
        error = "cannot listen on " + host + ":" + std::to_string(port) + " (taken, or not an address of this machine)";
        return false;
    }
    // the library's queue of waiting connections is short; many clients connecting at once need a longer one
    if (listenSocket_ >= 0) ::listen(listenSocket_, SOMAXCONN);
    return true;
}

}  // namespace server
