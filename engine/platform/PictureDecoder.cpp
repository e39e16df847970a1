// Picture decoding through stb_image, kept private to this file; only PNG and JPEG decoders are built in.
#include "engine/platform/PictureDecoder.h"

#include <algorithm>
#include <climits>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 16384
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {

std::nullopt_t Refuse(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return std::nullopt;
}

// Whether every Huffman table of a JPEG holds at most 256 codes. The stb_image of this system (2.27) writes past
// its table for more, so such a picture must never reach it. Other bytes are left for stb to judge.
bool HuffmanTablesFit(std::span<const uint8_t> b) {
    if (b.size() < 2 || b[0] != 0xFF || b[1] != 0xD8) return true;
    size_t i = 2;
    while (i < b.size()) {
        if (b[i] != 0xFF) {
            ++i;  // entropy-coded data of a scan; a stray byte elsewhere stb refuses itself
            continue;
        }
        while (i < b.size() && b[i] == 0xFF) ++i;
        if (i >= b.size()) return true;
        const uint8_t marker = b[i++];
        const bool restart = marker >= 0xD0 && marker <= 0xD7;
        // a stuffed zero, a restart or TEM carries no length
        if (marker == 0x00 || restart || marker == 0x01) continue;
        if (marker == 0xD8 || marker == 0xD9) return true;
        if (i + 2 > b.size()) return true;
        const size_t length = (static_cast<size_t>(b[i]) << 8) | b[i + 1];
        if (length < 2) return true;
        const size_t end = std::min(b.size(), i + length);
        if (marker == 0xC4) {
            // read as stb reads it: table after table until the segment's length is used up, zeros past the end
            const auto at = [&](size_t k) { return k < b.size() ? b[k] : uint8_t(0); };
            long left = static_cast<long>(length) - 2;
            for (size_t t = i + 2; left > 0;) {
                size_t codes = 0;
                for (size_t k = 1; k <= 16; ++k) codes += at(t + k);
                if (codes > 256) return false;
                t += 17 + codes;
                left -= static_cast<long>(17 + codes);
            }
        }
        i = end;
    }
    return true;
}

// Whether every chunk of a PNG fits in the bytes there are. stb_image sizes its buffer for the compressed data
// by what a chunk claims before it reads it, so one claiming 2 GB in a small file would take 2 GB; such a picture
// never reaches it. Bytes that are no PNG are left for stb to judge.
bool PngChunksFit(std::span<const uint8_t> b) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() < 8 || !std::equal(std::begin(kSignature), std::end(kSignature), b.begin())) return true;
    size_t i = 8;
    while (i + 8 <= b.size()) {
        const size_t length = (size_t(b[i]) << 24) | (size_t(b[i + 1]) << 16) | (size_t(b[i + 2]) << 8) | b[i + 3];
        // length, type, data and check
        if (length > b.size() - i - 8 || b.size() - i - 8 - length < 4) return false;
        const bool end = b[i + 4] == 'I' && b[i + 5] == 'E' && b[i + 6] == 'N' && b[i + 7] == 'D';
        i += 12 + length;
        if (end) return true;
    }
    return true;
}

}  // namespace

std::optional<Picture> PictureDecoder::Decode(std::span<const uint8_t> bytes, const PictureLimits& limits,
                                              std::string* why) {
    if (bytes.empty()) return Refuse(why, "no bytes");
    if (bytes.size() > limits.maxBytes || bytes.size() > static_cast<size_t>(INT_MAX))
        return Refuse(why,
                      std::to_string(bytes.size()) + " bytes, more than the cap of " + std::to_string(limits.maxBytes));
    if (!HuffmanTablesFit(bytes)) return Refuse(why, "a JPEG Huffman table with more than 256 codes");
    if (!PngChunksFit(bytes)) return Refuse(why, "a PNG chunk longer than the picture's bytes");
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // the header alone says the size, so an oversized picture is never decoded
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels))
        return Refuse(why, "not a PNG or JPEG picture");
    if (width <= 0 || height <= 0 || width > limits.maxWidth || height > limits.maxHeight)
        return Refuse(why, std::to_string(width) + "x" + std::to_string(height) + " pixels, more than the cap of " +
                               std::to_string(limits.maxWidth) + "x" + std::to_string(limits.maxHeight));
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (!pixels) return Refuse(why, std::string("cannot decode the picture: ") + stbi_failure_reason());
    Picture picture;
    picture.width = width;
    picture.height = height;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    picture.rgba.resize(rowBytes * height);
    // stb gives the top row first; textures keep the bottom row first
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels + rowBytes * (height - 1 - y), rowBytes, picture.rgba.data() + rowBytes * y);
    stbi_image_free(pixels);
    return picture;
}

}  // namespace engine
