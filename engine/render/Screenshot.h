// Pictures of frames: PNG files from RGBA pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Screenshot {
public:
    // Writes `rgba` (width x height x 4 bytes, rows top first) as a PNG; false with a reason otherwise.
    static bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                         std::string& error);
    // A file name for a picture taken now, unique within the folder: "shot-YYYYMMDD-HHMMSS[-n].png".
    static std::string NextFileName(const std::string& folder);
};

}  // namespace engine
