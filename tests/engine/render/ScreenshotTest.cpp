// PNG screenshots: a written file decodes to the same pixels; a file that cannot be written is reported, never passed off.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "engine/render/Screenshot.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

std::vector<uint8_t> Stripes(int width, int height) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rgba.insert(rgba.end(), {static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 60), 200, 255});
    return rgba;
}

TEST(Screenshot, AWrittenPictureDecodesToItsPixels) {
    TempFolder folder;
    const std::string path = (folder / "shot.png").string();
    const std::vector<uint8_t> rgba = Stripes(5, 3);
    std::string error;
    ASSERT_TRUE(engine::Screenshot::WritePng(path, 5, 3, rgba, error)) << error;

    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 5);
    EXPECT_EQ(height, 3);
    EXPECT_EQ(std::vector<uint8_t>(pixels, pixels + rgba.size()), rgba);
    stbi_image_free(pixels);
}

TEST(Screenshot, APictureThatCannotBeWrittenIsAFailureNamingTheFile) {
    TempFolder folder;
    // a full device takes the open and only refuses the bytes when they are flushed
    const std::vector<std::string> paths = {"/dev/full", (folder / "missing" / "shot.png").string()};
    for (const std::string& path : paths) {
        if (path == "/dev/full" && !std::filesystem::exists(path)) continue;
        std::string error;
        EXPECT_FALSE(engine::Screenshot::WritePng(path, 5, 3, Stripes(5, 3), error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
}

}  // namespace
