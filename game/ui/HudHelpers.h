// The HUD and menu helpers that work on the record's templates: the "+N" gain effect, the power-up timer panels
// and the wheel-spin button's look.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "game/core/TypeItems.h"

namespace engine {
class Engine;
class GameObject;
class Texture;
}

class PanelShowUseItem;

class HudHelpers {
public:
    HudHelpers() = delete;

    // Where the two panel columns sit inside the panel container (from its top-left corner) and how far apart
    // their rows are, in reference units: the columns keep to the screen's sides, clear of the track's middle.
    static constexpr float kLeftColumnX = 8;
    static constexpr float kRightColumnX = 322;
    static constexpr float kRowHeight = 56;
    // How far above its place a new panel starts before it drops in.
    static constexpr float kDropHeight = 40;

    // A copy of Modules::panelEffectAddPoint under parent, placed at location there and unrotated; its
    // "TextXPoint" shows "+" and the amount, and the copy is gone timeDestroy seconds later. Null without the
    // template or a parent.
    static engine::GameObject* ShowPanelEffectAddPoint(engine::Engine& engine, int pointAdd, glm::vec3 location,
                                                       engine::GameObject* parent, float timeDestroy);
    // Restarts the timer panel of this power-up under Modules::containMesItems, or makes one in the first free slot
    // from the left or right template; the icon shows on it. Null without the container or the template.
    static PanelShowUseItem* SetPanelShowItem(engine::Engine& engine, TypeItems codeItem,
                                              engine::Handle<engine::Texture> icon);
    // The slot a new timer panel takes: with item buttons on screen only the right column (odd slots) is used.
    static int32_t ChooseSlot(std::vector<int32_t> taken, bool itemButtons);
    // The place of a slot's panel in its column: row slot / 2 counted down from the top.
    static glm::vec2 SlotPosition(int32_t slot);
    // The wheel-spin button's ButtonStatus: the enabled look while a spin is owned, else the disabled one.
    static void SetStatusButWheelSpin(engine::GameObject& objButton);

private:
    static PanelShowUseItem* FindPanel(const engine::GameObject& container, TypeItems codeItem);
    static void RestartPanel(PanelShowUseItem& panel, TypeItems codeItem, engine::Handle<engine::Texture> icon);
    static void ShowContent(engine::GameObject& panel, TypeItems codeItem, engine::Handle<engine::Texture> icon);
    // Local position and no rotation; a widget's anchored position too, which is where a canvas places it.
    static void Place(engine::GameObject& object, glm::vec3 local);
};
