// The transfers of the HTTP client: one curl easy handle each, all driven by one multi handle from Poll.
#include "engine/platform/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

// Checks an address, runs the request as a curl transfer and hands the outcome to the starter
// through a shared request object. Start builds a Transfer, gives its address to curl's callbacks
// and adds it to the multi handle; Poll then moves the transfers on, and Finish puts the result
// into the request. A null easy handle marks a Transfer as ended, and Poll sweeps such entries out
// of transfers_ after its loops. Nothing advances between calls to Poll, so it has to be called
// repeatedly.
struct HttpClient::Multi {
    CURLM* handle = nullptr;
};

// curl holds raw pointers to this object and to errorText, so it must stay at one address until
// Remove has freed the easy handle.
struct HttpClient::Transfer {
    // Shared with the starter; a use count of 1 tells Poll that this is the last holder.
    HttpRequestHandle request;
    CURL* easy = nullptr;
    std::string body;
    size_t maxBytes = 0;
    bool overCap = false;
    curl_off_t expected = 0;
    curl_off_t received = 0;
    char errorText[CURL_ERROR_SIZE] = {};

    // Keeps a piece of the reply; false once the reply would pass its cap, which aborts the transfer.
    bool Append(const char* data, size_t n) {
        // The inner min keeps the unsigned subtraction from wrapping. With a cap of 10 and 8 bytes
        // held, 2 remain, so a piece of 3 is refused whole and one of 2 is kept.
        if (n > maxBytes - std::min(maxBytes, body.size())) {
            overCap = true;
            return false;
        }
        body.append(data, n);
        return true;
    }
};

