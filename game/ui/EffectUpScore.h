// A total that counts up on its label while the label swells and turns to the effect colour, then shrinks back.
#pragma once

#include <cstdint>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class EffectUpScore : public engine::ComponentOf<EffectUpScore> {
public:
    // Physics steps of the count; the swell takes the first half and the shrink the second.
    int32_t timeEffect = 10;
    int32_t timeHalfEffect = 5;
    glm::vec4 colorEffect{1.0f, 1.0f, 0.0f, 1.0f};
    float addSizeFont = 5;
    engine::Handle<engine::Text> myText;

    bool mesEffect = false;
    glm::vec4 oldColor{1.0f};
    float oldSize = 0;
    float stepScore = 0;
    glm::vec4 stepColor{0.0f};
    float stepSize = 0;
    bool runUp = false;
    float scoreNew = 0;
    float scoreRun = 0;
    int32_t runTime = 0;

    void Start() override;
    // Counts the label up from 0 to score over timeEffect steps.
    void StartEffect(float score);
    void FixedUpdate() override;

    void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(myText); }

private:
    // The label's own colour and size, which the effect returns to.
    void RememberLook();
    void StepLook();
    void Finish();

    bool remembered_ = false;
    glm::vec4 color_{1.0f};
    float size_ = 0;
};
