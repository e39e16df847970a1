// The animated waiting word ("Loading", "Loading.", ... three full stops, then none again) of dialogs that wait
// for the game server.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class TextLoading : public engine::ComponentOf<TextLoading> {
public:
    engine::Handle<engine::Text> textLoading;
    std::string originText = "Loading";
    int32_t numDots = 0;

    // Takes the loading word of the current language and starts the dots: one 0.25 s later, then one more each
    // second, back to none after three.
    void CallStart();
    void UpdateText();
};
