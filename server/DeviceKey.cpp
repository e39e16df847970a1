// Making, keeping and using the device key.
#include "server/DeviceKey.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/platform/ContentFile.h"

namespace server {

namespace {

// Keeps a 32-byte secret on disk as 64 lowercase hex digits and turns ids into HMACs under it.
// LoadOrMake either draws a key and publishes its file, or reads the file and decodes it. ToHex
// writes both the key file and the digests, and FromHex is its strict reverse. A key file that is
// already there is not overwritten.
constexpr char kHex[] = "0123456789abcdef";

std::string ToHex(const uint8_t* bytes, size_t count) {
    std::string text;
    text.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        // The high half of the byte goes first, so 0xa3 becomes "a3"; FromHex reads the pairs in
        // the same order.
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0xf]);
    }
    return text;
}

// Uppercase digits give -1, as ToHex writes lowercase only.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool FromHex(std::string text, std::array<uint8_t, 32>& out) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (text.size() != out.size() * 2) return false;
    for (size_t i = 0; i < out.size(); ++i) {
        const int high = HexDigit(text[2 * i]), low = HexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        out[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return true;
}

bool RandomBytes(uint8_t* out, size_t count) {
    size_t filled = 0;
    // getrandom may deliver fewer bytes than asked for, so the loop continues behind those already
    // filled.
    while (filled < count) {
        const ssize_t got = ::getrandom(out + filled, count - filled, 0);
        if (got <= 0) return false;
        filled += static_cast<size_t>(got);
    }
    return true;
}

// Writes the whole text to a new file and syncs it; the name it is published under is linked in afterwards.
bool WriteSynced(const std::filesystem::path& file, const std::string& text) {
    // O_EXCL makes an existing file of this name a failure, and mode 0600 keeps the key to its
    // owner.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The sync comes before the link, so the published name does not appear ahead of the data.
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    // close stands first in the condition so that the descriptor is released even after a failed
    // write.
    ok = ::close(fd) == 0 && ok;
    return ok;
}

}  // namespace

std::optional<DeviceKey> DeviceKey::LoadOrMake(const std::filesystem::path& folder, std::string& error) {
    const std::filesystem::path file = folder / kFileName;
    DeviceKey key;
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        if (!RandomBytes(key.key_.data(), key.key_.size())) {
            error = "cannot draw a random device key";
            return std::nullopt;
        }
        // published by a link, so that a second server starting at the same moment finds a whole key or none
        const std::filesystem::path temporary = folder / (std::string(kFileName) + ".new-" + std::to_string(::getpid()));
        const bool written = WriteSynced(temporary, ToHex(key.key_.data(), key.key_.size()) + "\n");
        // link fails when the name exists, so of two servers starting together the first one wins.
        // The other has written but not linked, falls through to the read below and replaces its
        // own key with the winner's.
        const bool linked = written && ::link(temporary.c_str(), file.c_str()) == 0;
        ::unlink(temporary.c_str());
        if (linked) return key;
        if (!written) {
            error = "cannot write the device key " + file.string();
            return std::nullopt;
        }
    }
    std::string text;
    if (!engine::ContentFile::Read(file, 256, text, error)) return std::nullopt;
    if (!FromHex(text, key.key_)) {
        error = "the device key " + file.string() +
                " does not hold 64 hex digits; restore it (removing it makes a new key, and players' rows are then "
                "not found again)";
        return std::nullopt;
    }
    return key;
}

std::string DeviceKey::Hash(std::string_view deviceId) const {
    uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // SHA-256 gives 32 bytes, hence 64 digits. Equal ids under one key give equal text, so the
    // hash can serve for lookups.
    HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()), reinterpret_cast<const uint8_t*>(deviceId.data()),
         deviceId.size(), digest, &length);
    return ToHex(digest, length);
}

}  // namespace server
