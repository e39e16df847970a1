// Fuzz target: a terrain package as the game server hands it out, read and validated.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/world/TerrainSet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)TerrainLoader::ParsePackage(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
