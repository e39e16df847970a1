// The header of a run's tape and how a replay is set up from it.
#include "game/app/RunTape.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <vector>

#include "engine/platform/DeviceServices.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/ContentPaths.h"
#include "game/core/LaunchOptions.h"
#include "game/core/SaveLoadData.h"

namespace {

// Turns the state a run depends on into a tape header, and turns such a header back into launch
// options and a data folder. Header writes the seed, window size, content mark, install id, start
// moment and every saved setting as name and value pairs. Apply reads the same names, refuses a
// tape whose ContentMark differs from the present content, and rebuilds the settings in a scratch
// folder. The two prefixes tell saved settings from the other entries and carry their type, so
// both sides must use the same ones.
constexpr const char* kStoreText = "store-text:";
constexpr const char* kStoreNumber = "store-number:";

// FNV-1a, 64 bits: enough to tell one content folder from another, not a guard against forgery.
void Mix(uint64_t& hash, std::string_view bytes) {
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
}

// The whole text must be one unsigned decimal number: "12" gives 12, while "", "-1", "12x" and a
// value beyond 64 bits give nothing.
std::optional<uint64_t> ReadNumber(const std::string& text) {
    uint64_t v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace

std::string RunTape::ContentMark(const ContentPaths& content) {
    const std::filesystem::path root = content.root().source;
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // Directory iteration has no fixed order, and the hash depends on order, so the same files
    // must be sorted to give the same mark.
    std::sort(files.begin(), files.end());
    uint64_t hash = 14695981039346656037ull;
    for (const auto& file : files) {
        // The path is taken relative to the root and with forward slashes, so moving the folder
        // does not change the mark but renaming a file does.
        Mix(hash, file.lexically_relative(root).generic_string());
        // The zero byte ends the name; without it a file "a" holding "bc" would hash like a file
        // "ab" holding "c".
        Mix(hash, std::string_view("\0", 1));
        std::ifstream in(file, std::ios::binary);
        char buffer[1 << 15];
        // The last, short block makes read fail but still leaves its bytes in gcount: a file of
        // 40000 bytes comes as 32768 and then 7232.
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
            Mix(hash, std::string_view(buffer, static_cast<size_t>(in.gcount())));
    }
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

engine::TapeHeader RunTape::Header(const LaunchOptions& options, const ContentPaths& content,
                                   const engine::SettingsStore& store, const std::string& installId,
                                   const engine::LocalDateTime& start) {
    engine::TapeHeader header = {
        {"seed", std::to_string(options.seed)},
        {"width", std::to_string(options.width)},
        {"height", std::to_string(options.height)},
        {"content", ContentMark(content)},
        {"install-id", installId},
        {"start", std::to_string(start.ToSeconds())},
    };
    // Written only when set; Apply takes a missing entry as "not set".
    if (options.trackScene) header.emplace_back("track-scene", std::to_string(*options.trackScene));
    if (options.effects) header.emplace_back("effects", std::to_string(*options.effects));
    for (const std::string& key : store.Keys()) {
        // a number reads back the same whatever default is asked for; text does not
        const bool number = store.GetInt(key, 0) == store.GetInt(key, 1);
        if (number) header.emplace_back(kStoreNumber + key, std::to_string(store.GetInt(key, 0)));
        else header.emplace_back(kStoreText + key, store.GetString(key));
    }
    return header;
}

// Checks nothing itself: a missing or unreadable start counts as second 0. Apply is where such a
// tape is refused.
engine::LocalDateTime RunTape::StartMoment(const engine::InputTape& tape) {
    const std::string start = tape.Value("start").value_or("0");
    int64_t seconds = 0;
    std::from_chars(start.data(), start.data() + start.size(), seconds);
    return engine::LocalDateTime::FromSeconds(seconds);
}

// Returns an empty string on success, else the reason for the refusal. Options are changed along
// the way, so after a refusal they may be half set from the tape.
std::string RunTape::Apply(const engine::InputTape& tape, const ContentPaths& content, LaunchOptions& options,
                           const std::filesystem::path& scratch) {
    const auto mark = tape.Value("content");
    if (!mark) return "the tape does not say which content it was recorded on";
    if (*mark != ContentMark(content))
        return "the tape was recorded on other content than this program's (a different version of the track or "
               "the game data); it would play a different run";
    const auto seed = ReadNumber(tape.Value("seed").value_or(""));
    const auto width = ReadNumber(tape.Value("width").value_or(""));
    const auto height = ReadNumber(tape.Value("height").value_or(""));
    // These bounds also keep the later casts to int within range.
    if (!seed || !width || !height || *width < 64 || *height < 64 || *width > 8192 || *height > 8192)
        return "the tape's seed or window size is missing or out of range";
    const std::string start = tape.Value("start").value_or("");
    int64_t startSeconds = 0;
    const auto r = std::from_chars(start.data(), start.data() + start.size(), startSeconds);
    // from 1970 to the end of the year 9999
    constexpr int64_t kLastMoment = 253402300799;
    if (start.empty() || r.ec != std::errc() || r.ptr != start.data() + start.size() || startSeconds < 0 ||
        startSeconds > kLastMoment)
        return "the tape's start moment is missing or not a moment";
    options.seed = *seed;
    options.width = static_cast<int>(*width);
    options.height = static_cast<int>(*height);
    // Cleared first, so that a scene chosen at launch cannot stay in force when the tape names
    // none; the effect level below is treated alike.
    options.trackScene.reset();
    if (const auto scene = tape.Value("track-scene")) {
        const auto n = ReadNumber(*scene);
        if (!n || *n > 999) return "the tape's track scene is not a scene number";
        options.trackScene = static_cast<int>(*n);
    }
    options.effects.reset();
    if (const auto effects = tape.Value("effects")) {
        const auto n = ReadNumber(*effects);
        if (!n || *n > 2) return "the tape's effect level is not 0, 1 or 2";
        options.effects = static_cast<int>(*n);
    }
    // answers of a server come whenever the network has them: a replay plays without one
    options.offline = true;
    options.server.clear();

    std::error_code ec;
    std::filesystem::create_directories(scratch, ec);
    if (ec) return "cannot make the replay's data folder " + scratch.string();
    {
        std::ofstream id(scratch / SaveLoadData::kInstallIdFile, std::ios::binary | std::ios::trunc);
        id << tape.Value("install-id").value_or("");
        if (!id) return "cannot write the replay's data folder " + scratch.string();
    }
    engine::SettingsStore store(scratch / SaveLoadData::kStoreFile, nullptr);
    engine::SettingsStore::Batch batch;
    for (const auto& [name, value] : tape.header()) {
        // A match at position 0 means the name starts with the prefix; cutting it off leaves the
        // key, so "store-number:abc" sets "abc".
        if (name.rfind(kStoreText, 0) == 0) {
            batch.SetString(name.substr(std::string_view(kStoreText).size()), value);
        } else if (name.rfind(kStoreNumber, 0) == 0) {
            int32_t n = 0;
            const auto r = std::from_chars(value.data(), value.data() + value.size(), n);
            if (r.ec != std::errc() || r.ptr != value.data() + value.size())
                return "the tape's saved value " + name + " is not a number";
            batch.SetInt(name.substr(std::string_view(kStoreNumber).size()), n);
        }
    }
    // Written in one batch after every value has parsed, so a bad number returns before any
    // setting is stored.
    if (!batch.empty() && !store.Apply(batch)) return "cannot write the replay's saved progress";
    // From here on the run's data folder is the scratch folder, where the install id and settings
    // were just written.
    options.dataDir = scratch.string();
    return "";
}
