// runner-load: N connections send the game's mixed traffic to running servers for S seconds, then one line of
// figures: requests a second, p50 and p99 latency, errors. Only servers of this machine (loopback) are asked.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "tools/load/LoadTraffic.h"

namespace {

// Parse turns the command line into Options, and Fill, when asked for, posts once per player
// before the clock starts. Then main runs one thread per connection, dealing the targets out in
// turn, and each thread writes to a Tally of its own until a shared end time. Only after every
// thread has joined are the tallies merged and reduced to percentiles. The summary line goes to
// standard output and the figures by kind to standard error. The exit status is 0 for a run
// without errors, 1 for one with errors and 2 for a bad command line.
struct Target {
    std::string host;
    int port = 0;
};

struct Options {
    std::vector<Target> targets;
    int connections = 64;
    double seconds = 10;
    int players = 5000;
    // When set, Fill runs to its end before the timed part, so its requests are in none of the
    // figures.
    bool fill = false;
};

const char* kHelp =
    "usage: runner-load --url http://127.0.0.1:PORT [--url ...] [--connections N] [--seconds S] [--players N]\n"
    "                   [--fill]\n"
    "Sends the game's mixed traffic (score posts, boards, likes, missions, the weekly reward) over N keep-alive\n"
    "connections, spread over the given servers in turn, for S seconds, then prints one line of figures. Each\n"
    "request carries its player's address in X-Forwarded-For, as a reverse proxy would: start the servers with\n"
    "--trusted-proxy 127.0.0.1 to count likes per player.\n"
    "  --url URL          a server of this machine (127.x.x.x, localhost or [::1]); repeat for several\n"
    "  --connections N    connections at once (default 64)\n"
    "  --seconds S        how long to send (default 10)\n"
    "  --players N        how many devices post and are liked (default 5000)\n"
    "  --fill             post once for every player before the run, so that the boards are full\n";

// Compares text and looks up no name. rfind with position 0 tests only the start of the host, and
// "::1" matches because ParseUrl has already taken off the brackets.
bool IsLoopback(const std::string& host) {
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

bool ParseUrl(const std::string& url, Target& target) {
    const std::string scheme = "http://";
    if (url.rfind(scheme, 0) != 0) return false;
    std::string rest = url.substr(scheme.size());
    if (const size_t slash = rest.find('/'); slash != std::string::npos) rest.resize(slash);
    // The last colon, because an IPv6 host has colons of its own.
    const size_t colon = rest.rfind(':');
    if (colon == std::string::npos || colon + 1 == rest.size()) return false;
    target.host = rest.substr(0, colon);
    if (target.host.size() > 2 && target.host.front() == '[' && target.host.back() == ']')
        target.host = target.host.substr(1, target.host.size() - 2);
    const std::string port = rest.substr(colon + 1);
    // At most five digits and nothing else, so stoi can neither throw nor overflow. The largest it
    // can see is 99999, which the range check below turns down.
    if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
    target.port = std::stoi(port);
    return target.port > 0 && target.port < 65536 && IsLoopback(target.host);
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // A flag at the very end without its value matches none of the value branches and is
        // reported as unknown.
        const bool hasValue = i + 1 < argc;
        try {
            if (a == "--url" && hasValue) {
                Target target;
                if (!ParseUrl(argv[++i], target)) {
                    std::fprintf(stderr, "runner-load: %s is not an http://HOST:PORT address of this machine\n", argv[i]);
                    return false;
                }
                o.targets.push_back(target);
            } else if (a == "--connections" && hasValue) {
                o.connections = std::stoi(argv[++i]);
            } else if (a == "--seconds" && hasValue) {
                o.seconds = std::stod(argv[++i]);
            } else if (a == "--players" && hasValue) {
                o.players = std::stoi(argv[++i]);
            } else if (a == "--fill") {
                o.fill = true;
            } else {
                std::fprintf(stderr, "runner-load: unknown flag \"%s\"\n%s", a.c_str(), kHelp);
                return false;
            }
        } catch (const std::exception&) {
            // stoi and stod throw both for text that is no number and for one out of range. By now
            // i may have moved on to the value, but a still holds the flag to name.
            std::fprintf(stderr, "runner-load: %s takes a number\n", a.c_str());
            return false;
        }
    }
    // The limits are checked once, after all flags, so their order on the command line does not
    // matter and the defaults pass through the same test.
    if (o.targets.empty() || o.connections < 1 || o.connections > 4096 || o.seconds <= 0 || o.seconds > 600 ||
        o.players < 1) {
        std::fprintf(stderr, "runner-load: give at least one --url, 1 to 4096 connections, 0 to 600 seconds\n%s", kHelp);
        return false;
    }
    return true;
}

// The kinds of request the mix sends, for the figures of each.
constexpr const char* kKinds[] = {"post", "board", "like", "mission", "reward"};
// Also the size of the byKind arrays, so a kind added to the list gets its own figures without
// another change.
constexpr size_t kKindCount = sizeof kKinds / sizeof kKinds[0];

// Compares the characters, since equal literals need not share an address. A kind that is not in
// the list is counted under index 0, "post".
size_t KindIndex(const char* kind) {
    for (size_t i = 0; i < kKindCount; ++i)
        if (std::string(kind) == kKinds[i]) return i;
    return 0;
}

// Owned by one connection thread while it runs, so no lock is needed. errors counts requests with
// no reply or a status other than 200. failedPosts counts posts answered with 200 but a body other
// than "Done", and these do not change the exit status.
struct Tally {
    std::vector<uint32_t> micros;
    std::vector<uint32_t> byKind[kKindCount];
    uint64_t errors = 0;
    uint64_t failedPosts = 0;
};

// One connection: requests one after another until the end, each timed.
void Connection(const Target& target, const Options& o, int index, std::chrono::steady_clock::time_point end,
                Tally& tally) {
    httplib::Client client(target.host, target.port);
    client.set_keep_alive(true);
    // a request goes out in two writes (headers, form): without this the second waits for the first's ack
    client.set_tcp_nodelay(true);
    // Both timeouts are in seconds. The end time is only checked between requests, so a server
    // that stops answering can hold a thread past the end until a timeout runs out.
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    // The second argument differs for each connection and is the same on every run.
    load::LoadTraffic traffic(o.players, static_cast<uint32_t>(7919 * index + 1));
    // Room for 2000 requests a second, 20,000 entries for the default 10 seconds. A faster
    // connection still works, as the vector then grows.
    tally.micros.reserve(static_cast<size_t>(o.seconds * 2000));
    while (std::chrono::steady_clock::now() < end) {
        const load::Request request = traffic.Next();
        // Read after the request has been made up, so the generator's own work is not part of the
        // latency.
        const auto start = std::chrono::steady_clock::now();
        const httplib::Headers headers{{"X-Forwarded-For", load::LoadTraffic::AddressOf(request.player)}};
        const httplib::Result result = client.Post(request.path, headers, request.form);
        const auto took = std::chrono::steady_clock::now() - start;
        // Held at the largest 32-bit value, so a very long wait cannot wrap round to a short one.
        const auto micros = static_cast<uint32_t>(
            std::min<int64_t>(std::chrono::duration_cast<std::chrono::microseconds>(took).count(), UINT32_MAX));
        // Recorded before the result is looked at: failed requests count in the request total and
        // in the percentiles too.
        tally.micros.push_back(micros);
        tally.byKind[KindIndex(request.kind)].push_back(micros);
        if (!result || result->status != 200) {
            ++tally.errors;
            continue;
        }
        if (std::string(request.kind) == "post" && result->body != "Done") ++tally.failedPosts;
    }
}

void Fill(const Options& o) {
    // Shared by all 32 writers. Each next++ hands out a number once, so no player is posted twice,
    // and a writer stops at its first number that is not below o.players.
    std::atomic<int> next{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < 32; ++w)
        writers.emplace_back([&, w] {
            const Target& target = o.targets[static_cast<size_t>(w) % o.targets.size()];
            httplib::Client client(target.host, target.port);
            client.set_tcp_nodelay(true);
            for (int player = next++; player < o.players; player = next++) {
                // Spreads the values: player 300 gets 2,375,700 % 2,000,000 = 375,700. The L
                // widens the product where long is 64 bits, so large player numbers do not
                // overflow.
                const load::Request post = load::LoadTraffic::Post(player, (player * 7919L) % 2000000);
                // The result is dropped, so a post that fails here is neither repeated nor
                // counted.
                client.Post(post.path, post.form);
            }
        });
    for (std::thread& t : writers) t.join();
}

// Reorders the vector it is given, which is why it takes a non-const reference; calling it again
// on the same vector still works. With 5 samples, 0.50 picks index 2, the median, and 0.99 picks
// index 4, the largest. An empty vector gives 0, as for a kind that was never sent.
double Percentile(std::vector<uint32_t>& micros, double fraction) {
    if (micros.empty()) return 0;
    const size_t at = std::min(micros.size() - 1, static_cast<size_t>(fraction * static_cast<double>(micros.size())));
    std::nth_element(micros.begin(), micros.begin() + static_cast<std::ptrdiff_t>(at), micros.end());
    return micros[at] / 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    Options o;
    if (!Parse(argc, argv, o)) return 2;
    if (o.fill) Fill(o);
    // Full size before the first thread starts and never resized: the threads hold references to
    // the elements, and a reallocation would leave those dangling.
    std::vector<Tally> tallies(static_cast<size_t>(o.connections));
    std::vector<std::thread> connections;
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(o.seconds));
    for (int c = 0; c < o.connections; ++c)
        connections.emplace_back(Connection, std::cref(o.targets[static_cast<size_t>(c) % o.targets.size()]),
                                 std::cref(o), c, end, std::ref(tallies[static_cast<size_t>(c)]));
    // The tallies may be read only after this, when no thread writes to them any more.
    for (std::thread& t : connections) t.join();
    // The measured time, not the requested one. The last requests may finish after the end, and
    // the rate is divided by the time they really took.
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::vector<uint32_t> all;
    std::vector<uint32_t> byKind[kKindCount];
    uint64_t errors = 0, failedPosts = 0;
    for (Tally& t : tallies) {
        // Percentiles cannot be averaged across connections, so the samples themselves are
        // gathered and ranked together.
        all.insert(all.end(), t.micros.begin(), t.micros.end());
        for (size_t k = 0; k < kKindCount; ++k) byKind[k].insert(byKind[k].end(), t.byKind[k].begin(), t.byKind[k].end());
        errors += t.errors;
        failedPosts += t.failedPosts;
    }
    const size_t requests = all.size();
    const double p50 = Percentile(all, 0.50), p99 = Percentile(all, 0.99);
    std::printf("servers=%zu connections=%d seconds=%.1f requests=%zu rps=%.0f p50_ms=%.2f p99_ms=%.2f errors=%llu "
                "failed_posts=%llu\n",
                o.targets.size(), o.connections, elapsed, requests, static_cast<double>(requests) / elapsed, p50, p99,
                static_cast<unsigned long long>(errors), static_cast<unsigned long long>(failedPosts));
    // each kind's share and tail, on standard error: where a slow p99 comes from
    for (size_t k = 0; k < kKindCount; ++k)
        std::fprintf(stderr, "  %-8s requests=%zu p50_ms=%.2f p99_ms=%.2f\n", kKinds[k], byKind[k].size(),
                     Percentile(byKind[k], 0.5), Percentile(byKind[k], 0.99));
    return errors == 0 ? 0 : 1;
}
