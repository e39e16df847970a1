// A service the frame loop calls at fixed points (physics, audio, rendering, HTTP).
#pragma once

namespace engine {

class Engine;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // After input, before the physics steps.
    virtual void OnFrameBegin(Engine&) {}
    // One physics step of the given seconds, after every FixedUpdate; events are delivered here too.
    virtual void OnFixedStep(Engine&, float) {}
    // After LateUpdate.
    virtual void OnRender(Engine&) {}
    // After destroyed objects are freed.
    virtual void OnFrameEnd(Engine&) {}
};

}  // namespace engine
