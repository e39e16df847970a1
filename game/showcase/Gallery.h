// The widget gallery (--gallery): every widget kind, a sample line in each of the eleven languages and a panel
// that opens and closes by itself. Kept as a test scene for the widgets.
#pragma once

#include <string>

namespace engine {
class Canvas;
class Engine;
class GameObject;
}  // namespace engine

class Gallery {
public:
    static constexpr const char* kSceneName = "Gallery";

    static void Build(engine::Engine& engine);

    // The sample line of a language (its name, a menu text and a coloured word).
    static const char* SampleLine(int language);

private:
    static void AddLanguages(engine::Canvas& canvas, engine::GameObject* parent);
    static void AddControls(engine::Engine& engine, engine::Canvas& canvas, engine::GameObject* parent);
    static void AddListAndModel(engine::Engine& engine, engine::Canvas& canvas, engine::GameObject* parent);
    static void AddScratchCard(engine::Canvas& canvas);
    static void AddPanel(engine::Engine& engine, engine::Canvas& canvas);
    // content/clips.json, found from the working folder or beside the program; empty when nowhere.
    static std::string ClipsFile();
};
