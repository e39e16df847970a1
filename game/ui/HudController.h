// The in-run HUD's controller: the score line and the distances to beat at the end of each world step, the rivals
// passed one per frame with the flying avatar, the in-run item buttons, the score-booster meter, the power-up timer
// panels and the head-start lock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NotCopied.h"
#include "engine/render/Texture.h"
#include "game/core/PowerUpPanels.h"
#include "game/core/RunHud.h"
#include "game/core/RunScoring.h"

namespace engine {
class Image;
class Texture;
}

class PanelShowUseItem;

class HudController : public engine::ComponentOf<HudController>, public RunHud, public PowerUpPanels,
                      public RunScoring {
public:
    using ObjectRef = engine::Handle<engine::GameObject>;

    // How far apart the item buttons stand in their column, reference units.
    static constexpr float kItemButtonStep = 120;
    // Segments of the score-booster meter, and the arrow's turn per booster in degrees.
    static constexpr int kMeterSegments = 7;
    static constexpr float kArrowStep = -26.6f;

    // The flying avatar shown when a rival is passed (children "Avatar" and "TextHighScore") and its parent.
    ObjectRef effectAvatar;
    ObjectRef containEffectAvatar;
    // The item button's template ("Icon", "Number", "IconLock").
    ObjectRef panelShowBuyItems;
    // This HUD's item-button column and timer-panel container (also registered in the global record).
    ObjectRef containButtonBuy;
    ObjectRef containMesItems;
    // The score-booster meter: child 0 and 1 hold the lit segments and their glow, child 2 is the arrow.
    ObjectRef backgroundMeter;
    ObjectRef frameScorebooster;
    float angleArrowMeter = 0;
    // The world leader's score has been passed in this run.
    bool changeScoreTop = false;
    // Times of the last avatar effect and the last rival picture request, seconds since start.
    float oldTimeEffect = 0;
    float oldTimeLoad = -0.2f;

    void Awake() override;
    void Update() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

    // The HUD step at the end of each world step.
    void UpdateHud();
    // A run starts: fresh counters, the meter hidden, the item buttons made.
    void ResetHud();
    // The score as the HUD writes it: the nearest whole number, padded with "0" to 8 characters.
    static std::string ScoreText(float score);
    void CreateEffectAvatar(engine::Handle<engine::Texture> newSprite, const std::string& newName);

    // Item buttons and the meter.
    void CreateButtonItemBuys();
    void ReCreateButtonItemBuys() override;
    void RunEffectScoreBooster();
    void HideBackgroundMeter();
    void SetAllowHoverbike(bool valueSet) override;
    void ShowCoinGain(int amount) override;

    // Timer panels.
    void SetPanelShowItem(TypeItems codeItem, const Modules::SpriteRef& icon) override;
    // The multiplier as the pickups change it.
    void UpdateXPointText() override { Modules::UpdateXPointText(); }
    int GetXScoreNow() override { return Modules::GetXScoreNow(); }
    void UpdateSpeedScoreBooster() override { Modules::UpdateSpeedScoreBooster(); }
    // The rising "+n" beside the multiplier text.
    void ShowPanelEffectAddPoint(int pointAdd, float timeDestroy) override;
    void RemoveProgress(TypeItems codeItem, bool handleContent) override;
    bool FlightPanelRunning() const override;
    void EndHoverboardInLastStretch() override;
    void RemoveHoverboardPanels() override;

private:
    void UpdateWorldLeader();
    // True when a rival was passed this frame (the step ends there).
    bool UpdateRival();
    // The picture at address into target, or into Modules::avatarTop without one.
    void LoadRivalPicture(const std::string& address, engine::Handle<engine::Image> target);
    void CallButtonItemBuy(float pointX, float pointY, engine::Handle<engine::Texture> iconButton, int total,
                           const char* codeItem);
    void ShowMeterSegments();
    void TurnArrow();
    PanelShowUseItem* FindPanel(TypeItems codeItem) const;
    float Now() const;

    engine::NotCopied<std::vector<std::unique_ptr<engine::Texture>>> pictures_;
};
