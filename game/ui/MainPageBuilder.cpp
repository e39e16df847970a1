// The main page's assembly from its layouts.
#include "game/ui/MainPageBuilder.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiOverlay.h"
#include "game/core/ContentPaths.h"
#include "game/core/GameTexts.h"
#include "game/core/Modules.h"
#include "game/ui/CheckActiveMain.h"
#include "game/ui/DialogStack.h"
#include "game/ui/GameDialog.h"
#include "game/ui/MainGameRun.h"
#include "game/ui/MessageBuyKeys.h"
#include "game/ui/MessageSaveMe.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/UiLayout.h"

namespace {

// Gives null when the root is null, when no descendant has the name, or when that object has no T.
// Build stores such a null in its handle as it is; the page and the save-me offer test Get()
// before they write, so a text that a layout leaves out is simply not filled.
template <class T>
T* Find(engine::GameObject* root, const char* name) {
    engine::GameObject* object = root ? root->FindDescendant(name) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

engine::GameObject* FindObject(engine::GameObject* root, const char* name) {
    return root ? root->FindDescendant(name) : nullptr;
}

// Both canvases take their reference size from Modules::KTCScenes, so page and dialog layouts are
// measured in the same units. Build gives the dialogs the higher sort order, 10 against the page's
// 0.
engine::Canvas* MakeCanvas(engine::Engine& engine, engine::GameObject& parent, const char* name, int sortOrder) {
    auto* canvas = engine.CreateObject(name, &parent)->AddComponent<engine::Canvas>();
    canvas->referenceSize = {Modules::KTCScenes.x, Modules::KTCScenes.y};
    canvas->sortOrder = sortOrder;
    return canvas;
}

// The components the buttons reach, filled in once the layouts that carry them are built.
struct Bound {
    engine::Handle<MessageSaveMe> saveMe;
    engine::Handle<MessageBuyKeys> buyKeys;
};

}  // namespace

std::string MainPageBuilder::Build(engine::Engine& engine, const ContentPaths& content, engine::GameObject& mainRoot,
                                   engine::GameObject& playLayer, PageMainGame& page, MainGameRun& run,
                                   Parts& out) {
    std::string error;
    // The texts and clips are loaded before any object is made, so a refusal here leaves the main
    // root untouched.
    if (!GameTexts::LoadFile(content.PageTexts(), error)) return error;
    engine::AnimatorLibrary animators;
    if (!animators.LoadFile(content.Clips().string(), error)) return error;
    engine::UiOverlay::Install(engine);

    auto* stack = mainRoot.AddComponent<DialogStack>();
    // Other code finds the stack by its GameDialogs role, as PageMainGame::ShowRateBox does to
    // learn whether a dialog is showing.
    engine.roles().Provide<GameDialogs>(*stack, stack);
    out.dialogs = stack;

    // The layouts need the handlers while they are built, but the dialog components are added only
    // afterwards. The lambdas therefore share this object and look into it at the moment of the
    // tap. The shared pointer keeps it alive after Build returns, and a tap before its handles are
    // set finds null and does nothing.
    auto bound = std::make_shared<Bound>();
    engine::Handle<PageMainGame> pageRef(&page);
    engine::Handle<MainGameRun> runRef(&run);
    UiLayout::Handlers handlers = {
        {"ClickPlayGame", [pageRef] { if (PageMainGame* p = pageRef.Get()) p->ClickPlayGame(); }},
        {"PanelOutsideClick", [bound] { if (MessageSaveMe* m = bound->saveMe.Get()) m->PanelOutsideClick(); }},
        {"ButtonSaveMeClick", [bound] { if (MessageSaveMe* m = bound->saveMe.Get()) m->ButtonSaveMeClick(); }},
        {"ButtonSaveMeAdsClick", [bound] { if (MessageSaveMe* m = bound->saveMe.Get()) m->ButtonSaveMeAdsClick(); }},
        {"ButtonApply", [bound] { if (MessageBuyKeys* m = bound->buyKeys.Get()) m->ButtonApply(); }},
        {"ButtonCancel", [bound] { if (MessageBuyKeys* m = bound->buyKeys.Get()) m->ButtonCancel(); }},
        {"CloseBonusFirst", [runRef] { if (MainGameRun* r = runRef.Get()) r->CloseBonusFirst(); }},
    };

    engine::Canvas* pageCanvas = MakeCanvas(engine, mainRoot, "PageCanvas", 0);
    engine::Canvas* dialogCanvas = MakeCanvas(engine, mainRoot, "DialogCanvas", 10);
    const UiLayout::Context onPage{engine, *pageCanvas, animators, handlers};
    const UiLayout::Context onDialogs{engine, *dialogCanvas, animators, handlers};
    engine::GameObject* menu = UiLayout::Build(onPage, content.Layout("main_menu"), nullptr, error);
    // The play layer comes from the caller, so this only passes the menu's success on. Each dialog
    // is built only when the step before it gave a root, which keeps the first refusal in error:
    // if dialog_save_me fails, buyKeys and bonusFirst stay null and the save-me reason is
    // returned.
    engine::GameObject* play = menu ? &playLayer : nullptr;
    // the HUD shows in a run only
    playLayer.SetActive(false);
    engine::GameObject* saveMe =
        play ? UiLayout::Build(onDialogs, content.Layout("dialog_save_me"), nullptr, error) : nullptr;
    engine::GameObject* buyKeys =
        saveMe ? UiLayout::Build(onDialogs, content.Layout("dialog_buy_keys"), nullptr, error) : nullptr;
    engine::GameObject* bonusFirst =
        buyKeys ? UiLayout::Build(onDialogs, content.Layout("dialog_bonus_first"), nullptr, error) : nullptr;
    // A null here stands for a failure anywhere in the chain. Past this line menu, saveMe and
    // buyKeys are non-null too, and the code below dereferences them without a test. On this
    // return out.dialogs is already set, while out.saveMe and out.buyKeys are not.
    if (!bonusFirst) return error;

    // the menu layer, and the end of its slide that starts the intro
    page.containUIMenu = menu;
    page.containUIPlay = play;
    page.textTotalCoins = Find<engine::Text>(menu, "TextTotalCoins");
    page.textBestScore = Find<engine::Text>(menu, "TextBestScore");
    // Two handles share one widget here and in the next line, so what ResetGame writes through
    // textTotalKeys also shows in textKey.
    page.textKey = page.textTotalKeys = Find<engine::Text>(menu, "TextKey");
    page.textSkis = page.textTotalSkis = Find<engine::Text>(menu, "TextSkis");
    page.parentKey = FindObject(menu, "ParentKey");
    page.parentSkis = FindObject(menu, "ParentSkis");
    page.panelIconMe = FindObject(menu, "PanelIconMe");
    page.myAvatar = FindObject(menu, "MyAvatar");
    page.myFlag = FindObject(menu, "MyFlag");
    page.myBadge = FindObject(menu, "MyBadge");
    page.run = &run;
    // the idle jump's height over time: up 1.4 units and back down in 0.6 s
    page.curveJump = engine::AnimationCurve();
    page.curveJump.AddKey(0.0f, 0.0f);
    page.curveJump.AddKey(0.3f, 1.4f);
    page.curveJump.AddKey(0.6f, 0.0f);
    page.curveJump.SmoothTangents();
    // A menu without an animator needs no event: ClickPlayGame then calls StartMainGame itself.
    if (auto* slide = menu->GetComponent<engine::Animator>())
        slide->onEvent = [pageRef](const std::string& name) {
            if (name == "StartMainGame")
                if (PageMainGame* p = pageRef.Get()) p->StartMainGame();
        };

    // the dialogs: each root opens and closes through its animator
    for (engine::GameObject* root : {saveMe, buyKeys, bonusFirst}) root->AddComponent<GameDialog>();
    auto* offer = saveMe->AddComponent<MessageSaveMe>();
    offer->iconCooldown = Find<engine::Image>(saveMe, "IconCooldown");
    offer->textKey = Find<engine::Text>(saveMe, "TextKey");
    offer->totalTextKey = Find<engine::Text>(saveMe, "TextTotalKey");
    offer->textSaveMe = Find<engine::Text>(saveMe, "TextSaveMe");
    offer->textSaveMeAds = Find<engine::Text>(saveMe, "TextSaveMeAds");
    offer->textNoVideo = Find<engine::Text>(saveMe, "TextNoVideo");
    offer->run = &run;
    auto* keys = buyKeys->AddComponent<MessageBuyKeys>();
    keys->run = &run;
    keys->page = &page;
    offer->buyKeys = keys;
    // These two texts sit in the keys dialog but are held by the page, because MessageBuyKeys has
    // the page write them each time it opens.
    page.textNeedKeys = Find<engine::Text>(buyKeys, "TextNeedKeys");
    page.textTotalKeySave = Find<engine::Text>(buyKeys, "TextTotalKeySave");
    // The other two dialogs set onBack whenever they open; this one has no component of its own to
    // do so, so it is set once here.
    bonusFirst->GetComponent<GameDialog>()->onBack = [runRef] {
        if (MainGameRun* r = runRef.Get()) r->CloseBonusFirst();
    };
    bound->saveMe = offer;
    bound->buyKeys = keys;
    out.saveMe = offer;
    out.buyKeys = keys;

    Modules::mesSaveMeBox = saveMe;
    Modules::mesNotEnoughKey = buyKeys;
    Modules::bonusFirstBox = bonusFirst;
    run.page = &page;
    run.saveMe = offer;
    // the 3D track is drawn only under the main page
    mainRoot.AddComponent<CheckActiveMain>();
    return {};
}
