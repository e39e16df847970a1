// The clip fields of the record, each with the content sound it plays.
#include "game/core/ListResourcesGame.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace {

using M = Modules;

// Several fields share one sound where the game has no sound of their own yet.
const ListResourcesGame::ClipEntry kClips[] = {
    {&M::audioBackgrond, "music_run"}, {&M::audioRoadBonus, "music_bonus"}, {&M::audioTempleRun, "music_temple"},
    {&M::audioBGMenu, "music_menu"}, {&M::audioBGOpenBox, "music_menu"}, {&M::audioBGWheelSpin, "music_menu"},
    {&M::audioButton, "button"}, {&M::audioTapPlay, "button"}, {&M::audioOpenBox, "open_box"},
    {&M::audioSwipeMove, "swipe"}, {&M::audioSwipeUp, "jump"}, {&M::audioSwipeDown, "roll"},
    {&M::audioUpSkis, "powerup_start"}, {&M::audioBoatSwipeMove, "swipe"}, {&M::audioBoatRun, "swipe"},
    {&M::audioSneakerLeft, "sneaker_step"}, {&M::audioSneakerRight, "sneaker_step"}, {&M::audioSneakerJump, "jump"},
    {&M::audioPickSpinWheel, "tick"}, {&M::audioChallMissDone, "task_done"}, {&M::audioTaskDone, "task_done"},
    {&M::audioBuyCoin, "buy"}, {&M::audioCollider, "crash"}, {&M::audioColliderDie, "crash"},
    {&M::audioSurprise, "show_message"}, {&M::audioShowMessage, "show_message"}, {&M::audioRocket, "powerup_start"},
    {&M::audioCable, "powerup_start"}, {&M::audioJetBall, "powerup_start"}, {&M::audioTrapoline, "jump"},
    {&M::audioBrokenGlass, "glass"}, {&M::audioParReborn, "powerup_start"}, {&M::audioParColSkis, "crash"},
    {&M::audioBonusText, "bonus_text"}, {&M::audioEatBonusBox, "powerup_start"}, {&M::audioTrapClose, "crash"},
    {&M::audioSkisJumpStart, "jump"}, {&M::audioSkisJumpLanding, "land"}, {&M::audioJetpackStart, "powerup_start"},
    {&M::audioBoatSpeedUp, "roll"}, {&M::audioBoatDown, "land"}, {&M::audioBoatJump, "jump"},
    {&M::audioUpgrade, "upgrade"}, {&M::audioKeyReborn, "powerup_start"}, {&M::audioDiamondFrenzy, "coin"},
};

// Arrays of one name each, so that a list field can take more sounds by adding names here. They
// have static storage, so the table below can refer to them for the whole run.
constexpr const char* kPoliceStart[] = {"police_start"};
constexpr const char* kPoliceNear[] = {"police_near"};
constexpr const char* kPoliceFar[] = {"police_far"};
constexpr const char* kMissCatch[] = {"horn"};
constexpr const char* kDeliveryMusic[] = {"music_bonus"};

// Both catch fields name the same array, but each still gets a list of its own when Awake fills
// them.
const ListResourcesGame::ClipListEntry kClipLists[] = {
    {&M::audioPoStart, kPoliceStart},        {&M::audioPoNear, kPoliceNear},
    {&M::audioPoFar, kPoliceFar},            {&M::audioMissCatchMale, kMissCatch},
    {&M::audioMissCatchFemale, kMissCatch},  {&M::audioDeliveryBag, kDeliveryMusic},
};

}  // namespace

// The span views the static table without copying it, so it stays valid for the whole run.
std::span<const ListResourcesGame::ClipEntry> ListResourcesGame::Clips() {
    return kClips;
}

std::span<const ListResourcesGame::ClipListEntry> ListResourcesGame::ClipLists() {
    return kClipLists;
}

// Fills the record's clip fields from the two tables. The fields are static and outlast this
// component, so each new wake overwrites what an earlier one left there.
void ListResourcesGame::Awake() {
    auto* audio = engine().GetSystem<engine::AudioSystem>();
    // Without an audio system the fields keep what they held. A clip that is still empty is
    // skipped by GameSounds::PlayAudioClipFree, so one-shot sounds stay silent.
    if (!audio) {
        engine().log().Info("resources: no audio system, so the game's sounds are not registered");
        return;
    }
    for (const ClipEntry& entry : kClips) *entry.field = audio->LoadClip(entry.sound);
    for (const ClipListEntry& entry : kClipLists) {
        // Clearing first keeps a second wake from doubling the list: audioPoStart holds one clip
        // after two wakes, not two.
        entry.field->clear();
        for (const char* sound : entry.sounds) entry.field->push_back(audio->LoadClip(sound));
    }
}

void ListResourcesGame::Start() {
    // Only the literal text "Null" is replaced; a link that is already set stays. The new link
    // ends in ".jpg" and so never matches again, which means a later change of codeHeroUse does
    // not alter it here.
    if (Modules::fbLinkAvatar == "Null") Modules::fbLinkAvatar = Modules::linkAvatarNull + Modules::codeHeroUse + ".jpg";
}
