// The built-in bot: taps to play at the menu, declines the save-me offer and closes the first-run bonus, and in a
// run looks down each lane ahead of the hero and changes lane, jumps or rolls to get past.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Input.h"

class HeroController;
class MainGameRun;
class MessageSaveMe;
class PageMainGame;
class TerrainController;

class AutoPlayer : public engine::ComponentOf<AutoPlayer> {
public:
    engine::Handle<HeroController> hero;
    // The stream gives the speed the track comes at; without it the bot assumes the starting pace.
    engine::Handle<TerrainController> stream;
    // The menu it taps to play on and the offer it declines; without them it only plays runs started for it.
    engine::Handle<PageMainGame> page;
    engine::Handle<MessageSaveMe> saveMe;
    // Seconds the bot looks at the menu and at the offer before it taps, as a player would.
    float menuPause = 1.0f;
    float offerPause = 0.5f;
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
    // Taps through the menu, the offer and the first-run bonus; true while one of them is up.
    bool PlayMenus();
    float RunSpeed() const;
    // Presses the key for the next frame, as a player would.
    void Press(engine::Key key);
    // Taps a widget for the next frame, as a player's finger would: at `where`, in fractions of its rect from its
    // lower left corner.
    void Tap(engine::GameObject* widget, glm::vec2 where = {0.5f, 0.5f});
    // The neighbouring lane with the most room, or 0 when neither has more than this one.
    int PickSide(HeroController& h, float feetY, float room) const;
    double nextMoveAt_ = 0.0;
    // Since when the bot has looked at the screen it is on (menu, offer or bonus), unscaled seconds.
    double waitingSince_ = -1.0;
};
