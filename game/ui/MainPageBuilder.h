// Puts the main page together on the main root: its canvases, the menu and in-run layers and the run's dialogs
// from their layouts, the dialog stack, each button bound to its handler and each handle registered.
#pragma once

#include <string>

namespace engine {
class Engine;
class GameObject;
}

class ContentPaths;
class DialogStack;
class MainGameRun;
class MessageBuyKeys;
class MessageSaveMe;
class PageMainGame;

class MainPageBuilder {
public:
    struct Parts {
        DialogStack* dialogs = nullptr;
        MessageSaveMe* saveMe = nullptr;
        MessageBuyKeys* buyKeys = nullptr;
    };

    // Builds on mainRoot for the page and the run it starts, with playLayer (the run's HUD) as the in-run layer the
    // page shows in a run; returns why a layout or the text table was refused (one line naming the file and the
    // fix), or nothing.
    static std::string Build(engine::Engine& engine, const ContentPaths& content, engine::GameObject& mainRoot,
                             engine::GameObject& playLayer, PageMainGame& page, MainGameRun& run, Parts& out);
};
