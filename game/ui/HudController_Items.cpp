// The HUD's in-run item buttons, the score-booster meter and the power-up timer panels.
#include "game/ui/HudController.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/core/Modules.h"
#include "game/runner/HoverboardRide.h"
#include "game/ui/ButtonItemBuy.h"
#include "game/ui/HudHelpers.h"
#include "game/ui/PanelShowUseItem.h"

void HudController::CreateButtonItemBuys() {
    // When both items are owned the head start stands at y = 120 and the score booster at 0. The
    // booster's button is also made at a total of 0.
    const bool both = Modules::totalHeadStart >= 1 && Modules::totalScoreBooster >= 1;
    const float y = both ? kItemButtonStep : 0.0f;
    if (Modules::totalHeadStart >= 1)
        CallButtonItemBuy(0, y, Modules::iconHeadStart, Modules::totalHeadStart, ButtonItemBuy::kHeadStart);
    CallButtonItemBuy(0, 0, Modules::iconScoreBooster, Modules::totalScoreBooster, ButtonItemBuy::kScoreBooster);
    // the head start waits until the hero reports open sky; the lock is drawn on the new button
    Modules::allowUseHoverbike = true;
    // The flag was set to true just above so that this call counts as a change. If it were already
    // false, SetAllowHoverbike would return at once and the new button's lock would stay as the
    // template has it. The button must exist by now, as the lock is looked up in the column.
    SetAllowHoverbike(false);
}

void HudController::ReCreateButtonItemBuys() {
    // The loop ends only because a destroyed object leaves the tree at once, which lowers
    // childCount on each pass.
    if (engine::GameObject* column = containButtonBuy.Get())
        while (column->childCount() > 0) engine().Destroy(column->GetChild(column->childCount() - 1));
    CreateButtonItemBuys();
}

