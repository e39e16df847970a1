// Decodes downloaded PNG and JPEG bytes with stb_image, refusing what is larger than its caps before decoding it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/platform/Picture.h"

namespace engine {

struct PictureLimits {
    size_t maxBytes = size_t(1) << 20;
    int maxWidth = 1024;
    int maxHeight = 1024;
};

class PictureDecoder {
public:
    PictureDecoder() = delete;

    // The picture, or nothing (with the reason in why) for bytes that are no picture or pass a cap.
    static std::optional<Picture> Decode(std::span<const uint8_t> bytes, const PictureLimits& limits,
                                         std::string* why = nullptr);
};

}  // namespace engine
