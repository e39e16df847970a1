// Avatar downloads against a loopback server: the lower-left 128 x 128 corner is shown, a picture for a board
// rebuilt meanwhile is dropped, and what is no picture within the caps keeps the placeholder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/Image.h"
#include "game/online/PictureDownload.h"
#include "tests/game/online/OnlineTestGame.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

using onlinetest::OnlineGame;

// Receives the encoded PNG bytes from stb_image_write, with context being the address of the
// string that RedCornerPng passes in. It appends by explicit size, so zero bytes inside the PNG
// are kept and output handed over in several pieces would stay in order.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

// A PNG that is red in its lower-left 128 x 128 corner and blue everywhere else.
std::string RedCornerPng(int width, int height) {
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (int row = 0; row < height; ++row) {
        // For a height of 300, row 299 has fromBottom 0 and row 172 has 127, so both can be red,
        // while row 171 has 128 and is blue throughout.
        const int fromBottom = height - 1 - row;  // PNG rows are written top first
        for (int x = 0; x < width; ++x) {
            // A picture smaller than 128 in a direction lies wholly inside the corner in that
            // direction, so the 40 x 30 case is red all over.
            const bool corner = x < 128 && fromBottom < 128;
            uint8_t* p = &rgb[(static_cast<size_t>(row) * width + x) * 3];
            p[0] = corner ? 255 : 0;
            p[1] = 0;
            p[2] = corner ? 0 : 255;
        }
    }
    std::string png;
    // The last argument is the byte distance between rows. It has to match the packed layout
    // filled above, three bytes a pixel with no padding.
    stbi_write_png_to_func(&Append, &png, width, height, 3, rgb.data(), width * 3);
    return png;
}

// Leaves some slack for the conversion to float and tells red from blue only, since green is zero
// in both. A texture without pixels would pass, so the caller checks the size separately.
bool AllRed(const engine::Texture& t) {
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const glm::vec4 c = t.GetPixel(x, y);
            if (c.r < 0.9f || c.b > 0.1f) return false;
        }
    return true;
}

TEST(AvatarPictures, TheLowerLeftCornerIsShownAndKeptAtItsRow) {
    struct Case {
        int width, height;
        int shownWidth, shownHeight;
    };
    // The first two cases cut one direction only: 256 x 64 becomes 128 x 64, and 64 x 256 becomes
    // 64 x 128. The third cuts both, and the last is under the limit and must keep its size rather
    // than be scaled up.
    const Case cases[] = {{256, 64, 128, 64}, {64, 256, 64, 128}, {300, 300, 128, 128}, {40, 30, 40, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        OnlineGame g;
        g.server.Reply("/avatar.png", RedCornerPng(c.width, c.height));
        BoardPictures pictures;
        // Three rows with a ticket for the middle one, so that a picture stored at the wrong row
        // would show up at row 0 or never arrive at row 1.
        pictures.Rebuild(3);
        auto* image = g.engine().CreateObject("Avatar")->AddComponent<engine::Image>();
        g.page->StartRoutine(g.online->LoadBoardPicture(g.server.Url("/avatar.png"), pictures.TicketFor(1), image));
        // This has to be an assertion that ends the test, because the next line dereferences the
        // picture.
        ASSERT_TRUE(g.StepUntil([&] { return pictures.At(1) != nullptr; }));
        const engine::Texture& shown = *pictures.At(1);
        EXPECT_EQ(shown.width(), c.shownWidth);
        EXPECT_EQ(shown.height(), c.shownHeight);
        EXPECT_TRUE(AllRed(shown));
        // Compares addresses: the image must show the very texture that the board's pictures hold,
        // not a second one.
        EXPECT_EQ(image->sprite.Get(), &shown);
        EXPECT_EQ(pictures.At(0), nullptr);
    }
}

TEST(AvatarPictures, APictureForARebuiltBoardIsDropped) {
    OnlineGame g;
    g.server.ReplyWhenReleased("/avatar.png", RedCornerPng(64, 64));
    BoardPictures pictures;
    pictures.Rebuild(2);
    auto* image = g.engine().CreateObject("Avatar")->AddComponent<engine::Image>();
    g.page->StartRoutine(g.online->LoadBoardPicture(g.server.Url("/avatar.png"), pictures.TicketFor(0), image));
    // Gives the request time to reach the server, so that the board is rebuilt while the download
    // is under way.
    g.StepSeconds(0.2);
    // The new board has the same two rows, so row 0 exists again. The late picture must be dropped
    // because its ticket belongs to the earlier board, not because its row is gone.
    pictures.Rebuild(2);
    g.server.Release();
    g.StepSeconds(1);
    // Shows that the picture really was requested; otherwise the empty row below would prove
    // nothing.
    EXPECT_EQ(g.server.ReceivedAt("/avatar.png").size(), 1u);
    EXPECT_EQ(pictures.At(0), nullptr);
    EXPECT_EQ(image->sprite.Get(), nullptr);
}

TEST(AvatarPictures, WhatIsNoPictureWithinTheCapsKeepsThePlaceholder) {
    struct Case {
        const char* name;
        std::string body;
        int status;
        const char* address;  // "" for the served picture
    };
    // Each case breaks one condition. The wide picture is one pixel over the cap and only two rows
    // high, and the 404 and the missing address come with a good PNG, so only the status or the
    // address can be the reason for refusal.
    const Case cases[] = {
        {"wider than the cap", RedCornerPng(PictureDownload::kLimits.maxWidth + 1, 2), 200, ""},
        {"more bytes than the cap", std::string(PictureDownload::kMaxBytes + 1, 'x'), 200, ""},
        {"not a picture", "null", 200, ""},
        {"not found", RedCornerPng(64, 64), 404, ""},
        {"no address", RedCornerPng(64, 64), 200, "Null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnlineGame g;
        g.server.Reply("/avatar.png", c.body, c.status);
        const std::string address = *c.address ? c.address : g.server.Url("/avatar.png");
        bool arrived = false;
        g.page->StartRoutine(
            g.online->LoadImageTop(address, [&](std::unique_ptr<engine::Texture>) { arrived = true; }));
        g.StepSeconds(1);
        EXPECT_FALSE(arrived);
        // A refused body is still fetched exactly once, with no second try, while the address
        // "Null" must not lead to a request at all.
        EXPECT_EQ(g.server.ReceivedAt("/avatar.png").size(), *c.address ? 0u : 1u);
    }
}

}  // namespace
