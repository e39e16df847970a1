// Copies of the HUD templates placed, filled in and timed: gain effects and power-up timer panels.
#include "game/ui/HudHelpers.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/core/Modules.h"
#include "game/ui/ButtonStatus.h"
#include "game/ui/PanelShowUseItem.h"

namespace {

// Fills copies of HUD templates that the Modules record points to and keeps the power-up timer
// panels in two columns. SetPanelShowItem is the main path: a panel already running for the item
// is restarted in place, otherwise ChooseSlot picks a slot, SlotPosition turns it into a place and
// ShowContent fills the new copy. No list of panels is kept here; the container's children, with
// the slot and item stored on each, are the state that is read back on the next call.
void SetText(const engine::GameObject& root, std::string_view child, const std::string& text) {
    if (engine::GameObject* o = Modules::GetChildGameObject(root, child))
        if (auto* t = o->GetComponent<engine::Text>()) t->text = text;
}

// Null covers both a missing child and a child without an Image, so callers need a single test.
engine::Image* ImageOf(const engine::GameObject& root, std::string_view child) {
    engine::GameObject* o = Modules::GetChildGameObject(root, child);
    return o ? o->GetComponent<engine::Image>() : nullptr;
}

// The hoverboard panel counts the boards left after the one in use.
void ShowBoardsLeft(const engine::GameObject& panel) {
    // With totalSkis at 3 the panel reads 2.
    SetText(panel, "Number", std::to_string(Modules::totalSkis - 1));
}

}  // namespace

engine::GameObject* HudHelpers::ShowPanelEffectAddPoint(engine::Engine& engine, int pointAdd, glm::vec3 location,
                                                        engine::GameObject* parent, float timeDestroy) {
    engine::GameObject* effect = Modules::panelEffectAddPoint.Get();
    if (!effect || !parent) return nullptr;
    engine::GameObject* made = engine.Instantiate(*effect, parent);
    Place(*made, location);
    made->SetActive(true);
    std::string gain = "+";
    gain += std::to_string(pointAdd);
    SetText(*made, "TextXPoint", gain);
    // The removal is scheduled before the pointer is handed back, so a caller must not keep it
    // longer than timeDestroy.
    engine.Destroy(made, timeDestroy);
    return made;
}

PanelShowUseItem* HudHelpers::SetPanelShowItem(engine::Engine& engine, TypeItems codeItem,
                                               engine::Handle<engine::Texture> icon) {
    engine::GameObject* container = Modules::containMesItems.Get();
    if (!container) return nullptr;
    // One panel per item: a second pickup restarts the running panel, which keeps its slot,
    // instead of stacking another.
    if (PanelShowUseItem* running = FindPanel(*container, codeItem)) {
        RestartPanel(*running, codeItem, icon);
        return running;
    }
    // Child order says nothing about slots, because a freed slot is filled by a later child; the
    // numbers are therefore read from the panels.
    std::vector<int32_t> taken;
    for (size_t i = 0; i < container->childCount(); ++i)
        if (auto* panel = container->GetChild(i)->GetComponent<PanelShowUseItem>()) taken.push_back(panel->numberSlot);
    const engine::GameObject* buttons = Modules::containButtonBuy.Get();
    const int32_t slot = ChooseSlot(std::move(taken), buttons && buttons->childCount() > 0);
    // The parity test must match the one in SlotPosition, or a left template would land in the
    // right column.
    engine::GameObject* panelTemplate = (slot % 2 == 0 ? Modules::panelShowEatItemsLeft : Modules::panelShowEatItemsRight).Get();
    if (!panelTemplate) return nullptr;
    engine::GameObject* made = engine.Instantiate(*panelTemplate, container);
    const glm::vec2 place = SlotPosition(slot);
    // Slot 3 belongs at (322, -56) and so starts at (322, -16).
    Place(*made, {place.x, place.y + kDropHeight, 0});
    made->SetActive(true);
    auto* panel = made->GetComponent<PanelShowUseItem>();
    if (!panel) panel = made->AddComponent<PanelShowUseItem>();
    // Later calls depend on these two fields: the slot scan reads numberSlot and FindPanel
    // compares codeItemNow.
    panel->numberSlot = slot;
    panel->codeItemNow = codeItem;
    panel->timeUseItem = Modules::GetTimeItemUse(codeItem);
    ShowContent(*made, codeItem, icon);
    return panel;
}

