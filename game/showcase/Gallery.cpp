// The gallery page: a title, the language column, a row of controls, a scroll list, a 3D view and a popup.
#include "game/showcase/Gallery.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/SwipeArea.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiOverlay.h"
#include "engine/widgets/UiSystem.h"
#include "game/core/ContentPaths.h"
#include "game/core/Modules.h"

using namespace engine;

namespace {

// Every line is written in its own language; the names are those of the language list.
const char* const kSamples[FontLibrary::kLanguages] = {
    "English: Tap to play \xC2\xB7 <color=lime>HOVERBOARD</color>",
    "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9: \xD0\x9D\xD0\xB0\xD0\xB6\xD0\xBC\xD0\xB8\xD1\x82\xD0\xB5, \xD1\x87\xD1\x82\xD0\xBE\xD0\xB1\xD1\x8B \xD0\xB8\xD0\xB3\xD1\x80\xD0\xB0\xD1\x82\xD1\x8C",
    "Fran\xC3\xA7" "ais: Touchez pour jouer \xC2\xB7 <color=orange>cl\xC3\xA9s</color>",
    "Deutsche: Tippen zum Spielen \xC2\xB7 Schl\xC3\xBC" "ssel",
    "Espa\xC3\xB1ol: Toca para jugar \xC2\xB7 \xC2\xA1Vamos!",
    "Portugu\xC3\xAAs: Toque para jogar \xC2\xB7 <color=yellow>diamantes</color>",
    "\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x89: \xD8\xA7\xD9\x86\xD9\x82\xD8\xB1 \xD9\x84\xD9\x84\xD8\xB9\xD8\xA8",
    "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E: \xE3\x82\xBF\xE3\x83\x83\xE3\x83\x97\xE3\x81\x97\xE3\x81\xA6\xE3\x83\x97\xE3\x83\xAC\xE3\x82\xA4",
    "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4: \xED\x83\xAD\xED\x95\x98\xEC\x97\xAC \xED\x94\x8C\xEB\xA0\x88\xEC\x9D\xB4",
    "\xE4\xB8\xAD\xE6\x96\x87: \xE7\x82\xB9\xE5\x87\xBB\xE5\xBC\x80\xE5\xA7\x8B\xE6\xB8\xB8\xE6\x88\x8F",
    "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t: Ch\xE1\xBA\xA1m \xC4\x91\xE1\xBB\x83 ch\xC6\xA1i \xC2\xB7 <color=#00F4FFFF>kim c\xC6\xB0\xC6\xA1ng</color>",
};

}  // namespace

// An index outside the table falls back to the first entry, so -1 or 11 gives the English line
// instead of reading past the eleven samples.
const char* Gallery::SampleLine(int language) {
    return language >= 0 && language < FontLibrary::kLanguages ? kSamples[language] : kSamples[0];
}

// The steps share one root object and their order matters: AddControls puts the GalleryMotion on
// it, and AddListAndModel and AddPanel then look it up to hand over the model and the popup.
// Called earlier, they would find none and their samples would stay still. AddPanel's string
// becomes the result; the widgets made before it stay in place even when it reports an error.
std::string Gallery::Build(Engine& engine, const ContentPaths& content) {
    UiOverlay::Install(engine);
    GameObject* root = engine.CreateObject("Gallery");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->referenceSize = {Modules::KTCScenes.x, Modules::KTCScenes.y};

    GameObject* background = canvas->CreateWidget("Background");
    background->GetComponent<RectTransform>()->Stretch();
    background->AddComponent<Image>()->color = {0.11f, 0.14f, 0.24f, 1};
    // under everything: presses that miss every control become taps and swipes
    GameObject* swipeObject = canvas->CreateWidget("SwipeArea");
    swipeObject->GetComponent<RectTransform>()->Stretch();
    auto* swipe = swipeObject->AddComponent<SwipeArea>();

    GameObject* title = canvas->CreateWidget("Title");
    // The anchor and the pivot are both the middle of the top edge, so the offset is the gap from
    // the canvas top to the widget top: 8 units here, 50 for the status line, 76 for the language
    // column.
    title->GetComponent<RectTransform>()->Place({0.5f, 1}, {460, 44}, {0, -8}, {0.5f, 1});
    auto* titleText = title->AddComponent<Text>();
    titleText->text = "WIDGET GALLERY";
    titleText->role = FontRole::Title;
    titleText->fontSize = 30;
    titleText->horizontal = TextAlign::Center;
    titleText->color = {1, 0.85f, 0.3f, 1};

    GameObject* status = canvas->CreateWidget("Status");
    status->GetComponent<RectTransform>()->Place({0.5f, 1}, {460, 20}, {0, -50}, {0.5f, 1});
    auto* statusText = status->AddComponent<Text>();
    statusText->text = "Swipe anywhere, press the buttons, drag the slider and the list";
    statusText->fontSize = 13;
    statusText->horizontal = TextAlign::Center;
    statusText->color = {0.75f, 0.8f, 0.9f, 1};
    // The callbacks outlive this function, so they hold a handle and ask it for the text on each
    // call; once the text is gone they do nothing.
    Handle<Text> statusHandle(statusText);
    swipe->onSwipe = [statusHandle](SwipeDirection d) {
        // Indexed by the numeric value of the direction, so the names have to keep the order of
        // SwipeDirection's values.
        static const char* const kNames[] = {"left", "right", "up", "down"};
        if (Text* t = statusHandle.Get()) t->text = std::string("Swiped ") + kNames[int(d)];
    };
    swipe->onTap = [statusHandle](glm::vec2 p) {
        // The casts drop the fraction: a tap at 120.9, 45.2 reads "Tapped at 120, 45".
        if (Text* t = statusHandle.Get())
            t->text = "Tapped at " + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y));
    };

    AddLanguages(*canvas, root);
    AddControls(engine, *canvas, root);
    AddListAndModel(engine, *canvas, root);
    AddScratchCard(*canvas);
    return AddPanel(engine, *canvas, content.Clips().string());
}

void Gallery::AddLanguages(Canvas& canvas, GameObject*) {
    GameObject* column = canvas.CreateWidget("Languages");
    auto* rect = column->GetComponent<RectTransform>();
    // The height of 10 is a start value, since fitContent lets the group size the column to its
    // lines. Eleven lines of 26 and ten gaps of 2 make 306 before padding, which ends above the
    // dial, whose top is at 402.
    rect->Place({0.5f, 1}, {464, 10}, {0, -76}, {0.5f, 1});
    column->AddComponent<Image>()->color = {1, 1, 1, 0.06f};
    auto* group = column->AddComponent<LayoutGroup>();
    group->padding = {10, 10, 6, 6};
    group->spacing = 2;
    group->fitContent = true;
    for (int lang = 0; lang < FontLibrary::kLanguages; ++lang) {
        GameObject* line = canvas.CreateWidget(std::string("Line") + FontLibrary::LanguageCode(lang), column);
        line->GetComponent<RectTransform>()->preferredSize.y = 26;
        auto* text = line->AddComponent<Text>();
        text->text = kSamples[lang];
        // The loop index is the language number, the position in kSamples and, below, the test for
        // Arabic (6), so a change in the order of the languages has to reach all three.
        text->language = lang;
        text->role = FontRole::Body;
        text->fontSize = 18;
        // A line is 26 high, which leaves no room for a second row of text at size 18.
        text->wrap = false;
        // Arabic reads from the right
        text->horizontal = lang == 6 ? TextAlign::End : TextAlign::Start;
    }
}
