// Ambient planes over the menu, sent now and then by a repeating check.
#include "game/world/PlaneController.h"

#include "engine/core/Engine.h"
#include "game/core/Modules.h"
#include "game/world/PlaneFly.h"
#include "game/world/TerrainSchema.h"

// A self-repeating timer gives a hidden plane a chance to fly every timeCheck seconds.
// CallPlaneStart arms it, and CallPlane sends at most one plane and arms it again whatever the
// outcome. A plane's active flag doubles as its busy mark: PlaneFly switches its object off on
// arrival, which makes it available again.
const engine::FieldTable<PlaneController>& PlaneController::Fields() {
    using P = PlaneController;
    static const engine::FieldTable<P> table = engine::FieldTable<P>("PlaneController")
        .Add("listPlane", &P::listPlane)
        .Add("timeCheck", &P::timeCheck, TerrainSchema::Positive())
        .Add("percentShow", &P::percentShow, TerrainSchema::Percent());
    return table;
}

void PlaneController::CallPlaneStart() {
    // Drops a pending check first, so calling this twice does not leave two timers running side by
    // side.
    CancelInvoke("CallPlane");
    Invoke("CallPlane", timeCheck, [this] { CallPlane(); });
}

void PlaneController::CallPlane() {
    engine::GameObject* menu = Modules::containMainGame.Get();
    // The draw gives 0 to 99, so a percentShow of 100 passes every time, 0 never does, and 30
    // passes for 30 of the 100 values.
    if (menu && menu->activeInHierarchy() && !Modules::useTemple && engine().random().Range(0, 100) < percentShow) {
        int hidden = 0;
        for (const ObjectRef& p : listPlane)
            if (p && !p->activeSelf()) ++hidden;
        if (hidden > 0) {
            int pick = engine().random().Range(0, hidden);
            for (const ObjectRef& p : listPlane) {
                // The countdown moves on hidden planes only, since the earlier tests
                // short-circuit. With three hidden and a pick of 1, the first lowers it to 0 and
                // the second flies.
                if (!p || p->activeSelf() || pick-- != 0) continue;
                p->SetActive(true);
                if (auto* fly = p->GetComponent<PlaneFly>()) fly->CallStart();
                break;
            }
        }
    }
    Invoke("CallPlane", timeCheck, [this] { CallPlane(); });
}

void PlaneController::RemoveCallPlane() {
    CancelInvoke("CallPlane");
}

void PlaneController::RemoveAllPlane() {
    // Hides the planes but leaves the timer alone; RemoveCallPlane is what stops new ones.
    for (const ObjectRef& p : listPlane)
        if (p) p->SetActive(false);
}
