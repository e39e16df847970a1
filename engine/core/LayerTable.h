// A table of object layer names: index 0 is "Default", the program registers the others at start.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

class LayerTable {
public:
    // One bit per layer in a 32-bit mask.
    static constexpr int kMaxLayers = 32;

    LayerTable();

    // The layer of name, given the next free index when it is new: registering twice is harmless.
    // -1 for an empty name or a full table, with the reason in error.
    int Register(std::string_view name, std::string& error);
    // -1 for a name that is no registered layer.
    int Find(std::string_view name) const;
    // "" for an index with no name.
    std::string_view Name(int layer) const;
    int count() const { return count_; }

private:
    std::array<std::string, kMaxLayers> names_;
    int count_ = 1;
};

}  // namespace engine
