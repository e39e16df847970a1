// The resets of the global record: each group back to the initial values its list gives.
#include "game/core/Modules.h"

// Puts the record's groups back by expanding each group's field list with MODULES_RESET_FIELD, so
// a field added to a list is reset without a change here. ResetAll runs the resets of the groups
// that MODULES_GROUPS names.
void Modules::ResetRun() { MODULES_RUN(MODULES_RESET_FIELD) }
void Modules::ResetTotals() { MODULES_TOTALS(MODULES_RESET_FIELD) }
void Modules::ResetSpeeds() { MODULES_SPEEDS(MODULES_RESET_FIELD) }
void Modules::ResetPowerUps() { MODULES_POWER_UPS(MODULES_RESET_FIELD) }
void Modules::ResetGear() { MODULES_GEAR(MODULES_RESET_FIELD) }
void Modules::ResetSettings() { MODULES_SETTINGS(MODULES_RESET_FIELD) }
void Modules::ResetTerrain() { MODULES_TERRAIN(MODULES_RESET_FIELD) }
void Modules::ResetCrossroads() { MODULES_CROSSROADS(MODULES_RESET_FIELD) }
void Modules::ResetMissions() { MODULES_MISSIONS(MODULES_RESET_FIELD) }
void Modules::ResetPages() { MODULES_PAGES(MODULES_RESET_FIELD) }
// The base first: every link is rebuilt on it.
void Modules::ResetServer() { MODULES_SERVER(MODULES_RESET_FIELD) }
void Modules::ResetSocial() { MODULES_SOCIAL(MODULES_RESET_FIELD) }
void Modules::ResetAdverts() { MODULES_ADVERTS(MODULES_RESET_FIELD) }
void Modules::ResetBonuses() { MODULES_BONUSES(MODULES_RESET_FIELD) }
void Modules::ResetPraise() { MODULES_PRAISE(MODULES_RESET_FIELD) }
void Modules::ResetCoinSound() { MODULES_COIN_SOUND(MODULES_RESET_FIELD) }
void Modules::ResetSkyAndTraps() { MODULES_SKY_AND_TRAPS(MODULES_RESET_FIELD) }
void Modules::ResetSceneHandles() { MODULES_SCENE_HANDLES(MODULES_RESET_FIELD) }

void Modules::ResetChaser() {
    // This group is kept as two lists, and both must be expanded for a full reset.
    MODULES_CHASER(MODULES_RESET_FIELD)
    MODULES_CHASER_DISTANCE(MODULES_RESET_FIELD)
}

void Modules::ResetAll() {
// Pastes the group's name into a call: an entry named Run becomes ResetRun();. An entry in
// MODULES_GROUPS therefore needs a method of that exact name, or this does not compile.
#define MODULES_CALL_RESET(group, fields) Reset##group();
    MODULES_GROUPS(MODULES_CALL_RESET)
#undef MODULES_CALL_RESET
}
