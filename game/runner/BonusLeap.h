// Role: the bonus road and the temple as the hero enters and leaves them.
#pragma once

#include <string_view>

class BonusLeap {
public:
    static constexpr std::string_view kRoleName = "bonus scene";
    virtual ~BonusLeap() = default;

    // The bonus leap's screen effect, opened at take-off.
    virtual void ShowBonusEffect() = 0;
    // Whether that effect now covers the screen.
    virtual bool BonusEffectShown() const = 0;
    // The bonus scene takes over: terrain, camera placement, chaser hidden, bonus music.
    virtual void StartBonusScene() = 0;
    // The hero has dropped out of the bonus road or the temple.
    virtual void DownBonusRoad() = 0;
    virtual void DownTemple() = 0;
};
