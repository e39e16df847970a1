// Decoding downloaded pictures: rows come bottom first, and bytes past a cap or that are no picture are refused.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/PictureDecoder.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// A picture whose top row is red and every other row blue, as PNG or JPEG bytes (rows written top first).
std::vector<uint8_t> RedTopRow(int width, int height, bool jpeg = false) {
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) rgb[(static_cast<size_t>(y) * width + x) * 3 + (y == 0 ? 0 : 2)] = 255;
    std::vector<uint8_t> bytes;
    if (jpeg)
        stbi_write_jpg_to_func(&Append, &bytes, width, height, 3, rgb.data(), 95);
    else
        stbi_write_png_to_func(&Append, &bytes, width, height, 3, rgb.data(), width * 3);
    return bytes;
}

TEST(PictureDecoder, RowsComeBottomFirstForPngAndJpeg) {
    for (bool jpeg : {false, true}) {
        SCOPED_TRACE(jpeg ? "jpeg" : "png");
        const auto bytes = RedTopRow(16, 16, jpeg);
        std::string why;
        auto picture = engine::PictureDecoder::Decode(bytes, {}, &why);
        ASSERT_TRUE(picture) << why;
        EXPECT_EQ(picture->width, 16);
        EXPECT_EQ(picture->height, 16);
        EXPECT_EQ(picture->rgba.size(), 16u * 16u * 4u);
        EXPECT_GT(picture->Pixel(3, 15)[0], 200);  // the top row, last in memory, is red
        EXPECT_GT(picture->Pixel(3, 0)[2], 200);   // the bottom row is blue
        EXPECT_EQ(picture->Pixel(3, 0)[3], 255);
    }
}

TEST(PictureDecoder, RefusesWhatPassesACapOrIsNoPicture) {
    const auto png = RedTopRow(64, 32);
    const std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    // a JPEG whose first Huffman table claims 16 x 40 codes: more than a table holds
    auto overfull = RedTopRow(16, 16, true);
    for (size_t i = 0; i + 4 + 17 < overfull.size(); ++i) {
        if (overfull[i] == 0xFF && overfull[i + 1] == 0xC4) {
            for (size_t k = 0; k < 16; ++k) overfull[i + 5 + k] = 40;
            break;
        }
    }
    // a PNG whose data chunk claims 2 GB: the decoder would size its buffer by the claim before reading
    auto boastful = png;
    for (size_t i = 4; i + 4 <= boastful.size(); ++i) {
        if (std::memcmp(&boastful[i], "IDAT", 4) == 0) {
            boastful[i - 4] = 0x7F;
            boastful[i - 3] = boastful[i - 2] = 0xFF;
            break;
        }
    }
    const std::string gif = "GIF89a\x01\x00\x01\x00\x00\x00\x00;";
    const std::string text = "null";
    engine::PictureLimits tight;
    tight.maxBytes = png.size() - 1;
    engine::PictureLimits narrow;
    narrow.maxWidth = 63;
    engine::PictureLimits low;
    low.maxHeight = 31;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        engine::PictureLimits limits;
    };
    const Case cases[] = {
        {"more bytes than the cap", png, tight},
        {"wider than the cap", png, narrow},
        {"taller than the cap", png, low},
        {"truncated", truncated, {}},
        {"an overfull JPEG Huffman table", overfull, {}},
        {"a PNG chunk longer than the picture", boastful, {}},
        {"a format that is not built in", std::vector<uint8_t>(gif.begin(), gif.end()), {}},
        {"a text reply", std::vector<uint8_t>(text.begin(), text.end()), {}},
        {"no bytes", {}, {}},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(engine::PictureDecoder::Decode(c.bytes, c.limits, &why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
    EXPECT_TRUE(engine::PictureDecoder::Decode(png, {}));
    // refused before the decoder reserves what the chunk claims
    std::string why;
    engine::PictureDecoder::Decode(boastful, {}, &why);
    EXPECT_EQ(why, "a PNG chunk longer than the picture's bytes");
}

TEST(PictureDecoder, DamagedPicturesNeverBreakTheDecoder) {
    std::mt19937 random(11);
    for (bool jpeg : {false, true}) {
        const auto original = RedTopRow(24, 20, jpeg);
        for (int round = 0; round < 400; ++round) {
            auto bytes = original;
            const int damage = 1 + static_cast<int>(random() % 8);
            for (int i = 0; i < damage; ++i) bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
            if (random() % 4 == 0) bytes.resize(random() % bytes.size());
            if (auto picture = engine::PictureDecoder::Decode(bytes, {})) {
                EXPECT_EQ(picture->rgba.size(), static_cast<size_t>(picture->width) * picture->height * 4);
            }
        }
    }
}

}  // namespace
