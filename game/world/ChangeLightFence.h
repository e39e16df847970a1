// A three-colour signal light on one material slot: red, then green after a drawn delay, then yellow (when it has
// one) or red, and from yellow back to red.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/NotCopied.h"

class ChangeLightFence : public engine::ComponentOf<ChangeLightFence> {
public:
    static const engine::FieldTable<ChangeLightFence>& Fields();

    enum class Light { red, green, yellow };

    int32_t indexMat = 0;
    // Seconds each light lasts, drawn between x and y.
    glm::vec2 timeChange{5, 10};
    bool lightYellow = false;
    Light light = Light::red;

    // Its fields are set after it is added: it starts blinking at Start, and again each time it is shown.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // Moves to the next light and schedules the one after it.
    void NextLight();

private:
    engine::NotCopied<bool> started_;
    void ShowLight();
    void ScheduleNext();
};
