// Downloads an avatar picture and makes a texture of its lower-left corner, at most 128 by 128 pixels, under caps
// on the bytes and on the decoded size.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Routine.h"
#include "engine/platform/PictureDecoder.h"
#include "engine/render/Texture.h"

namespace engine {
class Engine;
}

class PictureDownload {
public:
    PictureDownload() = delete;

    static constexpr int kShownSize = 128;
    // Avatars are small; a reply or a picture beyond these keeps the placeholder.
    static constexpr size_t kMaxBytes = size_t(1) << 20;
    static constexpr engine::PictureLimits kLimits{kMaxBytes, 1024, 1024};

    // The picture's lower-left corner as a texture known to the engine's handles, or null for bytes that are no
    // picture within the caps.
    static std::unique_ptr<engine::Texture> ToTexture(engine::Engine& engine, std::span<const uint8_t> bytes);
    // A routine that fetches url when started, checks every 0.1 s until the request ends, and hands a picture to
    // onPicture; nothing is fetched for an empty or "Null" address, and nothing arrives after a failure.
    static engine::Routine Run(engine::Engine& engine, std::string url,
                               std::function<void(std::unique_ptr<engine::Texture>)> onPicture);
};
