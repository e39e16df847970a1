// The gallery's scroll list, its 3D view and its popup panel.
#include "game/showcase/Gallery.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ModelView.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScratchSurface.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "game/core/GameLayers.h"
#include "game/showcase/GalleryMotion.h"

using namespace engine;

// Builds the two halves side by side with their tops at 500 and a height of 200, which leaves 8
// units above the scratch card at 708. The turning of the model depends on AddControls having put
// a GalleryMotion on root.
void Gallery::AddListAndModel(Engine& engine, Canvas& canvas, GameObject* root) {
    const float top = 500;  // from the top of the canvas
    GameObject* view = canvas.CreateWidget("ScrollList");
    view->GetComponent<RectTransform>()->Place({0, 1}, {220, 200}, {12, -top}, {0, 1});
    view->AddComponent<Image>()->color = {0, 0, 0, 0.3f};
    // Cuts the rows off at the edge of the view; the content is much taller than the 200 units
    // shown.
    view->AddComponent<Mask>();
    auto* scroll = view->AddComponent<ScrollView>();
    GameObject* content = canvas.CreateWidget("Content", view);
    auto* c = content->GetComponent<RectTransform>();
    // The anchors span the whole top edge, so with a zero sizeDelta the content is as wide as the
    // view. The pivot at the top makes it grow downwards as the group adds height, which keeps the
    // first row at the top.
    c->anchorMin = {0, 1};
    c->anchorMax = {1, 1};
    c->pivot = {0.5f, 1};
    c->sizeDelta = {0, 0};
    auto* group = content->AddComponent<LayoutGroup>();
    group->padding = {6, 6, 6, 6};
    group->spacing = 4;
    // The height follows the rows: eleven of 34 and one of 60 make 434, and eleven gaps of 4 bring
    // it to 478 before padding, well over twice the view, so there is something to scroll.
    group->fitContent = true;
    scroll->content = Handle<RectTransform>(c);
    for (int i = 0; i < 12; ++i) {
        GameObject* row = canvas.CreateWidget("Row", content);
        // The second row is taller to show that the group stacks rows of unequal height. It has a
        // text of its own, so the numbering runs "List row 1", the tall row, "List row 3".
        row->GetComponent<RectTransform>()->preferredSize.y = i == 1 ? 60 : 34;
        row->AddComponent<Image>()->color = i % 2 ? glm::vec4(0.3f, 0.36f, 0.6f, 1) : glm::vec4(0.36f, 0.44f, 0.7f, 1);
        row->AddComponent<Button>();
        GameObject* label = canvas.CreateWidget("Label", row);
        label->GetComponent<RectTransform>()->Stretch(8, 0, 8, 0);
        auto* t = label->AddComponent<Text>();
        t->text = i == 1 ? "A taller row:\n<color=yellow>two lines</color>" : "List row " + std::to_string(i + 1);
        t->fontSize = 15;
        // Lets a press on the text through to the row's button.
        t->raycastTarget = false;
    }

    // the hero preview of the collection pages: a camera of its own draws into the widget's rect
    GameObject* frame = canvas.CreateWidget("ModelFrame");
    frame->GetComponent<RectTransform>()->Place({1, 1}, {220, 200}, {-12, -top}, {1, 1});
    frame->AddComponent<Image>()->color = {0.9f, 0.95f, 1, 0.15f};
    frame->AddComponent<Mask>();
    GameObject* viewport = canvas.CreateWidget("Model", frame);
    viewport->GetComponent<RectTransform>()->Stretch(6, 6, 6, 6);
    auto* modelView = viewport->AddComponent<ModelView>();

    // Without a render world the frame stays empty: the view gets no camera and the motion no
    // model.
    RenderWorld* world = RenderWorld::Find(engine);
    if (world) {
        // far below anything else, and only this camera draws it
        const glm::vec3 at(0, -200, 0);
        // The mesh and the material are looked up by name first, so building the gallery again in
        // the same world reuses them instead of adding a second copy.
        Mesh* box = world->assets().FindMesh("GalleryBox");
        if (!box) box = world->assets().AddMesh("GalleryBox", MeshBuilder::Box());
        Material* paint = world->assets().FindMaterial("GalleryPaint");
        if (!paint) {
            paint = world->assets().AddMaterial("GalleryPaint");
            paint->SetColor({0.95f, 0.45f, 0.25f, 1});
        }
        // The model, the light and the camera are children of root, so they go when the gallery
        // goes. Their places are set in world space after that, independent of where the canvas
        // stands.
        GameObject* model = engine.CreateObject("GalleryModel", root);
        model->transform().SetPosition(at);
        auto* renderer = model->AddComponent<MeshRenderer>();
        renderer->SetMesh(box);
        renderer->SetSharedMaterial(paint);
        GameObject* sun = engine.CreateObject("GallerySun", root);
        sun->transform().SetEulerAngles({50, 30, 0});
        sun->AddComponent<Light>()->cullingMask = GameLayers::LitMask();
        GameObject* eye = engine.CreateObject("GalleryCamera", root);
        // The camera is 0.6 above the box and 2.6 in front of it. Tilted down by 12 degrees, its
        // line of sight drops about 0.55 over that distance and so passes close to the middle of
        // the box.
        eye->transform().SetPosition(at + glm::vec3(0, 0.6f, -2.6f));
        eye->transform().SetEulerAngles({12, 0, 0});
        auto* camera = eye->AddComponent<Camera>();
        // The camera draws for the ModelView it is given to below, not as a camera of the main
        // picture.
        camera->manualRender = true;
        camera->clearMode = ClearMode::Color;
        camera->backgroundColor = {0.16f, 0.2f, 0.32f, 1};
        camera->curvedWorld = false;
        camera->fieldOfView = 40;
        modelView->camera = Handle<Camera>(camera);
        if (auto* motion = root->GetComponent<GalleryMotion>()) motion->model = Handle<GameObject>(model);
    }
}

