// The placements of a power-up model on each hero body: which bone it hangs from, and where.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

// One hero body's placement of a model.
struct SetupItemBody {
    std::string codeBody;
    // A descendant of the hero; the hero itself when it has no such descendant.
    std::string nameBoneAdd;
    glm::vec3 localPoint{0.0f};
    // Euler angles in degrees.
    glm::vec3 localAngle{0.0f};
    glm::vec3 localScale{1.0f};
};

class ItemAddHero : public engine::ComponentOf<ItemAddHero> {
public:
    std::vector<SetupItemBody> setupItem;

    // The first entry for this body, or null.
    const SetupItemBody* EntryFor(const std::string& codeBody) const;
};
