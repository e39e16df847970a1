// PNG writing through stb_image_write, kept private to this file.
#include "engine/render/Screenshot.h"

#include <ctime>
#include <filesystem>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

// Writes RGBA pixels to PNG files and picks names for them. NextFileName only looks for a free
// name and creates nothing, so a picture has to be written before the next name is asked for.
bool Screenshot::WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                          std::string& error) {
    // The PNG writer gets a bare pointer and reads height rows of width * 4 bytes, so the buffer
    // must match first: 2 x 3 pixels need 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        error = "picture size does not match its pixels";
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::string Screenshot::NextFileName(const std::string& folder) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    namespace fs = std::filesystem;
    fs::path base = fs::path(folder) / (std::string("shot-") + stamp + ".png");
    // A second picture within the same second finds the plain name taken and gets "-2", the next
    // one "-3".
    for (int n = 2; fs::exists(base); ++n)
        base = fs::path(folder) / (std::string("shot-") + stamp + "-" + std::to_string(n) + ".png");
    return base.string();
}

}  // namespace engine