void Gallery::AddScratchCard(Canvas& canvas) {
    GameObject* card = canvas.CreateWidget("ScratchCard");
    card->GetComponent<RectTransform>()->Place({0.5f, 1}, {456, 46}, {0, -708}, {0.5f, 1});
    card->AddComponent<Image>()->color = {0.98f, 0.8f, 0.25f, 1};
    GameObject* prize = canvas.CreateWidget("Prize", card);
    prize->GetComponent<RectTransform>()->Stretch();
    auto* t = prize->AddComponent<Text>();
    t->text = "SCRATCH CARD BONUS  x5000";
    t->role = FontRole::Title;
    t->fontSize = 22;
    t->horizontal = TextAlign::Center;
    t->color = {0.45f, 0.2f, 0.05f, 1};
    // Created after the prize, so it lies over the text and hides it until it is scratched away.
    GameObject* cover = canvas.CreateWidget("Cover", card);
    cover->GetComponent<RectTransform>()->Stretch();
    auto* surface = cover->AddComponent<ScratchSurface>();
    surface->color = {0.62f, 0.64f, 0.7f, 1};
    // a first stroke already made, so that a still picture shows what scratching does
    canvas.Layout(canvas.engine().input().screenSize());
    // The rectangle is known only after the layout just above; the widgets were made in this same
    // call and have not been laid out before.
    const UiRect r = cover->GetComponent<RectTransform>()->rect();
    // Starts 30 in from the left and stops at 60 percent of the width, with a point every 6 units
    // so that the marks join into one line. For a width of 456 that is 41 points, from 30 to 270.
    // The sine moves them between a quarter and three quarters of the height.
    for (float x = r.x + 30; x < r.x + r.width * 0.6f; x += 6)
        surface->EraseAt({x, r.y + r.height * (0.5f + 0.25f * std::sin(x * 0.05f))});
}

// The panel and its text exist before the clips are read, so they show even when loading fails. A
// file that can't be loaded gives its error text; a file without the "Dialog" animator gives a log
// line and an empty string, the same result as success.
std::string Gallery::AddPanel(Engine& engine, Canvas& canvas, const std::string& clipsFile) {
    GameObject* panel = canvas.CreateWidget("Popup");
    panel->GetComponent<RectTransform>()->Place({0.5f, 0}, {300, 70}, {0, 22}, {0.5f, 0});
    panel->AddComponent<Image>()->color = {0.98f, 0.98f, 1, 0.95f};
    GameObject* label = canvas.CreateWidget("Label", panel);
    label->GetComponent<RectTransform>()->Stretch(8, 4, 8, 4);
    auto* t = label->AddComponent<Text>();
    t->text = "An animated panel: <color=#E0455AFF>TriOpen</color> / <color=#2A6FDBFF>TriClose</color>";
    t->fontSize = 17;
    t->role = FontRole::Title;
    t->horizontal = TextAlign::Center;
    t->shrinkToFit = true;
    t->color = {0.15f, 0.15f, 0.2f, 1};

    AnimatorLibrary library;
    std::string error;
    if (!library.LoadFile(clipsFile, error)) return error;
    // The library is local and ends with this function; the shared pointer keeps the controller
    // alive beyond it.
    std::shared_ptr<const AnimatorController> controller = library.Find("Dialog");
    if (!controller) {
        engine.log().Info("gallery: no \"Dialog\" animator in " + clipsFile + "; the popup stays open");
        return {};
    }
    auto* animator = panel->AddComponent<Animator>();
    animator->SetController(controller);
    // The canvas sits on the gallery's root, where AddControls put the motion. From here on
    // GalleryMotion drives the panel, sending TriOpen at its start and then TriClose and TriOpen
    // in turn every popupEvery seconds.
    if (auto* motion = canvas.gameObject().GetComponent<GalleryMotion>()) motion->popup = Handle<Animator>(animator);
    return {};
}
