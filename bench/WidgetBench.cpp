// The cost of a page of widgets: layout and draw-list building, as the overlay does every frame.
#include <benchmark/benchmark.h>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiSystem.h"
#include "game/core/Modules.h"

namespace {

// A shop-like page: 40 rows in a column, each a button with a background, an icon, a name and a price;
// 200 widgets, 80 of them texts.
void BM_WidgetPage200(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::HeadlessBackend>(1.0 / 60.0, glm::vec2(1080, 1920)));
    auto& ui = engine.AddSystem<engine::UiSystem>(engine);
    auto* canvas = engine.CreateObject("Page")->AddComponent<engine::Canvas>();
    canvas->referenceSize = {Modules::KTCScenes.x, Modules::KTCScenes.y};
    engine::GameObject* list = canvas->CreateWidget("List");
    list->GetComponent<engine::RectTransform>()->Stretch(10, 10, 10, 60);
    auto* group = list->AddComponent<engine::LayoutGroup>();
    group->spacing = 2;
    // The loop below indexes this with i % 8, so the modulus has to change with the number of
    // entries. A hex escape takes in every hex digit that follows it, so plain text right after
    // one must not begin with 0-9 or a-f.
    const char* names[] = {"HOVERBOARD", "SAFE BOX", "HEADSTART", "SCOREBOOSTER", "SPIN WHEEL",
                           "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9", "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t",
                           "\xE4\xB8\xAD\xE6\x96\x87"};
    for (int i = 0; i < 40; ++i) {
        engine::GameObject* row = canvas->CreateWidget("Row", list);
        // With the group's spacing of 2, the forty rows ask for 40 * 18 + 39 * 2 = 798 units of
        // height.
        row->GetComponent<engine::RectTransform>()->preferredSize.y = 18;
        row->AddComponent<engine::Image>()->color = {0.3f, 0.4f, 0.7f, 1};
        row->AddComponent<engine::Button>();
        engine::GameObject* icon = canvas->CreateWidget("Icon", row);
        icon->GetComponent<engine::RectTransform>()->Place({0, 0.5f}, {16, 16}, {10, 0});
        icon->AddComponent<engine::Image>()->fillMethod = engine::FillMethod::Radial;
        engine::GameObject* name = canvas->CreateWidget("Name", row);
        name->GetComponent<engine::RectTransform>()->Stretch(24, 0, 120, 0);
        auto* nameText = name->AddComponent<engine::Text>();
        // The row number keeps all forty strings different although the names repeat: row 9 reads
        // SAFE BOX like row 1, but with x9 in place of x1.
        nameText->text = std::string(names[i % 8]) + " <color=yellow>x" + std::to_string(i) + "</color>";
        nameText->fontSize = 12;
        nameText->role = engine::FontRole::Title;
        engine::GameObject* price = canvas->CreateWidget("Price", row);
        price->GetComponent<engine::RectTransform>()->Place({1, 0.5f}, {100, 18}, {-55, 0});
        auto* priceText = price->AddComponent<engine::Text>();
        // Doubles from 500 at i = 0 to 256000 at i = 9 and starts over at i = 10, so prices are
        // three to six digits long.
        priceText->text = std::to_string(500 << (i % 10));
        priceText->fontSize = 12;
        priceText->horizontal = engine::TextAlign::End;
    }
    engine::UiDrawList drawList;
    ui.Build(drawList);  // shaping and glyph pictures happen once, like a page's first frame
    // The page does not change and no engine frame is stepped, so the time covers rebuilding the
    // list and none of the engine's other per-frame work.
    for (auto _ : state) {
        drawList.Clear();
        ui.Build(drawList);
        benchmark::DoNotOptimize(drawList.vertices.data());
    }
    // Each pass clears before it builds, so these figures describe one page, not a sum over the
    // iterations.
    state.counters["vertices"] = double(drawList.vertices.size());
    state.counters["batches"] = double(drawList.batches.size());
}
BENCHMARK(BM_WidgetPage200)->Unit(benchmark::kMicrosecond);

}  // namespace
