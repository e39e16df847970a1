// Counting a coin: the one place a coin's worth reaches the run's coins and the tasks.
#include "game/runner/CoinCount.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/widgets/Text.h"
#include "game/core/Modules.h"
#include "game/core/TaskData.h"
#include "game/core/TaskReports.h"

// Turns each counted coin into its worth, adds that to the run's total and passes it on to the
// coin text and the task report.
int CoinCount::Value() {
    return Modules::useDouble ? 4 : 2;
}

int CoinCount::Add(engine::Engine& engine, TaskEvent event) {
    // Read once, so the total, the report and the returned worth agree.
    const int value = Value();
    Modules::coinPlayer += value;
    ShowCoinText();
    if (auto* tasks = engine.roles().Require<TaskReports>()) tasks->Report(event, static_cast<float>(value));
    // Every counted coin sets this back to zero, even when no TaskReports is registered.
    TaskData::countScoreNoDiamond = 0.0f;
    return value;
}

void CoinCount::ShowCoinText() {
    engine::GameObject* text = Modules::textCoinPlay.Get();
    if (auto* widget = text ? text->GetComponent<engine::Text>() : nullptr)
        widget->text = std::to_string(Modules::coinPlayer);
}
