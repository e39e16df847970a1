// The width is the one the canvas laid the rect out at this frame.
#include "game/ui/AutoHideText.h"

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"

void AutoHideText::Update() {
    auto* rect = GetComponent<engine::RectTransform>();
    auto* text = GetComponent<engine::Text>();
    if (rect && text) text->SetEnabled(rect->size().x >= minWidth);
}
