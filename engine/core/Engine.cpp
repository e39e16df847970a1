// The frame loop.
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

Engine::Engine(std::unique_ptr<Backend> backend, EngineConfig config)
    : backend_(std::move(backend)), config_(config), random_(config.seed) {
    input_.SetScreenSize(backend_->ScreenSize());
}

Engine::~Engine() {
    // objects go first: their OnDestroy may still reach systems, timers and routines
    tree_.DestroyNonPersistent();
    while (!tree_.roots().empty()) tree_.Destroy(tree_.roots().back().get());
    tree_.FreeDestroyed();
}

void Engine::Destroy(GameObject* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds <= 0) {
        tree_.Destroy(object);
        return;
    }
    delayedDestroys_.push_back({Handle<GameObject>(object), time_.time + delaySeconds});
}

void Engine::RegisterScene(const std::string& name, std::function<void(Engine&)> build) {
    scenes_[name] = std::move(build);
}

bool Engine::LoadScene(const std::string& name) {
    if (!scenes_.count(name)) {
        log_.Info("scene \"" + name + "\" is not registered; known scenes are set with RegisterScene");
        return false;
    }
    pendingScene_ = name;
    return true;
}

void Engine::StepFrame() { StepFrame(backend_->NextFrameSeconds()); }

// One frame, in this order:
//   1. input events from the backend;
//   2. physics steps, while the accumulated game time allows (at most maxStepsPerFrame):
//      FixedUpdate of every active component, then one physics step of 0.02 s with its
//      contact and trigger events (the systems' OnFixedStep);
//   3. Update of every active component;
//   4. due timers, then resumed routines;
//   5. LateUpdate of every active component, lower late orders first;
//   6. render (the systems' OnRender);
//   7. objects destroyed during the frame are freed, a requested scene is loaded.
// Pending Start calls run before each of the steps, so a component starts before its first step. Each step walks
// its own list of running components (SceneTree::Walk): hidden objects cost nothing.
void Engine::StepFrame(double frameSeconds) {
    // 1. input, first: a replayed frame also takes its length from the tape
    events_.clear();
    backend_->PollEvents(events_);
    if (player_) {
        const bool windowClosed = std::any_of(events_.begin(), events_.end(),
                                              [](const InputEvent& e) { return e.type == InputEvent::Type::Quit; });
        events_.clear();
        if (!player_->Next(frameSeconds, events_)) {
            tapeEnded_ = true;
            quit_ = true;
            return;
        }
        if (windowClosed) events_.push_back(InputEvent::Quit());
    } else {
        events_.insert(events_.end(), queuedInput_.begin(), queuedInput_.end());
    }
    queuedInput_.clear();
    if (recorder_) recorder_->Frame(time_.frameCount, frameSeconds, events_);

    const float unscaled = static_cast<float>(std::clamp(frameSeconds, 0.0, double(config_.maxFrameSeconds)));
    time_.unscaledDeltaTime = unscaled;
    time_.deltaTime = unscaled * time_.timeScale;
    time_.unscaledTime += unscaled;
    time_.time += time_.deltaTime;

    input_.BeginFrame(events_);
    for (auto& s : systems_) s->OnFrameBegin(*this);
    tree_.RunPendingStarts();

    // 2. physics steps
    accumulator_ += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    int steps = 0;
    time_.inFixedStep = true;
    while (accumulator_ >= step && steps < config_.maxStepsPerFrame) {
        accumulator_ -= step;
        time_.fixedTime += step;
        ++time_.fixedStepCount;
        tree_.Walk(FramePhase::Fixed, [](Component& c) { c.FixedUpdate(); });
        for (auto& s : systems_) s->OnFixedStep(*this, time_.fixedDeltaTime);
        tree_.RunPendingStarts();
        ++steps;
    }
    if (steps == config_.maxStepsPerFrame) accumulator_ = std::min(accumulator_, step);
    time_.inFixedStep = false;
    lastFixedSteps_ = steps;

    // 3. frame step
    tree_.RunPendingStarts();
    tree_.Walk(FramePhase::Update, [](Component& c) { c.Update(); });

    // 4. timers and routines
    RunScheduledDestroys();
    timers_.RunDue();
    routines_.ResumeDue();

    // 5. late step
    tree_.RunPendingStarts();
    tree_.Walk(FramePhase::Late, [](Component& c) { c.LateUpdate(); });

    // 6. render
    for (auto& s : systems_) s->OnRender(*this);
    backend_->Present();

    // 7. end of frame
    tree_.FreeDestroyed();
    ApplySceneLoad();
    for (auto& s : systems_) s->OnFrameEnd(*this);
    ++time_.frameCount;
}

void Engine::RunScheduledDestroys() {
    if (delayedDestroys_.empty()) return;
    std::vector<GameObject*> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        if (!d.object) return true;
        if (d.at > time_.time) return false;
        due.push_back(d.object.Get());
        return true;
    });
    for (GameObject* o : due) tree_.Destroy(o);
}

void Engine::ApplySceneLoad() {
    if (pendingScene_.empty()) return;
    std::string name;
    name.swap(pendingScene_);
    tree_.DestroyNonPersistent();
    tree_.FreeDestroyed();
    activeScene_ = name;
    scenes_[name](*this);
}

}  // namespace engine
