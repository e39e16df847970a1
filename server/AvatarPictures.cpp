// Drawing the default avatars and writing them as JPEG.
#include "server/AvatarPictures.h"

#include <nlohmann/json.hpp>

#include "engine/platform/ContentFile.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>

namespace server {
#pragma GCC diagnostic pop

namespace {

using nlohmann::json;

// Turns the "avatars" section of a hero file into JPEG bytes held in memory under their file
// names. Load checks each entry with IsHeroCode and ReadColour, has Draw build the raster pixel by
// pixel through PixelOf, and passes it to the stb encoder, whose output AppendBytes collects.
// Loading is all or nothing: the first bad entry sets the error and no object is returned. Find is
// then a plain lookup, so asking for a picture draws nothing.
bool ReadColour(const json& entry, const char* field, std::array<uint8_t, 3>& out) {
    if (!entry.contains(field) || !entry[field].is_string()) return false;
    const std::string text = entry[field].get<std::string>();
    if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        return false;
    // Channel i starts at character 1 + 2 * i: "#ff8000" splits into "ff", "80" and "00", giving
    // 255, 128 and 0. The checks above leave only hex digits, so std::stoi has nothing to throw
    // on.
    for (int i = 0; i < 3; ++i) out[i] = static_cast<uint8_t>(std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16));
    return true;
}

bool IsHeroCode(const std::string& code) {
    return code.size() == 3 && code.find_first_not_of("0123456789") == std::string::npos;
}

bool Inside(int x, int y, int cx, int cy, int r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// The colour of one pixel of the portrait: shoulders, head, hair, cap with its brim, eyes.
const std::array<uint8_t, 3>& PixelOf(const AvatarPictures::Look& look, int x, int y) {
    static constexpr std::array<uint8_t, 3> kEyes{34, 34, 40};
    // The first match wins, so the parts in front must be tested first. Pixel (64, 40) lies in the
    // cap, hair and skin circles alike and comes out as cap only because of this order.
    if (Inside(x, y, 54, 66, 3) || Inside(x, y, 74, 66, 3)) return kEyes;
    if (Inside(x, y, 64, 58, 31) && y < 44) return look.cap;
    // The brim runs to the right only, up to x = 101, past the edge of the cap circle at x = 95.
    if (y >= 40 && y < 46 && x >= 64 && x < 102) return look.cap;
    if (Inside(x, y, 64, 60, 30) && y < 56) return look.hair;
    if (Inside(x, y, 64, 62, 28)) return look.skin;
    if (x >= 56 && x < 72 && y >= 86 && y < 100) return look.skin;
    // the shoulders: an ellipse whose top shows at the bottom of the picture
    const int dx = x - 64, dy = y - 138;
    // The ellipse equation with half-width 50 and half-height 40, multiplied out to stay in
    // integers. Its centre is at y = 138, so the shoulders begin at y = 98.
    if (dx * dx * 1600 + dy * dy * 2500 <= 1600 * 2500) return look.top;
    return look.background;
}

// The encoder may hand over its output in several pieces, so each call appends to the string
// behind the context pointer.
void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

std::string AvatarPictures::Draw(const Look& look) {
    std::string pixels;
    pixels.reserve(kSize * kSize * 3);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const auto& c = PixelOf(look, x, y);
            // Three bytes per pixel with no padding between rows, which is the layout the encoder
            // call in Load counts on.
            pixels.append(reinterpret_cast<const char*>(c.data()), c.size());
        }
    return pixels;
}

std::optional<AvatarPictures> AvatarPictures::Load(const std::filesystem::path& heroFile, std::string& error) {
    json root;
    if (!engine::ContentFile::ReadJson(heroFile, root, error)) return std::nullopt;
    const std::string where = heroFile.filename().string() + ".avatars";
    if (!root.is_object() || !root.contains("avatars") || !root["avatars"].is_object() ||
        !root["avatars"].contains("heroes") || !root["avatars"]["heroes"].is_array()) {
        error = where + ": expected {\"heroes\": [{\"code\": \"001\", \"background\": \"#rrggbb\", ...}]}";
        return std::nullopt;
    }
    AvatarPictures pictures;
    const json& heroes = root["avatars"]["heroes"];
    for (size_t i = 0; i < heroes.size(); ++i) {
        const json& entry = heroes[i];
        Look look;
        const bool ok = entry.is_object() && entry.contains("code") && entry["code"].is_string() &&
                        IsHeroCode(entry["code"].get<std::string>()) && ReadColour(entry, "background", look.background) &&
                        ReadColour(entry, "skin", look.skin) && ReadColour(entry, "hair", look.hair) &&
                        ReadColour(entry, "top", look.top) && ReadColour(entry, "cap", look.cap);
        const std::string code = ok ? entry["code"].get<std::string>() : "";
        // A repeated code is refused too, since its picture would replace the earlier one.
        if (!ok || pictures.pictures_.count(code + ".jpg")) {
            error = where + ".heroes[" + std::to_string(i) +
                    "]: expected a new three-digit \"code\" and \"background\", \"skin\", \"hair\", \"top\" and "
                    "\"cap\" as \"#rrggbb\"";
            return std::nullopt;
        }
        const std::string pixels = Draw(look);
        std::string jpeg;
        if (!stbi_write_jpg_to_func(AppendBytes, &jpeg, kSize, kSize, 3, pixels.data(), 90)) {
            error = where + ": cannot write the picture of hero " + code;
            return std::nullopt;
        }
        pictures.pictures_[code + ".jpg"] = std::move(jpeg);
    }
    return pictures;
}

const std::string* AvatarPictures::Find(const std::string& fileName) const {
    // The pointer refers into the map, so it must not outlive this object.
    auto it = pictures_.find(fileName);
    return it == pictures_.end() ? nullptr : &it->second;
}

}  // namespace server
