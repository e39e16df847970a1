// The download cache: a kept copy reads back whole, a name that could leave the folder is refused, and clearing
// forgets every copy.
#include <gtest/gtest.h>

#include "engine/platform/DownloadCache.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

TEST(DownloadCache, KeepsCopiesByNameUntilCleared) {
    TempFolder tmp;
    engine::DownloadCache cache(tmp / "downloads");
    EXPECT_FALSE(cache.Has("terrainsdata"));
    ASSERT_EQ(cache.Write("terrainsdata", "v1"), "");
    ASSERT_EQ(cache.Write("terrainsdata", "v2"), "");
    ASSERT_EQ(cache.Write("other.pack", "x"), "");
    std::string text, error;
    ASSERT_TRUE(cache.Read("terrainsdata", 16, text, error)) << error;
    EXPECT_EQ(text, "v2");
    // a copy over the reader's cap is not read
    EXPECT_FALSE(cache.Read("terrainsdata", 1, text, error));
    cache.Clear();
    EXPECT_FALSE(cache.Has("terrainsdata"));
    EXPECT_FALSE(cache.Has("other.pack"));
    EXPECT_FALSE(cache.Read("terrainsdata", 16, text, error));
    EXPECT_NE(error, "");
}

TEST(DownloadCache, RefusesNamesThatAreNotPlainFileNames) {
    TempFolder tmp;
    engine::DownloadCache cache(tmp / "downloads");
    for (const char* name : {"", "../escape", "a/b", ".hidden", "..", "name with space"}) {
        EXPECT_NE(cache.Write(name, "x"), "") << name;
        EXPECT_FALSE(cache.Has(name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(tmp / "escape"));
}

}  // namespace
