// The built-in bot: looks down each lane ahead of the hero and changes lane, jumps or rolls to get past.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Input.h"

class HeroController;
class TerrainController;

class AutoPlayer : public engine::ComponentOf<AutoPlayer> {
public:
    engine::Handle<HeroController> hero;
    // The stream gives the speed the track comes at; without it the bot assumes the starting pace.
    engine::Handle<TerrainController> stream;
    // Seconds of track ahead the bot looks at, and the pause after each move so it never spams.
    float lookSeconds = 1.1f;
    float moveGap = 0.15f;

    // What one lane holds ahead: the nearest hit at foot height and at head height, in units along the track.
    struct LaneView {
        float low = 1e9f;
        float high = 1e9f;
        float Nearest() const { return low < high ? low : high; }
    };
    LaneView LookDown(float laneX, float feetY) const;

    void Update() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    float RunSpeed() const;
    // Presses the key for the next frame, as a player would.
    void Press(engine::Key key);
    // The neighbouring lane with the most room, or 0 when neither has more than this one.
    int PickSide(HeroController& h, float feetY, float room) const;
    double nextMoveAt_ = 0.0;
};
