// Data files are found from the program's folder upward, before the working folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/ContentLocator.h"

namespace {

namespace fs = std::filesystem;

TEST(ContentLocator, FindsSourceFilesAboveTheBuildAndSaysWhenThereAreNone) {
    // test programs live in <build>/tests, inside the source tree
    const fs::path clips = engine::ContentLocator::Find("content/clips.json");
    ASSERT_FALSE(clips.empty());
    EXPECT_TRUE(fs::equivalent(clips, fs::path(RUNNER_SOURCE_DIR) / "content" / "clips.json"));
    EXPECT_TRUE(engine::ContentLocator::Find("content/no-such-file.json").empty());
}

}  // namespace
