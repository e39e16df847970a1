// The gallery's controls: buttons (click, hold, disabled look), a slider and the three kinds of fill.
#include "game/showcase/Gallery.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "game/showcase/GalleryMotion.h"
#include "game/ui/ButtonStatus.h"

using namespace engine;

namespace {

// The caption fills its parent up to a small inset and shrinks when the text is too long for it.
// It is no raycast target, so a press on the letters reaches the button underneath. The text is
// returned for callers that change it later.
Text* Label(Canvas& canvas, GameObject* parent, const std::string& s, float size, glm::vec4 color = glm::vec4(1.0f)) {
    GameObject* o = canvas.CreateWidget("Label", parent);
    o->GetComponent<RectTransform>()->Stretch(4, 2, 4, 2);
    auto* t = o->AddComponent<Text>();
    t->text = s;
    t->role = FontRole::Title;
    t->fontSize = size;
    t->horizontal = TextAlign::Center;
    t->color = color;
    t->shrinkToFit = true;
    t->raycastTarget = false;
    return t;
}

// Callers measure y downwards from the top of the canvas, while the offset from the top-left
// anchor counts upwards, hence the minus sign: {12, 410} is placed at {12, -410}.
GameObject* Box(Canvas& canvas, const char* name, glm::vec2 topLeft, glm::vec2 size, glm::vec4 color) {
    GameObject* o = canvas.CreateWidget(name);
    o->GetComponent<RectTransform>()->Place({0, 1}, size, {topLeft.x, -topLeft.y}, {0, 1});
    o->AddComponent<Image>()->color = color;
    return o;
}

// A round picture, so that a radial fill reads as a dial.
Handle<Texture> Disc(Engine& engine) {
    // Without a render world there is nowhere to keep a texture; the empty handle leaves the dial
    // images without a sprite.
    RenderWorld* world = RenderWorld::Find(engine);
    if (!world) return {};
    // The dial asks for the disc twice, for its backing and its sweep; the second call finds the
    // texture the first one stored under this name.
    if (Texture* known = world->assets().FindTexture("GalleryDisc")) return Handle<Texture>(known);
    const int size = 64;
    auto disc = std::make_unique<Texture>("GalleryDisc", size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The distance of the pixel's centre from a circle of radius 30.5 (32 - 1.5), negative
            // inside. The alpha 0.5 - d then fades over one pixel: 30 from the middle gives 1,
            // 30.5 gives 0.5 and 31 gives 0, so the rim looks smooth and stays clear of the
            // texture's border.
            const float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(size * 0.5f)) - (size * 0.5f - 1.5f);
            disc->SetPixel(x, y, {1, 1, 1, glm::clamp(0.5f - d, 0.0f, 1.0f)});
        }
    disc->repeat = false;
    // The asset store takes over ownership; the caller gets a handle to the stored texture.
    return Handle<Texture>(world->assets().AddTexture(std::move(disc)));
}

}  // namespace

