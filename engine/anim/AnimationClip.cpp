// Names of the wrap modes as content files write them.
#include "engine/anim/AnimationClip.h"

namespace engine {

bool ParseWrapMode(const std::string& name, WrapMode& out) {
    if (name == "once") out = WrapMode::Once;
    else if (name == "loop") out = WrapMode::Loop;
    else if (name == "clamp") out = WrapMode::Clamp;
    else return false;
    return true;
}

const char* WrapModeName(WrapMode mode) {
    switch (mode) {
        case WrapMode::Once: return "once";
        case WrapMode::Loop: return "loop";
        case WrapMode::Clamp: return "clamp";
    }
    return "once";
}

}  // namespace engine
