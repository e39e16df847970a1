// The kind of a contact as the hero's contact step classifies it.
#pragma once

#include <cstdint>

enum class TypeCollider : int32_t {
    top = 0,     // never produced by the contact step
    bottom = 1,  // from below: standing or landing on the object
    right = 2,   // a side contact on the hero's right
    left = 3,    // a side contact on the hero's left
    front = 4,   // head-on: a crash unless something protects the hero
    slower = 5,  // a slowing obstacle: a stumble and a slow-down
};
