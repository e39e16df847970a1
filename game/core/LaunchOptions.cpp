// Flag parsing for the game program.
#include "game/core/LaunchOptions.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Plain decimal digits only: no sign, space, hex prefix or anything after the number.
bool ParseUnsigned(const std::string& s, uint64_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops quietly at the first character it can't use: "12x" reads 12 and leaves p at
    // the x, so only the end check refuses it. A number too big for 64 bits comes back with an
    // error code.
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// A decimal number such as 5, 2.5, .5 or 1e2, written out whole: no sign, space, hex or trailing text.
bool ParseSeconds(const std::string& s, double& out) {
    // from_chars alone would also accept "-5", "inf" and "nan", so the first character must be a
    // digit or a point. The cast matters because isdigit is undefined for a negative char.
    if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '.')) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::general);
    // "0x10" reads as 0 and stops at the x, so it fails the end check; "0" and "0.0" fail the last
    // test.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out) && out > 0;
}

// Splits at the first x, so "540x960" gives 540 and 960, while "540x960x2" fails because "960x2"
// is no plain number. w and h are written only when both halves pass.
bool ParseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    uint64_t a = 0, b = 0;
    if (!ParseUnsigned(s.substr(0, x), a) || !ParseUnsigned(s.substr(x + 1), b)) return false;
    // The range is checked on the 64-bit values, before the casts to int could cut a huge number
    // down to one that looks valid.
    if (a < 64 || b < 64 || a > 8192 || b > 8192) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

}  // namespace

const char* LaunchOptions::Usage() {
    return "usage: play [--headless] [--frames N] [--seconds S] [--autoplay] [--play-now] [--seed N] [--size WxH] "
           "[--screenshot FILE] [--data-dir DIR] [--stats] [--demo] [--gallery] [--fixture] [--world] "
           "[--track-scene N] [--content DIR] [--server local|URL] [--offline] [--effects high|medium|low] "
           "[--record FILE] [--replay FILE]";
}

// Walks the arguments once from left to right and stops at the first bad one. A flag given twice
// keeps its last value. Rules between flags are checked after the loop, so the order of the flags
// makes no difference.
std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            // In "--frames --demo" the value was left out, so the error names --frames instead of
            // taking --demo as its value. A value can therefore not begin with two dashes; "-5"
            // gets through here and is left to the flag's own check.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = "play: " + a + " needs a value";
                return false;
            }
            // an empty value would quietly mean the default (a folder, a server): it is refused instead
            if (args[i + 1].empty()) {
                error = "play: " + a + " needs a value, not an empty one";
                return false;
            }
            // i is captured by reference, so this also moves the loop past the value, which would
            // otherwise be read next as an unknown flag.
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--play-now") o.playNow = true;
        else if (a == "--stats") o.stats = true;
        else if (a == "--demo") o.demo = true;
        else if (a == "--gallery") o.gallery = true;
        else if (a == "--fixture") o.fixture = true;
        else if (a == "--world") o.world = true;
        else if (a == "--offline") o.offline = true;
        else if (a == "--frames") {
            uint64_t n = 0;
            if (!value(v)) return std::nullopt;
            // The upper limit keeps the cast to int64_t below from turning a huge count negative.
            if (!ParseUnsigned(v, n) || n == 0 || n > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
                error = "play: --frames takes a whole number above 0, not \"" + v + "\"";
                return std::nullopt;
            }
            o.frames = static_cast<int64_t>(n);
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseSeconds(v, s)) {
                error = "play: --seconds takes a number of seconds above 0, not \"" + v + "\"";
                return std::nullopt;
            }
            o.seconds = s;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            // Parses straight into the options; on failure they are dropped whole, so a half-set
            // seed can't get out.
            if (!ParseUnsigned(v, o.seed)) {
                error = "play: --seed takes a whole number of 0 or more, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            if (!ParseSize(v, o.width, o.height)) {
                error = "play: --size takes WIDTHxHEIGHT between 64 and 8192, such as 540x960, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--track-scene") {
            uint64_t n = 0;
            if (!value(v)) return std::nullopt;
            // The cap keeps the number well inside an int. Whether the content has such a scene is
            // not checked here.
            if (!ParseUnsigned(v, n) || n > 999) {
                error = "play: --track-scene takes a scene number from 0 (the first scene of the track), not \"" + v + "\"";
                return std::nullopt;
            }
            o.trackScene = static_cast<int>(n);
        } else if (a == "--effects") {
            if (!value(v)) return std::nullopt;
            // the saved level's numbers: 0 high, 1 medium, 2 low
            if (v == "high") o.effects = 0;
            else if (v == "medium") o.effects = 1;
            else if (v == "low") o.effects = 2;
            else {
                error = "play: --effects takes high, medium or low, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--record") {
            if (!value(o.record)) return std::nullopt;
        } else if (a == "--replay") {
            if (!value(o.replay)) return std::nullopt;
        } else if (a == "--content") {
            if (!value(o.content)) return std::nullopt;
        } else if (a == "--server") {
            if (!value(o.server)) return std::nullopt;
            if (o.server != "local" && o.server.rfind("http://", 0) != 0 && o.server.rfind("https://", 0) != 0) {
                error = "play: --server takes local or an http:// or https:// address, not \"" + o.server + "\"";
                return std::nullopt;
            }
        } else {
            error = "play: unknown flag \"" + a + "\"; " + Usage();
            return std::nullopt;
        }
    }
    // Each bool adds 0 or 1, so a sum of 2 or more means that two different scenes were asked for.
    // Repeating --demo still counts once.
    if (o.demo + o.gallery + o.fixture + o.world > 1) {
        error = "play: choose one of --demo, --gallery, --fixture and --world";
        return std::nullopt;
    }
    if (!o.replay.empty() && (o.autoplay || !o.record.empty())) {
        error = "play: --replay plays a recorded run's input; it takes neither --autoplay nor --record";
        return std::nullopt;
    }
    // An empty server means the flag was not given, as value() refuses empty text. Even "--server
    // local" is refused together with --offline.
    if (!o.server.empty() && o.offline) {
        error = "play: --server and --offline exclude each other";
        return std::nullopt;
    }
    return o;
}