void Gallery::AddControls(Engine& engine, Canvas& canvas, GameObject* root) {
    const float row = 410;  // from the top of the canvas
    // Added first, because the fills below register with it. Their position in the list sets their
    // phase: at time 0 the dial stands at about 0.14, the vertical bar at 0.60 and the timer bar
    // at 0.91, so they don't move in step.
    auto* motion = root->AddComponent<GalleryMotion>();

    GameObject* play = Box(canvas, "ButtonPlay", {12, row}, {110, 44}, {0.2f, 0.72f, 0.35f, 1});
    auto* playButton = play->AddComponent<Button>();
    Text* playText = Label(canvas, play, "PLAY", 20);

    GameObject* hold = Box(canvas, "ButtonHold", {130, row}, {110, 44}, {0.95f, 0.55f, 0.15f, 1});
    auto* holdButton = hold->AddComponent<Button>();
    Text* holdText = Label(canvas, hold, "HOLD", 20);
    Handle<Text> holdHandle(holdText);
    // Shows the held time with one decimal, 1.52 as "1.5 s", until onRelease puts the caption
    // back.
    holdButton->onHold = [holdHandle](float s) {
        char line[32];
        std::snprintf(line, sizeof line, "%.1f s", s);
        if (Text* t = holdHandle.Get()) t->text = line;
    };
    holdButton->onRelease = [holdHandle] {
        if (Text* t = holdHandle.Get()) t->text = "HOLD";
    };

    GameObject* buy = Box(canvas, "ButtonBuy", {248, row}, {110, 44}, {0.25f, 0.5f, 0.95f, 1});
    buy->AddComponent<Button>();
    auto* status = buy->AddComponent<ButtonStatus>();
    // The image, the text and the enabled colour are set before Disable, so that the first change
    // of state runs on a fully wired component.
    status->myBackground = Handle<Image>(buy->GetComponent<Image>());
    status->myText = Handle<Text>(Label(canvas, buy, "BUY", 20));
    status->enableColorBackground = {0.25f, 0.5f, 0.95f, 1};
    status->Disable();
    Handle<ButtonStatus> statusHandle(status);
    Handle<Text> playHandle(playText);
    // The count lives inside the callback, which is why the lambda is mutable. Odd clicks enable
    // BUY and even ones disable it: the first click shows "PLAY 1" with BUY enabled, the second
    // "PLAY 2" with BUY disabled again.
    playButton->onClick = [statusHandle, playHandle, count = 0]() mutable {
        ++count;
        // The cast makes both branches of the conditional void, as it needs matching types.
        if (ButtonStatus* s = statusHandle.Get()) (count % 2 ? static_cast<void>(s->Enable()) : s->Disable());
        if (Text* t = playHandle.Get()) t->text = "PLAY " + std::to_string(count);
    };

    // the radial fill of a cool-down dial
    GameObject* dial = Box(canvas, "Dial", {372, row - 8}, {60, 60}, {1, 1, 1, 1});
    // Replaces the opaque white from Box with a faint disc, so the part the sweep has not filled
    // still shows as a dial.
    dial->GetComponent<Image>()->color = {1, 1, 1, 0.12f};
    dial->GetComponent<Image>()->sprite = Disc(engine);
    GameObject* sweep = canvas.CreateWidget("Sweep", dial);
    sweep->GetComponent<RectTransform>()->Stretch();
    auto* dialImage = sweep->AddComponent<Image>();
    dialImage->sprite = Disc(engine);
    dialImage->color = {1, 0.85f, 0.2f, 1};
    dialImage->fillMethod = FillMethod::Radial;
    dialImage->fillOrigin = FillOrigin::Top;
    motion->fills.emplace_back(dialImage);

    GameObject* vertical = Box(canvas, "Vertical", {444, row - 8}, {24, 60}, {0.2f, 0.2f, 0.3f, 1});
    GameObject* verticalFill = canvas.CreateWidget("Fill", vertical);
    // The inset keeps a dark border of the box visible around the fill.
    verticalFill->GetComponent<RectTransform>()->Stretch(3, 3, 3, 3);
    auto* vImage = verticalFill->AddComponent<Image>();
    vImage->color = {0.4f, 0.9f, 1, 1};
    vImage->fillMethod = FillMethod::Vertical;
    motion->fills.emplace_back(vImage);

    // a timer bar, as the power-up panels show
    GameObject* bar = Box(canvas, "Bar", {12, row + 56}, {220, 16}, {0.2f, 0.2f, 0.3f, 1});
    GameObject* barFill = canvas.CreateWidget("Fill", bar);
    barFill->GetComponent<RectTransform>()->Stretch(2, 2, 2, 2);
    auto* hImage = barFill->AddComponent<Image>();
    hImage->color = {1, 0.35f, 0.45f, 1};
    hImage->fillMethod = FillMethod::Horizontal;
    motion->fills.emplace_back(hImage);

    // Two units lower than the timer bar but four thinner, so both have their middle at 474.
    GameObject* track = Box(canvas, "Slider", {248, row + 58}, {220, 12}, {0.3f, 0.3f, 0.42f, 1});
    auto* slider = track->AddComponent<Slider>();
    GameObject* fill = canvas.CreateWidget("Fill", track);
    fill->AddComponent<Image>()->color = {0.55f, 0.8f, 0.3f, 1};
    // Neither the fill nor the knob takes presses, so a drag that starts on them goes to the
    // track, which holds the Slider.
    fill->GetComponent<Image>()->raycastTarget = false;
    GameObject* knob = canvas.CreateWidget("Handle", track);
    knob->GetComponent<RectTransform>()->sizeDelta = {18, 10};
    knob->AddComponent<Image>()->raycastTarget = false;
    // Both parts are connected before SetValue, so that the starting value has a fill and a knob
    // to move.
    slider->fillRect = Handle<RectTransform>(fill->GetComponent<RectTransform>());
    slider->handleRect = Handle<RectTransform>(knob->GetComponent<RectTransform>());
    slider->SetValue(0.92f, false);
}
