// Counting requests and store calls, and writing them out in the Prometheus text format.
#include "server/ServerMetrics.h"

#include <cstdio>

#include "server/ProtocolPaths.h"

namespace server {

namespace {

// The names addresses are counted under; the last is every other path.
constexpr std::array<const char*, 18> kAddressNames{
    ProtocolPaths::kPostScore,   ProtocolPaths::kPostDogeScore, ProtocolPaths::kGetScore,
    ProtocolPaths::kGetCountry,  ProtocolPaths::kGetDogeScore,  ProtocolPaths::kGetRank,
    ProtocolPaths::kLike,        ProtocolPaths::kGetTop,        ProtocolPaths::kPostTop,
    ProtocolPaths::kGetMissions, ProtocolPaths::kGetChallenge,  ProtocolPaths::kGetFriendScore,
    ProtocolPaths::kVersion,     ProtocolPaths::kPackages,      ProtocolPaths::kAvatars,
    ProtocolPaths::kHealth,      ProtocolPaths::kMetrics,       "other"};
// the two folders are matched by prefix, after the exact addresses
constexpr size_t kFirstFolder = 13;
// Indexes 13 and 14, kPackages and kAvatars, are the folders; moving a name in the table means
// changing these two bounds with it.
constexpr size_t kAfterFolders = 15;

// Indexed by the value of StoreOperation, so the names must stand in the enum's order. An
// operation added without a name here would leave a null pointer at the end of the table.
constexpr std::array<const char*, static_cast<size_t>(StoreOperation::count)> kOperationNames{
    "save_post", "read_board", "change_likes", "last_closed_week", "claim_places", "find_player", "count_like",
    "healthy"};

// Appends one sample line. Labels come without braces, and empty labels leave the braces out:
// `name{address="other"} 5` or `name 5`.
void Line(std::string& out, std::string_view name, std::string_view labels, uint64_t value) {
    out += name;
    if (!labels.empty()) {
        out += '{';
        out += labels;
        out += '}';
    }
    out += ' ';
    out += std::to_string(value);
    out += '\n';
}

// %g drops trailing zeros, so 0.0005 stays "0.0005" and 1.0 becomes "1"; these texts are the `le`
// labels that tell the buckets apart.
std::string Bound(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

}  // namespace

// Puts a duration into the first bucket whose bound is not below it, and into that one only; Write
// does the summing up. 3 ms passes 0.0005, 0.001 and 0.0025 and stops at 0.005, bucket 3. A time
// equal to a bound belongs to that bound, as `le` (less or equal) asks, and 4 s passes all twelve
// and lands in the last bucket.
void LatencyHistogram::Add(std::chrono::steady_clock::duration took) {
    const double seconds = std::chrono::duration<double>(took).count();
    size_t bucket = 0;
    while (bucket < kBounds.size() && seconds > kBounds[bucket]) ++bucket;
    buckets_[bucket].fetch_add(1, std::memory_order_relaxed);
    count_.fetch_add(1, std::memory_order_relaxed);
    // The sum is kept in whole nanoseconds, so that it can be added to atomically as an integer
    // without rounding; Write turns it into seconds.
    sumNanos_.fetch_add(static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(took).count()),
                        std::memory_order_relaxed);
}

void LatencyHistogram::Write(std::string& out, std::string_view name, std::string_view labels) const {
    // The bucket lines add `le` after the caller's labels, so a comma is needed only when there
    // are some.
    const std::string prefix = labels.empty() ? std::string() : std::string(labels) + ",";
    uint64_t cumulative = 0;
    for (size_t i = 0; i <= kBounds.size(); ++i) {
        // Prometheus buckets are cumulative: stored counts 2, 0, 3 are written as 2, 2, 5, and the
        // +Inf line holds the total.
        cumulative += buckets_[i].load(std::memory_order_relaxed);
        const std::string le = i < kBounds.size() ? Bound(kBounds[i]) : "+Inf";
        Line(out, std::string(name) + "_bucket", prefix + "le=\"" + le + "\"", cumulative);
    }
    char sum[48];
    std::snprintf(sum, sizeof sum, "%.6f", static_cast<double>(sumNanos_.load(std::memory_order_relaxed)) / 1e9);
    out += std::string(name) + "_sum" + (labels.empty() ? "" : "{" + std::string(labels) + "}") + " " + sum + "\n";
    Line(out, std::string(name) + "_count", labels, count_.load(std::memory_order_relaxed));
}

// Turns a path into its index in kAddressNames, which is also its index in addresses_. Exact names
// are tried first, then the two folders by prefix, then the remaining exact names.
size_t ServerMetrics::AddressOf(std::string_view path) {
    for (size_t i = 0; i < kFirstFolder; ++i)
        if (path == kAddressNames[i]) return i;
    for (size_t i = kFirstFolder; i < kAfterFolders; ++i)
        if (path.starts_with(kAddressNames[i])) return i;
    // The bound leaves out the last entry, "other", which is a label and not a path to compare
    // with.
    for (size_t i = kAfterFolders; i + 1 < kAddressNames.size(); ++i)
        if (path == kAddressNames[i]) return i;
    return kAddressNames.size() - 1;
}

// A failed request is counted in both requests and errors, so errors divided by requests gives the
// failure rate. Its time goes into the same histogram as that of a successful one.
void ServerMetrics::CountRequest(std::string_view path, int status, bool emptyReply,
                                 std::chrono::steady_clock::duration took) {
    AddressCounters& counters = addresses_[AddressOf(path)];
    counters.requests.fetch_add(1, std::memory_order_relaxed);
    // an empty reply is the protocol's refusal: a request turned away, or a store that could not answer
    if (status >= 400 || emptyReply) counters.errors.fetch_add(1, std::memory_order_relaxed);
    counters.latency.Add(took);
}

// The operation is used as an index, so StoreOperation::count, which only gives the array its
// size, must not be passed.
void ServerMetrics::CountStore(StoreOperation operation, std::chrono::steady_clock::duration took) {
    store_[static_cast<size_t>(operation)].Add(took);
}

// Builds the whole page from the counters without changing them. The text format wants all lines
// of one metric together under its HELP and TYPE, so each metric has its own loop over the
// addresses. Addresses never asked for are written too, with 0.
std::string ServerMetrics::PrometheusText() const {
    std::string out;
    out += "# HELP runner_requests_total Requests answered, by address.\n# TYPE runner_requests_total counter\n";
    for (size_t i = 0; i < kAddresses; ++i)
        Line(out, "runner_requests_total", std::string("address=\"") + kAddressNames[i] + "\"",
             addresses_[i].requests.load(std::memory_order_relaxed));
    out += "# HELP runner_request_errors_total Requests answered with an error status or an empty reply, by "
           "address.\n# TYPE runner_request_errors_total counter\n";
    for (size_t i = 0; i < kAddresses; ++i)
        Line(out, "runner_request_errors_total", std::string("address=\"") + kAddressNames[i] + "\"",
             addresses_[i].errors.load(std::memory_order_relaxed));
    out += "# HELP runner_request_seconds Time from a request's headers to its answer, by address.\n"
           "# TYPE runner_request_seconds histogram\n";
    // Write adds _bucket, _sum and _count to the name; the TYPE line above carries the bare name.
    for (size_t i = 0; i < kAddresses; ++i)
        addresses_[i].latency.Write(out, "runner_request_seconds", std::string("address=\"") + kAddressNames[i] + "\"");
    out += "# HELP runner_store_seconds Time of each call into the store, by operation.\n"
           "# TYPE runner_store_seconds histogram\n";
    for (size_t i = 0; i < store_.size(); ++i)
        store_[i].Write(out, "runner_store_seconds", std::string("operation=\"") + kOperationNames[i] + "\"");
    out += "# HELP runner_store_errors_total Errors of the database met by the store.\n"
           "# TYPE runner_store_errors_total counter\n";
    Line(out, "runner_store_errors_total", "", storeErrors_.load(std::memory_order_relaxed));
    return out;
}

}  // namespace server
