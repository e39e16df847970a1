// The default avatar of each hero code: a small JPEG portrait drawn from the hero's colours.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace server {

class AvatarPictures {
public:
    // The game shows at most 128 by 128 pixels of a picture.
    static constexpr int kSize = 128;

    struct Look {
        std::array<uint8_t, 3> background{}, skin{}, hair{}, top{}, cap{};
    };

    // Reads the "avatars" of the hero file and draws every picture once.
    static std::optional<AvatarPictures> Load(const std::filesystem::path& heroFile, std::string& error);
    // The picture of "<code>.jpg", or null for any other name.
    const std::string* Find(const std::string& fileName) const;
    // RGB pixels of a look, row by row from the top.
    static std::string Draw(const Look& look);

private:
    std::map<std::string, std::string> pictures_;
};

}  // namespace server
