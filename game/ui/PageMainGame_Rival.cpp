// The rival to beat at the start of a run: the target score and the rival panel's name.
#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/widgets/Text.h"
#include "game/core/GameTexts.h"
#include "game/ui/PageMainGame.h"

namespace {

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

void PageMainGame::CheckAvatarEnemy() {
    if (Modules::fbHighScore.empty() && Runtime < maxTime) {
        ++Runtime;
        Invoke("CheckAvatarEnemy", 1.0f, [this] { CheckAvatarEnemy(); });
        return;
    }
    Runtime = 0;
    // the player's own best is the first target, unless a rival's list came
    Modules::totalScoreNow = Modules::totalScore;
    std::string name;
    if (Modules::fbHighScore.empty()) {
        // a signed-in player (one with a picture) sees the own name, others the plain "best" label
        const bool signedIn = Modules::fbLinkAvatar != "Null" && Modules::fbName != "Null";
        name = signedIn ? Upper(Modules::fbName) : GameTexts::Text("playHighScore");
    } else {
        // the lists run best first, so the last entry is the nearest rival above the player
        Modules::totalScoreNow = Modules::fbHighScore.back();
        name = Modules::fbNameEnemy.empty() ? std::string() : Upper(Modules::fbNameEnemy.back());
    }
    engine::GameObject* panel = Modules::panelHighScoreNow.Get();
    if (!panel) return;
    panel->SetActive(true);
    if (engine::GameObject* label = panel->FindDescendant("TextHighScore"))
        if (auto* text = label->GetComponent<engine::Text>()) text->text = name;
}
