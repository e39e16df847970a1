// SDL events become the engine's input events: keys, mouse and touch in bottom-left pixels, resize, quit.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/backend/SdlBackend.h"

using engine::InputEvent;
using engine::Key;
using engine::SdlBackend;

namespace {

// Builds SDL events by hand and runs them through the backend's translation, with no window
// needed. The window size is fixed at 540 by 960, which is what the expected pixel positions rest
// on. The finger map belongs to the caller and carries touch ids from one event, and one call, to
// the next. One SDL event adds at most one engine event in these cases, and ignored events add
// none, so the tests check the output count before reading entries.
std::vector<InputEvent> Translate(const std::vector<SDL_Event>& events, std::map<int64_t, int>& fingers) {
    std::vector<InputEvent> out;
    for (const SDL_Event& e : events) SdlBackend::Translate(e, 540, 960, fingers, out);
    return out;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// x and y are fractions of the window from 0 to 1, counted from the top left as SDL reports
// touches.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(SdlEvents, KeysMapToGameKeysOnceEachAndOthersAreDropped) {
    struct Case { SDL_Keycode code; Key key; };
    // The arrow keys and their letter twins stay separate engine keys, while the back key of a
    // phone shares Escape.
    const Case cases[] = {{SDLK_LEFT, Key::Left}, {SDLK_a, Key::A},   {SDLK_RIGHT, Key::Right}, {SDLK_d, Key::D},
                          {SDLK_UP, Key::Up},     {SDLK_w, Key::W},   {SDLK_DOWN, Key::Down},   {SDLK_s, Key::S},
                          {SDLK_SPACE, Key::Space}, {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
                          {SDLK_F12, Key::F12}};
    std::map<int64_t, int> fingers;
    for (const Case& c : cases) {
        // Press, repeat and release go in; only the press and the release may come out.
        auto out = Translate({KeyEvent(SDL_KEYDOWN, c.code), KeyEvent(SDL_KEYDOWN, c.code, true),
                              KeyEvent(SDL_KEYUP, c.code)},
                             fingers);
        ASSERT_EQ(out.size(), 2u) << "a held key's repeats are not new presses";
        EXPECT_EQ(out[0].type, InputEvent::Type::KeyDown);
        EXPECT_EQ(out[0].key, c.key);
        EXPECT_EQ(out[1].type, InputEvent::Type::KeyUp);
    }
    // A key outside the table yields no event at all, not one with an unknown key.
    EXPECT_TRUE(Translate({KeyEvent(SDL_KEYDOWN, SDLK_q)}, fingers).empty());
}

TEST(SdlEvents, MouseAndTouchBecomePointersWithOriginBottomLeft) {
    std::map<int64_t, int> fingers;
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 900;
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 120;
    move.motion.y = 10;
    SDL_Event synthetic = down;
    synthetic.button.which = SDL_TOUCH_MOUSEID;  // a touch already reported as a finger
    auto out = Translate({down, move, synthetic}, fingers);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].type, InputEvent::Type::PointerDown);
    // y is flipped against the window height: 960 - 900 = 60 here, and 960 - 10 = 950 for the
    // move.
    EXPECT_EQ(out[0].position, glm::vec2(100, 60));
    // The mouse holds id 0, which is why fingers count from 1.
    EXPECT_EQ(out[0].pointerId, 0);
    EXPECT_EQ(out[1].position, glm::vec2(120, 950));

    // two fingers get small ids from 1; a lifted finger's id is free again; unseen fingers are ignored
    out = Translate({Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f),
                     Finger(SDL_FINGERMOTION, 9001, 0.5f, 0.5f), Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f),
                     Finger(SDL_FINGERMOTION, 5, 0.2f, 0.2f), Finger(SDL_FINGERDOWN, 12, 0.9f, 0.9f)},
                    fingers);
    // Six events give five, since finger 5 moves without ever having gone down.
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0].pointerId, 1);
    // 0.5 * 540 = 270 across, and (1 - 0.25) * 960 = 720 up from the bottom.
    EXPECT_EQ(out[0].position, glm::vec2(270, 720));
    EXPECT_EQ(out[1].pointerId, 2);
    EXPECT_EQ(out[2].type, InputEvent::Type::PointerMove);
    EXPECT_EQ(out[3].type, InputEvent::Type::PointerUp);
    EXPECT_EQ(out[3].pointerId, 1);
    // Finger 12 takes id 1, freed when 9001 lifted, while finger 77 still holds 2.
    EXPECT_EQ(out[4].pointerId, 1);
}

TEST(SdlEvents, ResizeAndQuit) {
    std::map<int64_t, int> fingers;
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 600;
    resize.window.data2 = 800;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    auto out = Translate({resize, quit}, fingers);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].type, InputEvent::Type::Resize);
    // For a resize, position carries the new width and height, so no flip is applied.
    EXPECT_EQ(out[0].position, glm::vec2(600, 800));
    EXPECT_EQ(out[1].type, InputEvent::Type::Quit);
}

}  // namespace
