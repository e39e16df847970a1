// The leaderboards the game server answers: the weekly boards and the four all-time rank tiers.
#pragma once

enum class BoardKind {
    weekWorld,     // the week's best players, maxListRank of them
    weekTopThree,  // the week's first three
    weekCountry,   // the week's best of the player's country
    dogecoin,      // the best coin-mode scores
    legendary,     // all-time tiers, best first, by their score bounds
    diamond,
    gold,
    silver,
};
