// The neutral services: every call does nothing and answers as if the rest of the game were absent.
#include "game/runner/HeroServices.h"

HeroServices::~HeroServices() = default;

HeroServices& HeroServices::Neutral() {
    static HeroServices neutral;
    return neutral;
}
