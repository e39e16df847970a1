// The resource holder: registers the game's sound clips in the global record when the loading and game scenes are
// built, and gives a player without a picture the default one.
#pragma once

#include <span>

#include "engine/core/Component.h"
#include "game/core/Modules.h"

class ListResourcesGame : public engine::ComponentOf<ListResourcesGame> {
public:
    // Which synthesized content sound each clip field of the record plays.
    struct ClipEntry {
        Modules::ClipRef* field;
        const char* sound;
    };
    struct ClipListEntry {
        std::vector<Modules::ClipRef>* field;
        std::span<const char* const> sounds;
    };
    static std::span<const ClipEntry> Clips();
    static std::span<const ClipListEntry> ClipLists();

    void Awake() override;
    // First frame: a player without a picture shows the default picture of the hero in use.
    void Start() override;
};
