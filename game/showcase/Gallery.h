// The widget gallery (--gallery): every widget kind, a sample line in each of the eleven languages and a panel
// that opens and closes by itself. Kept as a test scene for the widgets.
#pragma once

#include <string>

namespace engine {
class Canvas;
class Engine;
class GameObject;
}  // namespace engine

class ContentPaths;

class Gallery {
public:
    static constexpr const char* kSceneName = "Gallery";

    // Returns why the content (the popup's animator in the clips file) was refused, or nothing.
    static std::string Build(engine::Engine& engine, const ContentPaths& content);

    // The sample line of a language (its name, a menu text and a coloured word).
    static const char* SampleLine(int language);

private:
    static void AddLanguages(engine::Canvas& canvas, engine::GameObject* parent);
    static void AddControls(engine::Engine& engine, engine::Canvas& canvas, engine::GameObject* parent);
    static void AddListAndModel(engine::Engine& engine, engine::Canvas& canvas, engine::GameObject* parent);
    static void AddScratchCard(engine::Canvas& canvas);
    static std::string AddPanel(engine::Engine& engine, engine::Canvas& canvas, const std::string& clipsFile);
};
