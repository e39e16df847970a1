// A panel that takes the presses on it and does nothing with them, so they do not reach what lies behind (a
// dialog's card over its tap-outside backdrop).
#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/PointerHandler.h"

class PointerStop : public engine::ComponentOf<PointerStop>, public engine::PointerHandler {};
