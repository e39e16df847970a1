// Ten minutes of game time on the real game scene with the bot playing run after run: nothing crashes or trips a
// sanitizer, the chunk pool neither grows nor loses instances, no instance shows twice in the window, and the
// process's resident memory settles after the first minute.
#include <gtest/gtest.h>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// the address sanitizer's own count of the bytes held allocated
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <vector>

#include "game/app/MainGameScene.h"
#include "game/core/Modules.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/TerrainController.h"
#include "game/world/TerrainInformation.h"
#include "tests/support/BuildContent.h"
#include "tests/support/GameFixture.h"

namespace {

// Resident memory of this process in bytes. Under the address sanitizer freed blocks wait in its quarantine and
// stay resident, so the bytes the program holds allocated are what is measured there.
long ResidentBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#endif
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Every chunk instance of the pool, shown or not.
size_t PoolInstances(const CreatePoolTerrains& pool) {
    std::vector<TerrainInformation*> chunks;
    pool.gameObject().GetComponentsInChildren<TerrainInformation>(chunks, true);
    return chunks.size();
}

}  // namespace

TEST(Soak, TenMinutesOfBotPlayKeepThePoolWholeAndTheMemorySteady) {
    gametest::HeadlessGame game({540.0f, 960.0f}, 11);
    gametest::PlayAtOnce();
    const MainGameScene::Parts parts = MainGameScene::Build(*game.engine, BuildContent(), true, false);
    ASSERT_TRUE(parts.refused.empty()) << parts.refused;
    const size_t poolSize = PoolInstances(*parts.pool);
    ASSERT_GT(poolSize, 0u);

    constexpr int kFramesPerMinute = 60 * 60;
    long afterFirstMinute = 0;
    for (int minute = 1; minute <= 10; ++minute) {
        for (int frame = 0; frame < kFramesPerMinute; ++frame) {
            game.engine->StepFrame();
            // no chunk in the window twice
            const auto& window = parts.stream->listShowTerrain;
            std::set<const void*> seen;
            for (const auto& chunk : window) ASSERT_TRUE(seen.insert(chunk.Get()).second) << "minute " << minute;
        }
        ASSERT_EQ(PoolInstances(*parts.pool), poolSize) << "minute " << minute;
        if (minute == 1) afterFirstMinute = ResidentBytes();
    }
    EXPECT_GE(MainGameScene::Runs(), 2) << "the bot played only one run in ten minutes";
    const long growth = ResidentBytes() - afterFirstMinute;
    EXPECT_LT(growth, 5L << 20) << "resident memory grew " << growth / 1024 << " KB after the first minute";
}
