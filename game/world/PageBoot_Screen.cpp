// The boot scene's screen: the title card, the notice with its "next" button, and the waiting layer.
#include "engine/core/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/world/BootWidgets.h"
#include "game/world/PageBoot.h"

// Builds the whole boot screen up front as three layers, splash, notice and waiting line, and puts
// the PageBoot that switches between them on the canvas object. All three layers start inactive:
// Start shows the splash, and AfterSplash replaces it with the notice or the waiting line. The
// body, button and waiting texts are left unset here because the language is not chosen until
// AfterSplash.
void PageBoot::BuildScreen(engine::Engine& engine, bool autoNext) {
    engine::Canvas& canvas = BootWidgets::Screen(engine, kSceneName, {0.10f, 0.16f, 0.30f, 1});
    auto* page = canvas.gameObject().AddComponent<PageBoot>();
    page->autoNext = autoNext;
    // the splash: a short title card on an opaque white surface, in place of a video
    page->showVideo = true;

    engine::Image& splash = BootWidgets::Block(canvas, nullptr, "ContentSplash", {0, 0}, {0, 0}, {1, 1, 1, 1});
    // A child of the splash, so it appears and goes with it. PageBoot::Update animates this card
    // and not the white surface behind it.
    engine::Image& card = BootWidgets::Block(canvas, &splash.gameObject(), "TitleCard", {0, 40}, {400, 180},
                                             {0.98f, 0.62f, 0.25f, 1});
    engine::Text& title =
        BootWidgets::Line(canvas, &card.gameObject(), "Title", {0, 10}, {380, 90}, 64, engine::FontRole::Title);
    title.text = "RUNNER";
    engine::Text& motto =
        BootWidgets::Line(canvas, &card.gameObject(), "Motto", {0, -56}, {380, 30}, 20, engine::FontRole::Body);
    motto.text = "run \xC2\xB7 jump \xC2\xB7 roll";
    splash.gameObject().SetActive(false);

    engine::Image& show = BootWidgets::Block(canvas, nullptr, "ContentShow", {0, 0}, {420, 420}, {0, 0, 0, 0.55f});
    engine::Text& content =
        BootWidgets::Line(canvas, &show.gameObject(), "TextContent", {0, 60}, {380, 260}, 20, engine::FontRole::Body);
    // Parented to the notice, so hiding the notice after a press takes the button away as well.
    engine::Image& next =
        BootWidgets::Block(canvas, &show.gameObject(), "ButNext", {0, -150}, {200, 60}, {0.3f, 0.75f, 0.35f, 1});
    auto* button = next.gameObject().AddComponent<engine::Button>();
    // The handle keeps a click from reaching a page that no longer exists.
    button->onClick = [handle = engine::Handle<PageBoot>(page)] {
        if (PageBoot* p = handle.Get()) p->NextButtonClick();
    };
    engine::Text& label =
        BootWidgets::Line(canvas, &next.gameObject(), "TextButNext", {0, 0}, {190, 50}, 26, engine::FontRole::Title);
    show.gameObject().SetActive(false);

    // The background has alpha 0, so only the waiting text is seen.
    engine::Image& load = BootWidgets::Block(canvas, nullptr, "ContentLoad", {0, -200}, {440, 60}, {0, 0, 0, 0});
    engine::Text& waiting =
        BootWidgets::Line(canvas, &load.gameObject(), "TextLoading", {0, 0}, {420, 40}, 22, engine::FontRole::Body);
    load.gameObject().SetActive(false);

    // These links are what Start, Update and AfterSplash work through; a layer left unlinked would
    // be skipped there without a message and stay inactive.
    page->contentSplash.Reset(&splash.gameObject());
    page->mySplashImage.Reset(&card);
    page->contentShow.Reset(&show.gameObject());
    page->contentLoad.Reset(&load.gameObject());
    page->textContent.Reset(&content);
    page->textButNext.Reset(&label);
    page->textLoading.Reset(&waiting);
}
