// SDL window, GL context, clock and event translation.
#include "engine/backend/SdlBackend.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include <malloc.h>

namespace engine {

namespace {

// Opens an SDL window with a GL context and stands between SDL and the engine's frame loop. Create
// either builds everything or returns null with a reason, and the destructor also copes with a
// half-built backend. Polled events go through Translate, which turns them into engine input with
// y counted from the bottom; fingers_ carries touch ids from one poll to the next. Frame lengths
// and pacing read the same counter as WallSeconds, and Present swaps the buffers before it sleeps.
Key MapKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_a: return Key::A;
        case SDLK_d: return Key::D;
        case SDLK_w: return Key::W;
        case SDLK_s: return Key::S;
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;  // the phone's back key
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_F12: return Key::F12;
        default: return Key::Unknown;
    }
}

// SDL counts y down from the top edge, the engine up from the bottom: at height 960 an SDL y of
// 100 becomes 860.
glm::vec2 FlipY(float x, float y, int height) { return {x, static_cast<float>(height) - y}; }

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlBackendConfig& config, std::string& error) {
    // software GL drivers build each frame's scene in fresh memory; keeping freed memory in the process
    // spares the page faults of handing it back and asking again every frame
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    // touches come as finger events of their own, not as a second, made-up mouse
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // These must be set before the window is created, since SDL picks the window's pixel format
    // from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    // From here on each early return destroys b, whose destructor frees whatever exists so far and
    // shuts SDL down. Plain new is used because the constructor is private, out of make_unique's
    // reach.
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(config.width, 1), std::max(config.height, 1),
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!b->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    b->context_ = SDL_GL_CreateContext(b->window_);
    if (!b->context_) {
        // where desktop GL is missing (phones, some embedded drivers) GL ES 3.0 runs the same shaders
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        // The major version stays 3 from the first attempt, so only the minor version and the
        // profile change for the second.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        b->context_ = SDL_GL_CreateContext(b->window_);
    }
    if (!b->context_) {
        error = std::string("cannot make a GL 3.3 core or GL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(b->window_, b->context_);
    // epoxy reports major times ten plus minor, so 3.3 reads as 33 and ES 3.0 as 30. It asks the
    // current context, hence the MakeCurrent call before it.
    if (epoxy_gl_version() < (epoxy_is_desktop_gl() ? 33 : 30)) {
        error = "the GL driver offers less than GL 3.3 or GL ES 3.0";
        return nullptr;
    }
    b->pacer_.SetTargetFps(config.targetFps);
    // The swap interval applies to the current context, so this must follow MakeCurrent.
    b->SetVsync(config.vsync);
    b->counterStart_ = SDL_GetPerformanceCounter();
    b->frequency_ = static_cast<double>(SDL_GetPerformanceFrequency());
    return b;
}

SdlBackend::~SdlBackend() {
    // The context goes before its window, and SDL_Quit comes last because both calls need SDL
    // still running.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool SdlBackend::SetVsync(bool on) {
    // Sync counts as on only if it was asked for and SDL accepted the interval. When turning it on
    // is refused, the pacer is told false and the caller gets false back.
    vsync_ = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0 && on;
    pacer_.SetVsync(vsync_);
    return vsync_ == on;
}

double SdlBackend::WallSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter() - counterStart_) / frequency_;
}

double SdlBackend::NextFrameSeconds() {
    const double now = WallSeconds();
    // lastFrame_ starts at -1, so the first call has nothing to measure from and reports 1/60 s.
    // Later calls return the time since the previous call, including any sleep in Present;
    // Engine::StepFrame caps long ones.
    const double seconds = lastFrame_ < 0 ? 1.0 / 60.0 : now - lastFrame_;
    lastFrame_ = now;
    return seconds;
}

glm::vec2 SdlBackend::ScreenSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlBackend::SetResolution(glm::ivec2 size) {
    if (size.x > 0 && size.y > 0) SDL_SetWindowSize(window_, size.x, size.y);
}

void SdlBackend::Present() {
    // The swap runs before the clock is read, so time spent waiting for the display is already in
    // what the pacer sees.
    SDL_GL_SwapWindow(window_);
    // the thread sleeps the rest of the frame away: the CPU stays free for the driver's threads and for others
    const double wait = pacer_.AfterSwap(WallSeconds());
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
    const glm::vec2 size = ScreenSize();
    SDL_Event e;
    while (SDL_PollEvent(&e))
        Translate(e, static_cast<int>(size.x), static_cast<int>(size.y), fingers_, out);
}

void SdlBackend::Translate(const SDL_Event& e, int width, int height, std::map<int64_t, int>& fingers,
                           std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_QUIT: out.push_back(InputEvent::Quit()); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) break;  // held keys count once
            const Key k = MapKey(e.key.keysym.sym);
            if (k == Key::Unknown) break;
            out.push_back(e.type == SDL_KEYDOWN ? InputEvent::KeyDown(k) : InputEvent::KeyUp(k));
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // A mouse event that SDL made up from a touch is dropped here, or the touch would
            // arrive twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            const glm::vec2 p = FlipY(static_cast<float>(e.button.x), static_cast<float>(e.button.y), height);
            out.push_back(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::PointerDown(p) : InputEvent::PointerUp(p));
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            out.push_back(InputEvent::PointerMove(
                FlipY(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), height)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // finger positions come from 0 to 1 across the window
            const glm::vec2 p = FlipY(e.tfinger.x * static_cast<float>(width), e.tfinger.y * static_cast<float>(height),
                                      height);
            const int64_t finger = static_cast<int64_t>(e.tfinger.fingerId);
            auto it = fingers.find(finger);
            if (it == fingers.end()) {
                if (e.type != SDL_FINGERDOWN) break;  // a finger we never saw land
                // the lowest id not held by another finger, so ids stay small
                int id = 1;
                while (std::any_of(fingers.begin(), fingers.end(), [id](const auto& f) { return f.second == id; })) ++id;
                // With ids 1 and 2 held, a third finger gets 3; if the finger with id 1 lifts
                // first, the next one to land gets 1 again.
                it = fingers.emplace(finger, id).first;
            }
            const int id = it->second;
            if (e.type == SDL_FINGERDOWN) out.push_back(InputEvent::PointerDown(p, id));
            else if (e.type == SDL_FINGERMOTION) out.push_back(InputEvent::PointerMove(p, id));
            else {
                out.push_back(InputEvent::PointerUp(p, id));
                fingers.erase(it);
            }
            break;
        }
        case SDL_WINDOWEVENT:
            // SIZE_CHANGED comes for resizes by the user and by SDL_SetWindowSize alike, whereas
            // SDL's RESIZED event skips the latter.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                out.push_back(InputEvent::Resize(e.window.data1, e.window.data2));
            break;
        default: break;
    }
}

}  // namespace engine
