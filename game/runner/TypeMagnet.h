// The three coin pulls, strongest first.
#pragma once

#include <cstdint>

enum class TypeMagnet : int32_t { magnet = 0, sneaker = 1, hoverboard = 2 };
