// Role: the run's score multiplier as the pickups change it: its HUD text, the multiplier read back, the
// score-booster speed floor and the rising "+n" effect.
#pragma once

#include <string_view>

class RunScoring {
public:
    static constexpr std::string_view kRoleName = "run scoring";
    virtual ~RunScoring() = default;

    // Writes "x" and xPointPlayer into the multiplier text.
    virtual void UpdateXPointText() = 0;
    // The multiplier shown now (0 without a multiplier text).
    virtual int GetXScoreNow() = 0;
    // Raises speedGame to the floor the used score boosters give; never lowers it.
    virtual void UpdateSpeedScoreBooster() = 0;
    // The "+pointAdd" effect beside the multiplier, gone after timeDestroy seconds.
    virtual void ShowPanelEffectAddPoint(int pointAdd, float timeDestroy) = 0;
};
