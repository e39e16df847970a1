// Builds the run HUD's widgets on the 480 x 800 reference screen and registers them in the global record.
#include "game/ui/RunHudView.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/render/TextureBuilder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/SwipeArea.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiOverlay.h"
#include "game/core/Modules.h"
#include "game/ui/ButtonItemBuy.h"
#include "game/ui/HudController.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/PanelShowUseItem.h"
#include "game/ui/RunEffectPanel.h"
#include "game/ui/SetValueDD.h"

using engine::GameObject;

namespace {

// Lays out the run HUD in code and publishes its handles. Build creates the canvas, then passes
// one Builder to the functions below, which place widgets under the root or under an inactive
// Templates object. Handles end up in two places: the global Modules record and the fields of the
// HudController on the root. Order matters in Build: the swipe area comes first so that it lies
// lowest, and the controller and the Templates object must exist before the functions that fill
// them.
constexpr glm::vec4 kBacking{0.05f, 0.07f, 0.14f, 0.55f};
constexpr glm::vec4 kGold{1.0f, 0.82f, 0.2f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Shared by the build functions for the length of one Build call. It refers to the engine and
// canvas without owning them, while the animator library is its own and must be loaded before the
// first Animate.
struct Builder {
    engine::Engine& engine;
    engine::Canvas& canvas;
    engine::AnimatorLibrary animators;

    // Positions are offsets between the anchor point and the widget's pivot, with y growing
    // upwards. Giving both the same corner turns the position into an inset: ScoreBox, 236 x 50 at
    // {-10, -10} from {1, 1}, covers x 234 to 470 and y 740 to 790 of the 480 x 800 screen.
    GameObject* Widget(const std::string& name, GameObject* parent, glm::vec2 anchor, glm::vec2 size,
                       glm::vec2 position, glm::vec2 pivot) {
        GameObject* made = canvas.CreateWidget(name, parent);
        made->GetComponent<engine::RectTransform>()->Place(anchor, size, position, pivot);
        return made;
    }
    // Looks only: HUD pictures never take the pointer from the swipe area beneath them.
    engine::Image* Picture(GameObject* object, glm::vec4 color) {
        auto* image = object->AddComponent<engine::Image>();
        image->color = color;
        image->raycastTarget = false;
        return image;
    }
    engine::Text* Label(GameObject* object, const std::string& text, float size, glm::vec4 color,
                        engine::TextAlign align, engine::FontRole role = engine::FontRole::Title) {
        auto* label = object->AddComponent<engine::Text>();
        label->text = text;
        label->fontSize = size;
        label->color = color;
        label->horizontal = align;
        label->role = role;
        // With wrapping off and shrinking on, a text that grows too wide stays on one line and
        // gets smaller instead of spilling out of its box.
        label->wrap = false;
        label->shrinkToFit = true;
        label->raycastTarget = false;
        return label;
    }
    // Adds an Animator only when the library knows the controller, so code that needs the
    // component afterwards has to test for it, as BuildAvatarEffect does.
    void Animate(GameObject* object, const char* controller) {
        if (auto found = animators.Find(controller)) object->AddComponent<engine::Animator>()->SetController(found);
    }
};

void BuildScore(Builder& b, GameObject* root) {
    GameObject* box = b.Widget("ScoreBox", root, {1, 1}, {236, 50}, {-10, -10}, {1, 1});
    b.Picture(box, kBacking);
    GameObject* score = b.Widget("TextScorePlay", box, {1, 0.5f}, {190, 46}, {-10, 0}, {1, 0.5f});
    b.Label(score, HudController::ScoreText(0), 40, kWhite, engine::TextAlign::End);
    Modules::textScorePlay = score;
    GameObject* times = b.Widget("TextXPointPlay", box, {0, 0.5f}, {44, 40}, {6, 0}, {0, 0.5f});
    b.Label(times, "x1", 24, kGold, engine::TextAlign::Start);
    Modules::textXPointPlay = times;

    // The score box reaches 10 + 50 = 60 units down from the top, so an offset of 66 leaves a gap
    // of 6 between the two boxes.
    GameObject* coins = b.Widget("CoinBox", root, {1, 1}, {160, 40}, {-10, -66}, {1, 1});
    b.Picture(coins, kBacking);
    GameObject* icon = b.Widget("CoinIcon", coins, {1, 0.5f}, {30, 30}, {-6, 0}, {1, 0.5f});
    b.Picture(icon, kGold);
    // Insets are counted from the right edge: the icon takes 6 to 36, the count 42 to 154, which
    // fits the box's width of 160.
    GameObject* count = b.Widget("TextCoinPlay", coins, {1, 0.5f}, {112, 36}, {-42, 0}, {1, 0.5f});
    b.Label(count, "0", 30, kGold, engine::TextAlign::End);
    Modules::textCoinPlay = count;
}

// Sized for the 50-unit boxes: centred vertically, the 40-unit square keeps 5 units free above,
// below and to its left. It ends at x 45, which is why the labels beside it start at 52.
GameObject* Portrait(Builder& b, GameObject* parent, glm::vec4 color) {
    GameObject* avatar = b.Widget("Avatar", parent, {0, 0.5f}, {40, 40}, {5, 0}, {0, 0.5f});
    b.Picture(avatar, color);
    return avatar;
}

void BuildRivals(Builder& b, GameObject* root) {
    // the week's world leader and the distance to them
    GameObject* world = b.Widget("WorldBox", root, {0, 1}, {176, 50}, {10, -10}, {0, 1});
    b.Picture(world, kBacking);
    Portrait(b, world, kGold);
    GameObject* label = b.Widget("Top", world, {0, 1}, {120, 18}, {52, -3}, {0, 1});
    b.Label(label, "WORLD TOP", 14, kGold, engine::TextAlign::Start);
    GameObject* distance = b.Widget("TextWorldScore", world, {0, 0}, {120, 28}, {52, 3}, {0, 0});
    b.Label(distance, "0", 24, kWhite, engine::TextAlign::Start);
    Modules::textWorldScore = distance;

    // the next rival to overtake
    GameObject* rival = b.Widget("PanelHighScoreNow", root, {0, 1}, {176, 50}, {10, -66}, {0, 1});
    b.Picture(rival, kBacking);
    Portrait(b, rival, {0.45f, 0.75f, 1.0f, 1.0f});
    GameObject* name = b.Widget("TextHighScore", rival, {0, 1}, {120, 18}, {52, -3}, {0, 1});
    b.Label(name, "BEST", 14, {0.6f, 0.85f, 1.0f, 1.0f}, engine::TextAlign::Start);
    GameObject* gap = b.Widget("Distance", rival, {0, 0}, {120, 28}, {52, 3}, {0, 0});
    b.Label(gap, "0", 24, kWhite, engine::TextAlign::Start);
    Modules::panelHighScoreNow = rival;
    // The handle and the widget names cross here: textHighScore refers to the widget named
    // "Distance", while the widget named "TextHighScore" holds the fixed "BEST" caption. Looking
    // the label up by name would reach the wrong one.
    Modules::textHighScore = gap;
}

GameObject* BuildAvatarEffect(Builder& b, GameObject* templates) {
    GameObject* effect = b.Widget("EffectAvatar", templates, {0.5f, 0.5f}, {200, 64}, {0, 0}, {0.5f, 0.5f});
    b.Picture(effect, {0.1f, 0.6f, 0.25f, 0.85f});
    Portrait(b, effect, kWhite);
    GameObject* name = b.Widget("TextHighScore", effect, {0, 0.5f}, {140, 40}, {52, 0}, {0, 0.5f});
    b.Label(name, "", 22, kWhite, engine::TextAlign::Start);
    b.Animate(effect, "EffectPanel");
    // Animate may have added nothing, for example when the clips file could not be read, hence the
    // test before the trigger is set.
    if (auto* animator = effect->GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
    return effect;
}

GameObject* BuildItemButton(Builder& b, GameObject* templates) {
    GameObject* button = b.Widget("PanelShowBuyItems", templates, {0, 0}, {104, 104}, {0, 0}, {0, 0});
    auto* face = b.Picture(button, {0.16f, 0.32f, 0.7f, 0.9f});
    // Picture switches pointer hits off, but the button's face has to receive them or the press
    // would go to the swipe area below.
    face->raycastTarget = true;
    auto* press = button->AddComponent<engine::Button>();
    press->target = engine::Handle<engine::Graphic>(face);
    GameObject* icon = b.Widget("Icon", button, {0.5f, 0.5f}, {56, 56}, {0, 8}, {0.5f, 0.5f});
    b.Picture(icon, kGold);
    GameObject* number = b.Widget("Number", button, {0.5f, 0}, {92, 30}, {0, 4}, {0.5f, 0});
    b.Label(number, "0", 24, kWhite, engine::TextAlign::End);
    // The shade has the full 104 x 104 size of the button and is created after the icon and
    // number, so it covers both. It takes no pointer hits itself. The bar is its child, so hiding
    // the shade hides the bar too.
    GameObject* lock = b.Widget("IconLock", button, {0.5f, 0.5f}, {104, 104}, {0, 0}, {0.5f, 0.5f});
    b.Picture(lock, {0.0f, 0.0f, 0.0f, 0.55f});
    GameObject* bar = b.Widget("Bar", lock, {0.5f, 0.5f}, {40, 34}, {0, 8}, {0.5f, 0.5f});
    b.Picture(bar, {0.85f, 0.85f, 0.9f, 1.0f});
    button->AddComponent<ButtonItemBuy>();
    b.Animate(button, "PanelItemBuy");
    return button;
}

// Called once for each side; only the name differs. The position is left at zero because the panel
// is a template.
GameObject* BuildTimerPanel(Builder& b, GameObject* templates, const char* name) {
    GameObject* panel = b.Widget(name, templates, {0, 1}, {150, 46}, {0, 0}, {0, 1});
    b.Picture(panel, kBacking);
    GameObject* icon = b.Widget("Icon", panel, {0, 0.5f}, {36, 36}, {5, 0}, {0, 0.5f});
    b.Picture(icon, {0.95f, 0.45f, 0.2f, 1.0f});
    GameObject* back = b.Widget("RunTimeBack", panel, {0, 0.5f}, {98, 14}, {46, -6}, {0, 0.5f});
    b.Picture(back, {1, 1, 1, 0.2f});
    // Shares the exact rect of RunTimeBack and lies over it, so lowering the fill amount uncovers
    // the pale strip behind.
    GameObject* bar = b.Widget("RunTime", panel, {0, 0.5f}, {98, 14}, {46, -6}, {0, 0.5f});
    auto* fill = b.Picture(bar, {0.35f, 0.95f, 0.45f, 1.0f});
    fill->fillMethod = engine::FillMethod::Horizontal;
    // Measured from the panel's middle, the number spans 1 to 21 and the bar -13 to 1, so the two
    // meet without overlapping inside the 46-unit height.
    GameObject* number = b.Widget("Number", panel, {0, 0.5f}, {98, 20}, {46, 11}, {0, 0.5f});
    b.Label(number, "", 16, kWhite, engine::TextAlign::Start);
    panel->AddComponent<PanelShowUseItem>();
    b.Animate(panel, "PanelItem");
    return panel;
}

// Builds the booster meter hidden and hands the frame and meter to the controller. The order in
// which the meter's three children are created is part of the contract, since they are told apart
// by index.
void BuildMeter(Builder& b, GameObject* root, HudController& hud) {
    GameObject* frame = b.Widget("FrameScorebooster", root, {1, 0}, {128, 128}, {-10, 150}, {1, 0});
    // darker than the other boxes: it sits low, over the chaser
    b.Picture(frame, {kBacking.r, kBacking.g, kBacking.b, 0.85f});
    GameObject* meter = b.Widget("BackgroundMeter", frame, {0.5f, 0.5f}, {120, 120}, {0, 0}, {0.5f, 0.5f});
    // child 0 the lit segments, child 1 their glow, child 2 the arrow
    GameObject* lit = b.Widget("Segments", meter, {0, 0}, {120, 16}, {0, 4}, {0, 0});
    GameObject* glow = b.Widget("Glow", meter, {0, 0}, {120, 16}, {0, 4}, {0, 0});
    for (int i = 0; i < HudController::kMeterSegments; ++i) {
        // Each segment is 14 wide with 2.5 between neighbours: index 3 starts at 53.5. The
        // 120-unit row has room for seven, the last spanning 103 to 117, so a larger
        // kMeterSegments needs a new step.
        const float x = 4.0f + static_cast<float>(i) * 16.5f;
        // Less green at each step turns the colour from yellow towards red: 0.9 at index 0, 0.6 at
        // index 3.
        const float green = 0.9f - 0.1f * static_cast<float>(i);
        GameObject* s = b.Widget("Segment" + std::to_string(i), lit, {0, 0}, {14, 14}, {x, 0}, {0, 0});
        b.Picture(s, {1.0f, green, 0.15f, 1.0f});
        // Lit and Glow have the same rect, so equal x lines each glow up with its segment, and y
        // 16 puts it 2 units above the segment's top. Equal indexes in the two rows belong
        // together.
        GameObject* g = b.Widget("Glow" + std::to_string(i), glow, {0, 0}, {14, 5}, {x, 16}, {0, 0});
        b.Picture(g, {1.0f, green, 0.15f, 0.5f});
        s->SetActive(false);
        g->SetActive(false);
    }
    GameObject* arrow = b.Widget("Arrow", meter, {0.5f, 0.5f}, {84, 84}, {0, 10}, {0.5f, 0.5f});
    auto* sweep = b.Picture(arrow, {1.0f, 0.6f, 0.15f, 0.85f});
    sweep->fillMethod = engine::FillMethod::Radial;
    sweep->fillOrigin = engine::FillOrigin::Top;
    // A fill of zero shows nothing of the sweep until a value is set.
    sweep->fillAmount = 0;
    GameObject* caption = b.Widget("Caption", frame, {0.5f, 1}, {120, 20}, {0, -2}, {0.5f, 1});
    b.Label(caption, "BOOST", 16, kGold, engine::TextAlign::Center);
    hud.backgroundMeter = meter;
    hud.frameScorebooster = frame;
    // The meter is a child of the frame and both are switched off separately, so activating the
    // frame alone leaves the meter hidden.
    meter->SetActive(false);
    frame->SetActive(false);
}

GameObject* BuildGainEffect(Builder& b, GameObject* templates) {
    GameObject* effect = b.Widget("MesDiamondIncrease", templates, {0.5f, 0.5f}, {220, 60}, {0, 0}, {0.5f, 0.5f});
    GameObject* text = b.Widget("Text", effect, {0.5f, 0.5f}, {220, 60}, {0, 0}, {0.5f, 0.5f});
    auto* label = b.Label(text, "+0", 48, kGold, engine::TextAlign::Center);
    // Ties the amount to the label, so SetValue can replace the "+0". Its sign defaults to minus,
    // so a gain must pass false: SetValue(200, false) writes "+200".
    effect->AddComponent<SetValueDD>()->textValue = engine::Handle<engine::Text>(label);
    b.Animate(effect, "EffectPanel");
    // each copy opens itself and is gone after its time
    effect->AddComponent<RunEffectPanel>();
    return effect;
}

}  // namespace

RunHudView::Parts RunHudView::Build(engine::Engine& engine, GameObject* parent, PageMainGame* page,
                                    const std::string& clipsFile) {
    engine::UiOverlay::Install(engine);
    Parts parts;
    parts.root = engine.CreateObject(kRootName, parent);
    parts.canvas = parts.root->AddComponent<engine::Canvas>();
    // All sizes and offsets used by the build functions are in these reference units, not in
    // screen pixels.
    parts.canvas->referenceSize = {Modules::KTCScenes.x, Modules::KTCScenes.y};
    // above the menu page (0), beneath the dialogs (10) that open over a run
    parts.canvas->sortOrder = 5;
    Builder b{engine, *parts.canvas, {}};
    std::string error;
    // A failed load does not stop the build. Animate skips each controller it cannot find, and the
    // widgets are still made.
    if (!b.animators.LoadFile(clipsFile, error)) engine.log().Info("run HUD: " + error + "; panels do not animate");

    // under everything, so that the buttons take their own presses
    GameObject* swipe = parts.canvas->CreateWidget("SwipeArea");
    swipe->GetComponent<engine::RectTransform>()->Stretch();
    auto* area = swipe->AddComponent<engine::SwipeArea>();
    // Without a page the swipe area is still built, but nothing is connected to it here.
    if (page) page->ListenTo(*area, *parts.canvas);

    parts.hud = parts.root->AddComponent<HudController>();
    GameObject* templates = parts.canvas->CreateWidget("Templates");
    // Switching the parent off keeps every template beneath it out of sight and out of play,
    // without touching each template's own active flag.
    templates->SetActive(false);

    BuildScore(b, parts.root);
    BuildRivals(b, parts.root);
    GameObject* effects = b.Widget("ContainEffectAvatar", parts.root, {0.5f, 1}, {10, 10}, {0, -170}, {0.5f, 1});
    parts.hud->containEffectAvatar = effects;
    parts.hud->effectAvatar = BuildAvatarEffect(b, templates);
    parts.hud->panelShowBuyItems = BuildItemButton(b, templates);
    // As wide as one item button; its height of 230 holds two of them, 208 units, with 22 left
    // over.
    parts.hud->containButtonBuy = b.Widget("ContainButtonBuy", parts.root, {0, 0}, {104, 230}, {10, 150}, {0, 0});
    // The rival panel ends 66 + 50 = 116 units from the top, so this starts 10 below it. It spans
    // the full reference width, leaving room for a column at either side.
    parts.hud->containMesItems = b.Widget("ContainMesItems", parts.root, {0, 1}, {480, 10}, {0, -126}, {0, 1});
    Modules::containButtonBuy = parts.hud->containButtonBuy;
    Modules::containMesItems = parts.hud->containMesItems;
    Modules::panelShowEatItemsLeft = BuildTimerPanel(b, templates, "PanelShowEatItemsLeft");
    Modules::panelShowEatItemsRight = BuildTimerPanel(b, templates, "PanelShowEatItemsRight");
    BuildMeter(b, parts.root, *parts.hud);
    GameObject* boom = parts.canvas->CreateWidget("ContainMesBoom");
    boom->GetComponent<engine::RectTransform>()->Stretch();
    Modules::containMesBoom = boom;
    // Unlike the other handles, which each Build overwrites, an effect already registered is kept.
    if (!Modules::mesDiamondIncrease) Modules::mesDiamondIncrease = BuildGainEffect(b, templates);
    return parts;
}
