// A label's backing that grows with the number of characters of its text, the text keeping its margin inside it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class RectTransform;
class Text;
}

class AutoScaleUILabel : public engine::ComponentOf<AutoScaleUILabel> {
public:
    // Reference units: the width of an empty label and what each character adds.
    float widthStart = 100;
    float widthPerUnit = 7;
    engine::Handle<engine::RectTransform> background;
    engine::Handle<engine::Text> myText;
    // How much wider the backing is than the text, taken when the component starts.
    float deltaWidth = 0;

    void Start() override;
    void Update() override;

    void RemapReferences(const engine::ReferenceMap& map) override {
        map.Remap(background);
        map.Remap(myText);
    }

private:
    engine::RectTransform* TextRect() const;
};
