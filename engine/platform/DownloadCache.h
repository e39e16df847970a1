// The platform's download cache: downloaded packages kept by name in one folder, read back on later starts.
//
//   engine.AddSystem<DownloadCache>(dataDir / "downloads");
//   cache->Write("terrainsdata", bytes);  cache->Read("terrainsdata", cap, text, error);  cache->Clear();
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/EngineSystem.h"

namespace engine {

class DownloadCache : public EngineSystem {
public:
    explicit DownloadCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }
    // Whether a copy of name is kept.
    bool Has(std::string_view name) const;
    // The kept copy of name, at most maxBytes; false with a one-line error when there is none or it cannot be read.
    bool Read(std::string_view name, size_t maxBytes, std::string& text, std::string& error) const;
    // Keeps bytes under name, whole or not at all (the old copy stays on failure); returns why it failed, or nothing.
    std::string Write(std::string_view name, const std::string& bytes);
    // Forgets every kept copy.
    void Clear();

    // Names become file names: letters, digits, '_', '-' and '.' only, not starting with '.'.
    static bool IsSafeName(std::string_view name);

private:
    std::filesystem::path folder_;
};

}  // namespace engine
