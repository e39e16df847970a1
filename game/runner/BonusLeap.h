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
    // The way back from the bonus road or the temple to the track: typeAni 0 falls, 1 dies backwards (a crash),
    // any other idles; the screen starts to close after timeDelay seconds; stopCam stops the camera's follow.
    virtual void DownBonusRoad(int typeAni, float timeDelay, bool stopCam) = 0;
    virtual void DownTemple(int typeAni, float timeDelay, bool stopCam) = 0;
};
