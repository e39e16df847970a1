// The kinds of pickups and markers a chunk carries on its trigger volumes.
#pragma once

#include <cstdint>

// Values are stored in chunk templates, so their order never changes.
enum class TypeItems : int32_t {
    coin = 0,
    key = 1,
    sneaker = 2,
    magnet = 3,
    jetpack = 4,
    trampoline = 5,
    xpoint = 6,
    hoverboard = 7,
    scoreBooster = 8,
    headStart = 9,
    mysteryBox = 10,
    hoverbike = 11,  // the cable ride
    balloon = 12,
    missions = 13,
    challenge = 14,
    nextGate = 15,
    roadBonus = 16,
    boxBonus = 17,
    startTunner = 18,
    endTunner = 19,
    jetball = 20,
    doubleCoin = 21,
    boomTNT = 22,
    trap = 23,
    spinWheel = 24,
    chestTemple = 25,
    waterRamp = 26,
    playAudio = 27,  // only plays its sound
    blueArrow = 28,
    secretBox = 29,
    startBridge = 30,
    endBridge = 31,
    endBag = 32,
};
