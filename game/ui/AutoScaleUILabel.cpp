// Widths are the rects' own sizes (sizeDelta); heights stay as they are.
#include "game/ui/AutoScaleUILabel.h"

#include <cstddef>
#include <string>

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"

namespace {

// Characters, not bytes: a letter of a non-Latin language is one character of the label.
size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

}  // namespace

engine::RectTransform* AutoScaleUILabel::TextRect() const {
    engine::Text* text = myText.Get();
    return text ? text->GetComponent<engine::RectTransform>() : nullptr;
}

void AutoScaleUILabel::Start() {
    engine::RectTransform* back = background.Get();
    engine::RectTransform* front = TextRect();
    if (back && front) deltaWidth = back->sizeDelta.x - front->sizeDelta.x;
}

void AutoScaleUILabel::Update() {
    engine::RectTransform* back = background.Get();
    engine::RectTransform* front = TextRect();
    if (!back || !front) return;
    back->sizeDelta.x = widthStart + static_cast<float>(CharacterCount(myText->text)) * widthPerUnit;
    front->sizeDelta.x = back->sizeDelta.x - deltaWidth;
}
