// Fuzz target: a downloaded picture, PNG or JPEG, within the download caps.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/platform/PictureDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    engine::PictureLimits limits;
    limits.maxWidth = 512;
    limits.maxHeight = 512;
    (void)engine::PictureDecoder::Decode(std::span<const uint8_t>(data, size), limits, &error);
    return 0;
}
