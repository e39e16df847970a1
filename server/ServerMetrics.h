// Counters of the server for its /metrics page: requests, errors and latency by address, store latency by operation.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace server {

// A latency histogram in fixed buckets, safe to add to from every request thread.
class LatencyHistogram {
public:
    // Upper bounds in seconds; a last bucket, without bound, holds the rest.
    static constexpr std::array<double, 12> kBounds{0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                    0.05,   0.1,   0.25,   0.5,   1.0,  2.5};
    void Add(std::chrono::steady_clock::duration took);
    // The histogram's lines in the Prometheus text format, under `name` with `labels` (`key="value"`).
    void Write(std::string& out, std::string_view name, std::string_view labels) const;

private:
    std::array<std::atomic<uint64_t>, kBounds.size() + 1> buckets_{};
    std::atomic<uint64_t> count_{0};
    std::atomic<uint64_t> sumNanos_{0};
};

enum class StoreOperation { savePost, readBoard, changeLikes, lastClosedWeek, claimPlaces, findPlayer, countLike, healthy,
                            count };

class ServerMetrics {
public:
    // Addresses are counted under a fixed set of names (the protocol's, its two folders, the operations pages and
    // "other"), so that no client can grow the page by asking for new paths.
    void CountRequest(std::string_view path, int status, bool emptyReply, std::chrono::steady_clock::duration took);
    void CountStore(StoreOperation operation, std::chrono::steady_clock::duration took);
    // An error of the database that the store reported (a full disk, a lost connection).
    void CountStoreError() { storeErrors_.fetch_add(1, std::memory_order_relaxed); }

    std::string PrometheusText() const;

private:
    static constexpr size_t kAddresses = 18;
    static size_t AddressOf(std::string_view path);

    struct AddressCounters {
        std::atomic<uint64_t> requests{0};
        std::atomic<uint64_t> errors{0};
        LatencyHistogram latency;
    };
    std::array<AddressCounters, kAddresses> addresses_{};
    std::array<LatencyHistogram, static_cast<size_t>(StoreOperation::count)> store_{};
    std::atomic<uint64_t> storeErrors_{0};
};

}  // namespace server
