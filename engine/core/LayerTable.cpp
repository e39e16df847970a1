// Layer names are appended in registration order, so a program that registers the same list gets the same indices.
#include "engine/core/LayerTable.h"

namespace engine {

LayerTable::LayerTable() { names_[0] = "Default"; }

int LayerTable::Register(std::string_view name, std::string& error) {
    if (name.empty()) {
        error = "a layer needs a name";
        return -1;
    }
    if (int existing = Find(name); existing >= 0) return existing;
    if (count_ == kMaxLayers) {
        error = "cannot add layer \"" + std::string(name) + "\": all " + std::to_string(kMaxLayers) +
                " layers a mask can tell apart are taken; put it on one of the registered layers";
        return -1;
    }
    names_[static_cast<size_t>(count_)] = std::string(name);
    return count_++;
}

int LayerTable::Find(std::string_view name) const {
    for (int i = 0; i < count_; ++i)
        if (names_[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string_view LayerTable::Name(int layer) const {
    if (layer < 0 || layer >= count_) return "";
    return names_[static_cast<size_t>(layer)];
}

}  // namespace engine
