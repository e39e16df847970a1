// The pools the world draws on while a run plays: the sky coins and items of a flight with their
// HighItemsController on poolOthers, the pickup effects (coin sparkle, eat-coin, eat-item, boom) and the speed lines.
#pragma once

namespace engine {
class Engine;
class GameObject;
}

class HighItemsController;
class TerrainController;

class PickupPools {
public:
    PickupPools() = delete;

    // Sizes: the most that can be in use at once.
    static constexpr int kSkyCoins = 24;     // a line of coins 5 apart over the 50 units ahead, with spares
    static constexpr int kCoinSparkles = 8;  // coins revealed within a few frames of one another
    static constexpr int kEatCoins = 8;      // a row of coins taken in half a second
    static constexpr int kEatItems = 3;
    static constexpr int kBooms = 2;

    // Builds poolOthers (registered in Modules) with its HighItemsController laying sky items on stream's chunks.
    static HighItemsController& Build(engine::Engine& engine, TerrainController* stream);
    // The speed lines behind a flying hero (Modules::parSpeedFly), a child of the hero.
    static engine::GameObject& BuildSpeedLines(engine::Engine& engine, engine::GameObject& hero);
};
