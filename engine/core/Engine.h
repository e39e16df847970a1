// The engine instance: object tree, clock, timers, routines, random source, log, input, systems and the frame loop.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/EventChannel.h"
#include "engine/core/Input.h"
#include "engine/core/InputTape.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RoleRegistry.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Time.h"
#include "engine/core/TimerQueue.h"

namespace engine {

struct EngineConfig {
    uint64_t seed = 0;
    // Bullet-style clamp: at most this many physics steps in one frame, so a slow frame cannot spiral.
    int maxStepsPerFrame = 8;
    // A frame longer than this counts as this long.
    float maxFrameSeconds = 0.25f;
};

class Engine {
public:
    Engine(std::unique_ptr<Backend> backend, EngineConfig config = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    SceneTree& tree() { return tree_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    TimerQueue& timers() { return timers_; }
    RoutineScheduler& routines() { return routines_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    Input& input() { return input_; }
    Backend& backend() { return *backend_; }
    const EngineConfig& config() const { return config_; }
    // The roles the program's parts play for one another, and their fire-and-forget notices.
    RoleRegistry& roles() { return roles_; }
    EventChannel& events() { return eventChannel_; }

    // Shorthands for the object tree.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr) {
        return tree_.CreateObject(std::move(name), parent);
    }
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr) {
        return tree_.Clone(original, parent);
    }
    void Destroy(GameObject* object) { tree_.Destroy(object); }
    void Destroy(GameObject* object, float delaySeconds);
    void Destroy(Component* component) { tree_.Destroy(component); }
    void DontDestroyOnLoad(GameObject* object) { tree_.MarkPersistent(object); }

    // Systems are called in the order they were added.
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        systems_.push_back(std::move(s));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Scenes by name: a builder fills the tree; loading happens at the end of the current frame.
    void RegisterScene(const std::string& name, std::function<void(Engine&)> build);
    bool LoadScene(const std::string& name);
    const std::string& activeScene() const { return activeScene_; }

    // One frame of the backend's length, or of the given length.
    void StepFrame();
    void StepFrame(double frameSeconds);
    void StepFrames(int count) {
        for (int i = 0; i < count; ++i) StepFrame();
    }
    int lastFixedSteps() const { return lastFixedSteps_; }

    // Events the program makes itself (a bot at the keys), delivered with the next frame's input as if from the
    // backend, so that they are recorded and read like a player's.
    void QueueInput(const InputEvent& event) { queuedInput_.push_back(event); }
    // Every frame's length and input are written to the tape as well.
    void RecordInput(InputTapeWriter* tape) { recorder_ = tape; }
    // Frames take their length and input from the tape instead of the backend (the window's own quit still
    // counts); when the tape has run out the engine quits without another frame.
    void ReplayInput(InputTape* tape) { player_ = tape; }
    bool tapeEnded() const { return tapeEnded_; }

    void Quit() { quit_ = true; }
    bool quitRequested() const { return quit_ || input_.quitRequested(); }

private:
    void RunScheduledDestroys();
    void ApplySceneLoad();

    std::unique_ptr<Backend> backend_;
    EngineConfig config_;
    Time time_;
    Log log_;
    Random random_;
    Input input_;
    RoleRegistry roles_{log_};
    EventChannel eventChannel_;
    TimerQueue timers_{time_};
    RoutineScheduler routines_{time_};
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    SceneTree tree_{*this};
    std::vector<InputEvent> events_;
    std::vector<InputEvent> queuedInput_;
    InputTapeWriter* recorder_ = nullptr;
    InputTape* player_ = nullptr;
    bool tapeEnded_ = false;
    struct DelayedDestroy {
        Handle<GameObject> object;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::map<std::string, std::function<void(Engine&)>> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    double accumulator_ = 0;
    int lastFixedSteps_ = 0;
    bool quit_ = false;
};

}  // namespace engine
