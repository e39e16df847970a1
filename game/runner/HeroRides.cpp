// The hoverboard: its start with every refusal, its end by timer, crash or boat, and the board's effects.
#include "game/runner/HeroRides.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Haptics.h"
#include "game/core/PowerUpPanels.h"
#include "game/core/RunHud.h"
#include "game/core/SavedKeys.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TaskReports.h"
#include "game/runner/HeroController.h"
#include "game/world/TerrainController.h"
#include "game/runner/MainPageGuide.h"
#include "game/runner/PlayFlameSkis.h"
#include "game/runner/PlaySparksSkis.h"
#include "game/runner/SkisController.h"

namespace {

// The ridden model's name on the hero, the board and the boat alike: at most one of them is attached.
constexpr const char* kSkisName = "Skis";

// The timer panel's icon of a board code: the shop's icon of that board, none when the shop has not listed it.
Modules::SpriteRef BoardIcon(const std::string& code) {
    for (const IconHoverBuy& entry : Modules::listIcon)
        if (entry.code == code) return entry.icon;
    return {};
}

}  // namespace

// The hero, the stream and the four model handles are all the handles this class declares; a new
// one in the header needs remapping here as well.
void HeroRides::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(hero);
    map.Remap(stream);
    for (ObjectRef* ref : {&mySkis, &myBoat, &skisNow, &boatNow}) map.Remap(*ref);
}

// The guide step is not weighed here but in UseHoverboard. Requiring at least one board in stock
// keeps the count there from dropping below zero.
bool HeroRides::AllowUseSkis() const {
    const HeroController* h = Hero();
    if (!h || Modules::statusGame != StatusGame::play || Modules::lockControll) return false;
    if (Modules::useBonus || Modules::useTemple || Modules::useBoat) return false;
    return h->CheckAniAllowSkis() && Modules::totalSkis >= 1;
}

void HeroRides::UseHoverboard() {
    HeroController* h = Hero();
    // This also covers a missing hero, since AllowUseSkis returns false without one, so h can be
    // used unchecked from here on.
    if (!AllowUseSkis()) return;
    if (Modules::gameGuide == "YES") {
        // during the guide the board is taken only at its own step; any other step refuses it untouched
        if (Modules::stepGuide == 5) UseSkisGuide();
        // UseSkisGuide may have changed both values, so they are read again. From step 5 the guide
        // has either ended or moved to step 6, and both go on to take the board; at step 3 the
        // method returns before any sound, count or model is touched.
        if (Modules::gameGuide == "YES" && Modules::stepGuide != 6) return;
    }
    auto& roles = engine().roles();
    if (auto* sounds = roles.Require<SoundPlayer>()) sounds->PlayAudioClipFree(Modules::audioUpSkis);
    if (auto* haptics = engine().GetSystem<engine::Haptics>()) haptics->Play(engine::HapticPattern::failure);

    const GameObject* board = mySkis.Get();
    const auto* data = board ? board->GetComponent<SkisController>() : nullptr;
    // The icon follows the template's own code; codeSkisUse stands in when the template or its
    // SkisController is absent.
    if (auto* panels = roles.Require<PowerUpPanels>())
        panels->SetPanelShowItem(TypeItems::hoverboard, BoardIcon(data ? data->idSkis : Modules::codeSkisUse));
    Modules::useSkis = true;
    Modules::totalSkis -= 1;
    Modules::SaveSkis();
    if (auto* tasks = roles.Require<TaskReports>()) tasks->Report(TaskEvent::hoverboardUsed);

    // AttachModel returns null without a template, which leaves skisNow empty, the speed bonus at
    // 0 and the hoverbike flag false. The board has been counted and useSkis set by then.
    GameObject* copy = AttachModel(mySkis);
    skisNow = copy;
    const auto* attached = copy ? copy->GetComponent<SkisController>() : nullptr;
    Modules::speedPercentSkis = attached ? attached->speedPercent : 0.0f;
    h->SetAniStartSkis(attached && attached->isHoverbike);
    h->ResetDown(false, false);
}

void HeroRides::UseSkisGuide() {
    HeroController* h = Hero();
    Modules::stepGuide = 6;
    if (GameObject* key = h->keySpace.Get()) key->SetActive(false);
    auto& roles = engine().roles();
    if (Modules::totalHeadStart >= 1) {
        // the guide goes on with the head-start button
        if (auto* hud = roles.Require<RunHud>()) hud->SetAllowHoverbike(true);
        if (auto* page = roles.Require<MainPageGuide>()) page->SetGuideText("playUseHoverbike");
        return;
    }
    Modules::gameGuide = "NO";
    Modules::SaveGameGuide();
    if (GameObject* panel = Modules::panelGameGuide.Get()) panel->SetActive(false);
    h->Invoke("RemoveGuide", 1.0f, [h] { h->RemoveGuide(); });
}

// Ends a board or a boat alike. finish gates only the report of a ride that ended without a crash,
// and setAni only the hero's closing animation; the flags, speed bonus and model are cleared
// whatever is passed. CallBoat passes true, false and the balloon false, false.
void HeroRides::RemoveSkisItem(bool setAni, bool finish) {
    if (finish)
        if (auto* tasks = engine().roles().Require<TaskReports>()) tasks->Report(TaskEvent::hoverboardEndedWithoutCrash);
    Modules::useSkis = false;
    if (Modules::useBoat) {
        Modules::useBoat = false;
        if (GameObject* container = Modules::containMainGame.Get())
            if (auto* sounds = engine().roles().Require<SoundPlayer>()) sounds->StopAudioClipLoop(*container);
        if (Modules::showDownBoat == 0)
            if (GameObject* panel = Modules::panelGameGuide.Get()) panel->SetActive(false);
    }
    Modules::speedPercentSkis = 0.0f;
    RemoveModel(kSkisName);
    skisNow = ObjectRef();
    boatNow = ObjectRef();
    if (!setAni) return;
    if (HeroController* h = Hero()) h->SetAniRemoveSkis();
}

void HeroRides::ShowWallSparks(bool left) {
    GameObject* board = skisNow.Get();
    if (auto* sparks = board ? board->GetComponentInChildren<PlaySparksSkis>(true) : nullptr) sparks->PlayParticle(left);
}

void HeroRides::PlaySkisFlame() {
    GameObject* board = skisNow.Get();
    if (auto* flame = board ? board->GetComponentInChildren<PlayFlameSkis>(true) : nullptr) flame->PlaySpeedFlame();
}

engine::GameObject* HeroRides::AttachModel(const ObjectRef& model) {
    const GameObject* original = model.Get();
    const HeroController* h = Hero();
    // Checked before the removal, so a missing template leaves the present ride in place as it
    // was.
    if (!original || !h) return nullptr;
    // The old copy has to go first: removal is by name, and the new copy is given the same one.
    RemoveModel(kSkisName);
    return Modules::SetModelUseItem(gameObject(), h->codeBody, *original, kSkisName);
}

void HeroRides::RemoveModel(const char* name) {
    // the board hidden for a flight goes with it
    if (HeroController* h = Hero()) h->skisHide = ObjectRef();
    Modules::RemoveModelUseItem(gameObject(), name);
}
