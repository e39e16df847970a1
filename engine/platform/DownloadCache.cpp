// Cached downloads as plain files of one folder, written through WholeFile.
#include "engine/platform/DownloadCache.h"

#include "engine/platform/ContentFile.h"
#include "engine/platform/WholeFile.h"

namespace engine {

namespace fs = std::filesystem;

bool DownloadCache::IsSafeName(std::string_view name) {
    // Refusing a leading dot rules out "." and "..", and the slash is not among the allowed
    // characters, so a name stays directly inside the folder. Dots further in are fine, as in
    // "pack.v2".
    if (name.empty() || name.size() > 64 || name.front() == '.') return false;
    for (char c : name) {
        // Spelled-out ranges do not change with the locale, as std::isalnum can.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

bool DownloadCache::Has(std::string_view name) const {
    std::error_code ec;
    // The name is checked before a path is built from it; a folder or an error reads as no copy.
    return IsSafeName(name) && fs::is_regular_file(folder_ / std::string(name), ec);
}

bool DownloadCache::Read(std::string_view name, size_t maxBytes, std::string& text, std::string& error) const {
    if (!IsSafeName(name)) {
        error = "download cache: \"" + std::string(name) + "\" is no name a download is kept under";
        return false;
    }
    // Asked separately so that a download not yet made gets its own message, apart from a copy
    // that exists but fails to read or exceeds maxBytes.
    if (!Has(name)) {
        error = "download cache: no copy of " + std::string(name);
        return false;
    }
    return ContentFile::Read(folder_ / std::string(name), maxBytes, text, error);
}

std::string DownloadCache::Write(std::string_view name, const std::string& bytes) {
    if (!IsSafeName(name)) return "download cache: \"" + std::string(name) + "\" is no name a download is kept under";
    return WholeFile::Write(folder_ / std::string(name), bytes);
}

void DownloadCache::Clear() {
    std::error_code ec;
    // When the folder cannot be opened, for example because nothing was kept yet, the loop has no
    // entries.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, ec)) {
        std::error_code removeError;
        // Subfolders stay, and a file that cannot be removed is passed over without a report.
        if (entry.is_regular_file(removeError)) fs::remove(entry.path(), removeError);
    }
}

}  // namespace engine