glm::vec2 HudHelpers::SlotPosition(int32_t slot) {
    // Slots run left, right, then down a row: slot 5 is odd and 5 / 2 = 2, which gives (322,
    // -112).
    return {slot % 2 == 0 ? kLeftColumnX : kRightColumnX, -static_cast<float>(slot / 2) * kRowHeight};
}

int32_t HudHelpers::ChooseSlot(std::vector<int32_t> taken, bool itemButtons) {
    // This return also keeps taken.back() below from running on an empty list.
    if (taken.empty()) return itemButtons ? 1 : 0;
    std::sort(taken.begin(), taken.end());
    // two past the highest slot there is always a free one of either column
    const int32_t last = taken.back() + 2;
    for (int32_t s = 0; s <= last; ++s) {
        // With 0, 1 and 3 taken the result is 2; with item buttons shown the even slots are
        // skipped and it is 5.
        if (itemButtons && s % 2 == 0) continue;
        if (!std::binary_search(taken.begin(), taken.end(), s)) return s;
    }
    return last;
}

void HudHelpers::SetStatusButWheelSpin(engine::GameObject& objButton) {
    auto* status = objButton.GetComponent<ButtonStatus>();
    if (!status) return;
    if (Modules::totalWheelSpin > 0)
        status->Enable();
    else
        status->Disable();
}

PanelShowUseItem* HudHelpers::FindPanel(const engine::GameObject& container, TypeItems codeItem) {
    for (size_t i = 0; i < container.childCount(); ++i)
        if (auto* panel = container.GetChild(i)->GetComponent<PanelShowUseItem>())
            if (panel->codeItemNow == codeItem) return panel;
    return nullptr;
}

void HudHelpers::RestartPanel(PanelShowUseItem& panel, TypeItems codeItem, engine::Handle<engine::Texture> icon) {
    // Both triggers are cleared first so that a close still pending cannot shut the panel just
    // reopened; Play then enters the show state directly.
    if (auto* animator = panel.GetComponent<engine::Animator>()) {
        animator->ResetTrigger("TriOpen");
        animator->ResetTrigger("TriClose");
        animator->SetTrigger("TriOpen");
        animator->Play("PanelItemShow");
    }
    panel.ResetTime(Modules::GetTimeItemUse(codeItem));
    // Other items keep the icon they were made with; the hoverboard's icon and count are written
    // again.
    if (codeItem != TypeItems::hoverboard) return;
    if (engine::Image* image = ImageOf(panel.gameObject(), "Icon")) image->sprite = icon;
    ShowBoardsLeft(panel.gameObject());
}

void HudHelpers::ShowContent(engine::GameObject& panel, TypeItems codeItem, engine::Handle<engine::Texture> icon) {
    if (engine::Image* image = ImageOf(panel, "Icon")) image->sprite = icon;
    if (engine::Image* bar = ImageOf(panel, "RunTime")) bar->fillAmount = 1;
    if (codeItem == TypeItems::hoverboard) ShowBoardsLeft(panel);
    if (auto* animator = panel.GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
}

void HudHelpers::Place(engine::GameObject& object, glm::vec3 local) {
    object.transform().SetLocalPosition(local);
    // glm's constructor takes w first, so this is the identity rotation.
    object.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (auto* rect = object.GetComponent<engine::RectTransform>()) rect->anchoredPosition = {local.x, local.y};
}
