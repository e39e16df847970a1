// HTTP over libcurl's multi interface: form posts and downloads polled once per frame, so no frame waits on the
// network.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/platform/HttpForm.h"
#include "engine/platform/HttpRequest.h"

namespace engine {

class Log;

struct HttpClientConfig {
    // A request still running after this long ends with an error and an empty reply.
    double timeoutSeconds = 60;
    // A reply longer than this ends with an error and an empty reply.
    size_t maxReplyBytes = size_t(1) << 20;
};

// What one request may differ in from its client's settings; 0 keeps the client's value.
struct HttpRequestOptions {
    double timeoutSeconds = 0;
    size_t maxReplyBytes = 0;
};

// Certificates are checked; plain http is refused except to a loopback address; redirects are not followed, so a
// 3xx reply is a failure like every status other than 2xx.
class HttpClient : public EngineSystem {
public:
    explicit HttpClient(HttpClientConfig config = {}, Log* log = nullptr);
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient() override;

    // A form post (application/x-www-form-urlencoded) and a plain GET. A refused address ends the request at once.
    HttpRequestHandle Post(const std::string& url, const HttpForm& form, HttpRequestOptions options = {});
    HttpRequestHandle Get(const std::string& url, HttpRequestOptions options = {});

    // Moves every transfer on as far as it can without waiting, ends the finished ones and cancels the ones
    // nobody holds any more.
    void Poll();
    void OnFrameEnd(Engine&) override { Poll(); }

    size_t runningCount() const { return transfers_.size(); }
    const HttpClientConfig& config() const { return config_; }

    // Whether the client would send to this address: https anywhere, http only to localhost, 127.0.0.0/8 or ::1.
    static bool IsAllowedAddress(const std::string& url, std::string& why);
    static bool IsLoopbackAddress(const std::string& url);

private:
    struct Transfer;
    struct Multi;
    HttpRequestHandle Start(const std::string& url, const std::string* postBody, HttpRequestOptions options);
    void Finish(Transfer& transfer, int curlResult);
    void Cancel(Transfer& transfer);
    void Remove(Transfer& transfer);
    void Note(const HttpRequest& request) const;

    HttpClientConfig config_;
    Log* log_;
    std::unique_ptr<Multi> multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
