// One HTTP request as its starter sees it: a done flag, an error text, the reply as text or bytes, the progress.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

class HttpRequest {
public:
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    // True once the request has ended, with a reply or with an error.
    bool done() const { return done_; }
    // Why the request failed (transport, timeout, refused address, a status other than 2xx, a reply over its cap);
    // empty when it succeeded or has not ended.
    const std::string& error() const { return error_; }
    bool failed() const { return !error_.empty(); }
    // The reply's HTTP status, 0 when none arrived.
    long status() const { return status_; }
    // The reply body; always empty after a failure.
    const std::string& text() const { return body_; }
    std::span<const uint8_t> bytes() const { return {reinterpret_cast<const uint8_t*>(body_.data()), body_.size()}; }
    // The share of the reply received, 0 to 1: 0 while its length is unknown, 1 once it succeeded.
    float progress() const { return progress_; }

private:
    friend class HttpClient;
    std::string url_;
    std::string body_;
    std::string error_;
    long status_ = 0;
    float progress_ = 0;
    bool done_ = false;
};

// The starter's hold on a request; a request nobody holds any more is cancelled by its client.
using HttpRequestHandle = std::shared_ptr<HttpRequest>;

}  // namespace engine
