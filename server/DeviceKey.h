// The server's secret key, made once and kept in its data folder: device ids are stored as keyed hashes of it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class DeviceKey {
public:
    static constexpr const char* kFileName = "device-key";

    // Reads the key file of the folder, or makes it when there is none. A file that is there but does not hold a
    // key is an error, not a reason for a new key: every stored player would be lost with the old one.
    static std::optional<DeviceKey> LoadOrMake(const std::filesystem::path& folder, std::string& error);

    // HMAC-SHA-256 of the id under the key, as 64 hex digits.
    std::string Hash(std::string_view deviceId) const;
    // A keyed hash of a fixed text: equal for equal keys, and it tells nothing of the key.
    std::string Check() const { return Hash("runner-server device key check"); }

private:
    std::array<uint8_t, 32> key_{};
};

}  // namespace server
