// The boot and loading screens' widget makers.
#include "game/world/BootWidgets.h"

#include "engine/core/Engine.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiOverlay.h"
#include "game/core/Modules.h"

using namespace engine;

// Builds simple screens from canvas widgets. Screen makes the root object, its canvas and a
// stretched backdrop; Line and Block then add texts and rectangles to that canvas, under a given
// parent. The makers return references to components that belong to the created objects, so a
// reference must not be used after its object is destroyed.
Canvas& BootWidgets::Screen(Engine& engine, const std::string& name, glm::vec4 backdrop) {
    UiOverlay::Install(engine);
    GameObject* root = engine.CreateObject(name);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->referenceSize = {Modules::KTCScenes.x, Modules::KTCScenes.y};
    // The backdrop is made first, ahead of any widget a caller adds; its zero size selects the
    // stretch branch of Block.
    Block(*canvas, nullptr, "Backdrop", {0, 0}, {0, 0}, backdrop);
    return *canvas;
}

Text& BootWidgets::Line(Canvas& canvas, GameObject* parent, const std::string& name, glm::vec2 position,
                        glm::vec2 size, float fontSize, FontRole role) {
    GameObject* object = canvas.CreateWidget(name, parent);
    object->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, size, position);
    auto* text = object->AddComponent<Text>();
    text->fontSize = fontSize;
    text->role = role;
    text->horizontal = TextAlign::Center;
    text->color = {1, 1, 1, 1};
    return *text;
}

Image& BootWidgets::Block(Canvas& canvas, GameObject* parent, const std::string& name, glm::vec2 position,
                          glm::vec2 size, glm::vec4 colour) {
    GameObject* object = canvas.CreateWidget(name, parent);
    auto* rect = object->GetComponent<RectTransform>();
    // One side at zero or below is enough to stretch both ways, and position is then ignored: a
    // size of 300 by 0 fills the parent.
    if (size.x <= 0 || size.y <= 0) rect->Stretch();
    else rect->Place({0.5f, 0.5f}, size, position);
    auto* image = object->AddComponent<Image>();
    image->color = colour;
    return *image;
}