void HudController::CallButtonItemBuy(float pointX, float pointY, engine::Handle<engine::Texture> iconButton,
                                      int total, const char* codeItem) {
    const engine::GameObject* model = panelShowBuyItems.Get();
    engine::GameObject* column = containButtonBuy.Get();
    if (!model || !column) return;
    engine::GameObject* made = engine().Instantiate(*model, column);
    made->SetActive(true);
    if (auto* rect = made->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {pointX, pointY};
    // The position is also set on the transform, which places a template that has no
    // RectTransform.
    made->transform().SetLocalPosition({pointX, pointY, 0});
    auto* button = made->GetComponent<ButtonItemBuy>();
    if (!button) button = made->AddComponent<ButtonItemBuy>();
    // SetAllowHoverbike finds the head-start button by this code, and the lock test below reads it
    // too.
    button->codeItem = codeItem;
    button->hud = this;
    button->AutoHide();
    // An empty icon handle leaves the template's own picture in place.
    if (engine::GameObject* icon = Modules::GetChildGameObject(*made, "Icon"))
        if (auto* image = icon->GetComponent<engine::Image>(); image && iconButton) image->sprite = iconButton;
    button->ShowNumber(total);
    // only the head start has a lock; SetAllowHoverbike draws it
    if (button->codeItem != ButtonItemBuy::kHeadStart)
        if (engine::GameObject* lock = Modules::GetChildGameObject(*made, "IconLock")) lock->SetActive(false);
    if (auto* press = made->GetComponent<engine::Button>()) {
        // The click holds a handle, not a pointer, because ReCreateButtonItemBuys may destroy the
        // button; a late tap then finds null and does nothing.
        engine::Handle<ButtonItemBuy> tapped(button);
        press->onClick = [tapped] {
            if (ButtonItemBuy* b = tapped.Get()) b->ClickButton();
        };
    }
    if (auto* animator = made->GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
}

void HudController::RunEffectScoreBooster() {
    engine::GameObject* meter = backgroundMeter.Get();
    if (!meter) return;
    // The frame is switched on only together with a hidden meter. HideBackgroundMeter leaves it
    // showing, and ResetHud takes it away.
    if (!meter->activeSelf()) {
        meter->SetActive(true);
        if (engine::GameObject* frame = frameScorebooster.Get()) frame->SetActive(true);
    }
    ShowMeterSegments();
    // The second booster is the zero point: a countScoreUse of 2 gives 0 degrees, 3 gives -26.6
    // and 5 gives -79.8. TurnArrow moves the arrow there over the following frames.
    angleArrowMeter = static_cast<float>(Modules::countScoreUse - 2) * kArrowStep;
    Modules::UpdateSpeedScoreBooster();
    // Each use restarts the five seconds: a second booster 3 s after the first keeps the meter up
    // until 8 s. Without the cancel, the first timer would hide it at 5 s.
    CancelInvoke("HideBackgroundMeter");
    Invoke("HideBackgroundMeter", 5.0f, [this] { HideBackgroundMeter(); });
}

void HudController::ShowMeterSegments() {
    engine::GameObject* meter = backgroundMeter.Get();
    if (!meter || meter->childCount() < 2) return;
    for (int i = 0; i < kMeterSegments; ++i) {
        // A countScoreUse of 3 lights segments 0 and 1, and all seven are lit from 8 on.
        const bool lit = i < Modules::countScoreUse - 1;
        for (size_t row = 0; row < 2; ++row) {
            engine::GameObject* holder = meter->GetChild(row);
            // A row may hold fewer than seven segments; the missing ones are passed over.
            if (static_cast<size_t>(i) >= holder->childCount()) continue;
            engine::GameObject* segment = holder->GetChild(static_cast<size_t>(i));
            const bool was = segment->activeSelf();
            segment->SetActive(lit);
            // Only a newly lit segment plays its animation: going from 3 to 4 animates segment 2
            // and leaves 0 and 1 alone.
            if (lit && !was)
                if (auto* animator = segment->GetComponent<engine::Animator>()) animator->Play("MeterEffectChangeRun");
        }
    }
}

void HudController::HideBackgroundMeter() {
    if (engine::GameObject* meter = backgroundMeter.Get()) meter->SetActive(false);
}

void HudController::Update() {
    TurnArrow();
}

void HudController::TurnArrow() {
    engine::GameObject* meter = backgroundMeter.Get();
    // Nothing turns while the meter is hidden, so the arrow resumes from where it last stood when
    // the meter comes back.
    if (!meter || !meter->activeInHierarchy() || meter->childCount() < 3) return;
    engine::Transform& arrow = meter->GetChild(2)->transform();
    const glm::quat aim = engine::Transform::FromEuler({0, 0, angleArrowMeter});
    // Each frame covers a share of the remaining angle, 10% at a deltaTime of 0.02 s. The cap at 1
    // keeps a long frame from carrying the arrow past its aim.
    const float t = std::min(1.0f, 5.0f * engine().time().deltaTime);
    arrow.SetLocalRotation(glm::normalize(glm::slerp(arrow.localRotation(), aim, t)));
    // widgets are drawn unrotated, so the arrow's turn shows as a sweep over the meter's full range
    float degrees = arrow.localEulerAngles().z;
    // A turn of -26.6 degrees can read back as 333.4; folding it into the range up to 180 restores
    // the sign the sweep needs.
    if (degrees > 180.0f) degrees -= 360.0f;
    // The full range is 26.6 * 7 = 186.2 degrees, so an arrow at -79.8 fills about 0.43 of the
    // sweep. The clamp gives 0 for a positive angle.
    if (auto* sweep = meter->GetChild(2)->GetComponent<engine::Image>())
        sweep->fillAmount = std::clamp(-degrees / (-kArrowStep * kMeterSegments), 0.0f, 1.0f);
}

// A panel already on its way out is passed over, so a power-up picked up again during the closing
// is not matched to the old panel.
PanelShowUseItem* HudController::FindPanel(TypeItems codeItem) const {
    const engine::GameObject* container = containMesItems.Get();
    if (!container) return nullptr;
    for (size_t i = 0; i < container->childCount(); ++i)
        if (auto* panel = container->GetChild(i)->GetComponent<PanelShowUseItem>())
            if (panel->codeItemNow == codeItem && !panel->removingPanel) return panel;
    return nullptr;
}

namespace {

// The look of a power-up's panel until the icons are drawn: a colour and a short name per kind.
struct PanelLook {
    TypeItems kind;
    glm::vec4 color;
    const char* name;
};
// SetPanelShowItem searches this by kind, so the order of rows is free, and a kind without a row
// keeps its panel as HudHelpers made it.
constexpr PanelLook kPanelLooks[] = {
    {TypeItems::sneaker, {0.3f, 0.85f, 0.35f, 1}, "SNEAKERS"},  {TypeItems::magnet, {0.9f, 0.2f, 0.25f, 1}, "MAGNET"},
    {TypeItems::jetpack, {1.0f, 0.55f, 0.1f, 1}, "JETPACK"},    {TypeItems::xpoint, {0.75f, 0.35f, 0.95f, 1}, "MULTIPLIER"},
    {TypeItems::hoverbike, {0.2f, 0.8f, 0.95f, 1}, "CABLE"},    {TypeItems::jetball, {0.95f, 0.9f, 0.25f, 1}, "JET BALL"},
    {TypeItems::doubleCoin, {1.0f, 0.8f, 0.2f, 1}, "x2 COINS"}, {TypeItems::hoverboard, {0.25f, 0.5f, 1.0f, 1}, ""},
};

}  // namespace

void HudController::SetPanelShowItem(TypeItems codeItem, const Modules::SpriteRef& icon) {
    PanelShowUseItem* panel = HudHelpers::SetPanelShowItem(engine(), codeItem, icon);
    if (!panel) return;
    for (const PanelLook& look : kPanelLooks) {
        if (look.kind != codeItem) continue;
        if (engine::GameObject* icon = Modules::GetChildGameObject(panel->gameObject(), "Icon"))
            if (auto* image = icon->GetComponent<engine::Image>(); image && !image->sprite) image->color = look.color;
        // the hoverboard's panel counts the boards left instead
        if (*look.name)
            if (engine::GameObject* label = Modules::GetChildGameObject(panel->gameObject(), "Number"))
                if (auto* text = label->GetComponent<engine::Text>()) text->text = look.name;
    }
}

void HudController::ShowPanelEffectAddPoint(int pointAdd, float timeDestroy) {
    engine::GameObject* multiplier = Modules::textXPointPlay.Get();
    if (!multiplier) return;
    // The local position is only meaningful under the multiplier's own parent, so the two are
    // passed together.
    HudHelpers::ShowPanelEffectAddPoint(engine(), pointAdd, multiplier->transform().localPosition(),
                                        multiplier->parent(), timeDestroy);
}

void HudController::RemoveProgress(TypeItems codeItem, bool handleContent) {
    if (PanelShowUseItem* panel = FindPanel(codeItem)) panel->RemovePanel(handleContent);
}

bool HudController::FlightPanelRunning() const {
    // One panel of these three kinds is enough, and one that is being removed no longer counts as
    // a flight.
    for (TypeItems kind : {TypeItems::jetpack, TypeItems::hoverbike, TypeItems::jetball})
        if (FindPanel(kind)) return true;
    return false;
}

void HudController::EndHoverboardInLastStretch() {
    PanelShowUseItem* panel = FindPanel(TypeItems::hoverboard);
    if (!panel || !panel->LastTime()) return;
    // finishNormal is read and handed to the ride before SetClosePanel is called on the panel. The
    // panel closes even if no ride is found.
    if (auto* ride = engine().roles().Require<HoverboardRide>()) ride->RemoveSkisItem(true, panel->finishNormal);
    panel->SetClosePanel();
}

// Unlike RemoveProgress, which stops at the first match, this goes through the whole container;
// the removingPanel test keeps a panel from being removed twice.
void HudController::RemoveHoverboardPanels() {
    const engine::GameObject* container = containMesItems.Get();
    if (!container) return;
    for (size_t i = 0; i < container->childCount(); ++i)
        if (auto* panel = container->GetChild(i)->GetComponent<PanelShowUseItem>())
            if (panel->codeItemNow == TypeItems::hoverboard && !panel->removingPanel) panel->RemovePanel(true);
}
