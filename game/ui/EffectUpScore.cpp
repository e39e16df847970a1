// The count-up effect, one step per physics step, the label's look restored at the end.
#include "game/ui/EffectUpScore.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/widgets/Text.h"

namespace {

std::string Rounded(float value) {
    return std::to_string(static_cast<long long>(std::nearbyint(value)));
}

}  // namespace

void EffectUpScore::Start() {
    timeHalfEffect = timeEffect / 2;
    if (!remembered_) RememberLook();
}

void EffectUpScore::RememberLook() {
    if (engine::Text* text = myText.Get()) {
        oldColor = text->color;
        oldSize = text->fontSize;
        remembered_ = true;
    }
}

void EffectUpScore::StartEffect(float score) {
    // a start before the component's own keeps the look the label has now
    if (!remembered_) RememberLook();
    // a count of under two steps has no half to swell in: it takes one step each way
    const float half = static_cast<float>(std::max(timeHalfEffect, 1));
    scoreNew = score;
    stepScore = score / static_cast<float>(std::max(timeEffect, 1));
    stepColor = (colorEffect - oldColor) / half;
    stepSize = addSizeFont / half;
    scoreRun = 0;
    runTime = 0;
    runUp = true;
    mesEffect = true;
    color_ = oldColor;
    size_ = oldSize;
}

void EffectUpScore::FixedUpdate() {
    if (!mesEffect) return;
    engine::Text* text = myText.Get();
    scoreRun += stepScore;
    if (text) text->text = Rounded(scoreRun);
    const int32_t half = std::max(timeHalfEffect, 1);
    if (runTime < half) {
        ++runTime;
        StepLook();
    }
    if (runTime < half) return;
    if (runUp) {
        runUp = false;
        runTime = 0;
    } else {
        Finish();
    }
}

void EffectUpScore::StepLook() {
    const float direction = runUp ? 1.0f : -1.0f;
    color_ += direction * stepColor;
    size_ += direction * stepSize;
    if (engine::Text* text = myText.Get()) {
        text->color = color_;
        text->fontSize = std::nearbyint(size_);
    }
}

void EffectUpScore::Finish() {
    mesEffect = false;
    if (engine::Text* text = myText.Get()) {
        text->text = Rounded(scoreNew);
        text->color = oldColor;
        text->fontSize = oldSize;
    }
}