namespace {

struct UrlParts {
    std::string scheme;
    std::string host;
};

// Fills parts only on success. With no flags set, curl guesses no scheme, so "example.org/x"
// fails; both parts are lowercased because the callers compare them as exact text.
bool SplitUrl(const std::string& url, UrlParts& parts) {
    CURLU* u = curl_url();
    if (!u) return false;
    bool ok = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    char* scheme = nullptr;
    char* host = nullptr;
    ok = ok && curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK;
    ok = ok && curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK;
    if (ok) {
        parts.scheme = scheme;
        parts.host = host;
        for (char& c : parts.scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (char& c : parts.host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(u);
    return ok;
}

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    // curl's URL parser leaves the brackets on an IPv6 host, while inet_pton wants none: "[::1]"
    // becomes "::1".
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        in6_addr v6{};
        const std::string inner = host.substr(1, host.size() - 2);
        return inet_pton(AF_INET6, inner.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
    }
    return false;
}

// Runs the global setup once even when several threads arrive together. The static address checks
// call it too, since they can run before a client exists.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// On refusal why is always filled with some text, which Start relies on to mark the request as
// failed.
bool HttpClient::IsAllowedAddress(const std::string& url, std::string& why) {
    InitCurlOnce();
    UrlParts parts;
    if (!SplitUrl(url, parts)) {
        why = "\"" + url + "\" is no address with a scheme and a host";
        return false;
    }
    if (parts.scheme == "https") return true;
    if (parts.scheme != "http") {
        why = "only http and https addresses are fetched, not " + parts.scheme;
        return false;
    }
    if (IsLoopbackHost(parts.host)) return true;
    why = "plain http goes only to a loopback address; use https for " + parts.host;
    return false;
}

bool HttpClient::IsLoopbackAddress(const std::string& url) {
    InitCurlOnce();
    UrlParts parts;
    return SplitUrl(url, parts) && IsLoopbackHost(parts.host);
}

HttpClient::HttpClient(HttpClientConfig config, Log* log)
    : config_(config), log_(log), multi_(std::make_unique<Multi>()) {
    InitCurlOnce();
    multi_->handle = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Starters may hold their requests longer than the client lives, so each is ended here with an
    // error. The easy handles must leave the multi handle before it is cleaned up.
    for (auto& transfer : transfers_) {
        transfer->request->error_ = "the HTTP client was closed before the reply came";
        transfer->request->done_ = true;
        Remove(*transfer);
    }
    transfers_.clear();
    if (multi_->handle) curl_multi_cleanup(multi_->handle);
}

HttpRequestHandle HttpClient::Post(const std::string& url, const HttpForm& form, HttpRequestOptions options) {
    const std::string body = form.Encoded();
    return Start(url, &body, options);
}

HttpRequestHandle HttpClient::Get(const std::string& url, HttpRequestOptions options) {
    return Start(url, nullptr, options);
}

// Returns a request in every case; one that fails here is already done and never enters
// transfers_.
HttpRequestHandle HttpClient::Start(const std::string& url, const std::string* postBody, HttpRequestOptions options) {
    auto request = std::make_shared<HttpRequest>(url);
    std::string why;
    CURL* easy = nullptr;
    if (!IsAllowedAddress(url, why)) {
        request->error_ = why;
    } else if (!multi_->handle || !(easy = curl_easy_init())) {
        request->error_ = "the HTTP client could not start a transfer";
    }
    if (request->failed()) {
        request->done_ = true;
        Note(*request);
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->easy = easy;
    transfer->maxBytes = options.maxReplyBytes ? options.maxReplyBytes : config_.maxReplyBytes;
    const double timeout = options.timeoutSeconds > 0 ? options.timeoutSeconds : config_.timeoutSeconds;

    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // The address was checked once, before the transfer; following a redirect would reach an
    // address that IsAllowedAddress never saw.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000.0));
    // Ends a reply that announces too great a length; Append catches one that gives no length in
    // advance.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->maxBytes));
    // any count but the one given aborts the transfer
    curl_easy_setopt(
        easy, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* user) -> size_t {
            return static_cast<Transfer*>(user)->Append(data, size * count) ? size * count : 0;
        });
    // The vector holds unique_ptrs, so its growth does not move the Transfer behind this pointer.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(
        easy, CURLOPT_XFERINFOFUNCTION,
        +[](void* user, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t, curl_off_t) -> int {
            static_cast<Transfer*>(user)->expected = downloadTotal;
            static_cast<Transfer*>(user)->received = downloadNow;
            return 0;
        });
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    // a proxy in the environment has no business between the game and a server on this machine
    if (IsLoopbackAddress(url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (postBody) {
        // The size must be set before the copy, as curl copies that many bytes. The copy is needed
        // because the body is a local of Post, gone before Poll sends anything.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, postBody->c_str());
    }
    if (curl_multi_add_handle(multi_->handle, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        request->error_ = "the HTTP client could not start a transfer";
        request->done_ = true;
        Note(*request);
        return request;
    }
    transfers_.push_back(std::move(transfer));
    return request;
}

void HttpClient::Poll() {
    // a request its starter has let go of is not worth finishing
    for (auto& transfer : transfers_)
        if (transfer->request.use_count() == 1) Cancel(*transfer);
    std::erase_if(transfers_, [](const std::unique_ptr<Transfer>& t) { return !t->easy; });
    if (transfers_.empty()) return;

    int running = 0;
    curl_multi_perform(multi_->handle, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_->handle, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // the message is gone once its handle is removed, so both values are taken first
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        void* owner = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
        if (owner) Finish(*static_cast<Transfer*>(owner), result);
    }
    std::erase_if(transfers_, [](const std::unique_ptr<Transfer>& t) { return !t->easy; });
    for (auto& transfer : transfers_) {
        // expected stays 0 while the length is unknown. With 512 of 2048 bytes received, the
        // progress is 0.25.
        if (transfer->expected > 0)
            transfer->request->progress_ =
                std::clamp(static_cast<float>(transfer->received) / static_cast<float>(transfer->expected), 0.0f, 1.0f);
    }
}

void HttpClient::Finish(Transfer& transfer, int curlResult) {
    HttpRequest& request = *transfer.request;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    request.status_ = status;
    // The cap is tested first: an abort from Append reaches curl as a plain write error, whose
    // text would hide the reason.
    if (transfer.overCap || curlResult == CURLE_FILESIZE_EXCEEDED) {
        request.error_ = "the reply is longer than " + std::to_string(transfer.maxBytes) + " bytes";
    } else if (curlResult != CURLE_OK) {
        request.error_ =
            transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(static_cast<CURLcode>(curlResult));
    } else if (status < 200 || status > 299) {
        request.error_ = "HTTP status " + std::to_string(status);
    }
    if (request.failed()) {
        transfer.body.clear();
    } else {
        request.progress_ = 1;
    }
    request.body_ = std::move(transfer.body);
    request.done_ = true;
    Note(request);
    Remove(transfer);
}

void HttpClient::Cancel(Transfer& transfer) {
    transfer.request->error_ = "cancelled";
    transfer.request->done_ = true;
    Remove(transfer);
}

// Detaches the easy handle before freeing it, as curl requires. The null left behind makes a
// second call do nothing and lets Poll drop the entry.
void HttpClient::Remove(Transfer& transfer) {
    if (!transfer.easy) return;
    curl_multi_remove_handle(multi_->handle, transfer.easy);
    curl_easy_cleanup(transfer.easy);
    transfer.easy = nullptr;
}

void HttpClient::Note(const HttpRequest& request) const {
    if (log_ && request.failed()) log_->Info("http: " + request.url() + ": " + request.error());
}

}  // namespace engine
