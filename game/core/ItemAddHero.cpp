// The placement entry of a model for one hero body.
#include "game/core/ItemAddHero.h"

const SetupItemBody* ItemAddHero::EntryFor(const std::string& codeBody) const {
    for (const SetupItemBody& entry : setupItem)
        if (entry.codeBody == codeBody) return &entry;
    return nullptr;
}
