// The game's traffic as the load tool sends it: a mix of posts, boards, likes and daily records, drawn at random.
#pragma once

#include <httplib.h>

#include <cstdint>
#include <random>
#include <string>

namespace load {

struct Request {
    const char* kind;
    const char* path;
    httplib::Params form;
    // The player who sends it: as if through a reverse proxy, each player has an address of their own.
    int player = 0;
};

class LoadTraffic {
public:
    // `players` devices post scores; likes go to row ids up to that number.
    LoadTraffic(int players, uint32_t seed) : players_(players), random_(seed) {}

    // The next request of the mix.
    Request Next();
    // A week score post of player i, for filling the boards before a run.
    static Request Post(int player, int64_t score);
    // The address a proxy in front of the servers would give for player i (X-Forwarded-For).
    static std::string AddressOf(int player);

private:
    Request Pick(int player, int roll);
    int Draw(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

    int players_;
    std::mt19937 random_;
};

}  // namespace load
