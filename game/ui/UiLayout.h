// Builds a page's or dialog's widget tree from its layout file under content/ui: rects, colours, texts by key,
// buttons bound to named handlers (each playing the click sound first) and animators by name.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class AnimatorLibrary;
class Canvas;
class Engine;
class GameObject;
}

class UiLayout {
public:
    using Handlers = std::map<std::string, std::function<void()>>;

    // What a layout is built with: its canvas, the animators it may name and the handlers its buttons may name.
    struct Context {
        engine::Engine& engine;
        engine::Canvas& canvas;
        const engine::AnimatorLibrary& animators;
        Handlers handlers;
    };

    // The file's "root" node under parent (the canvas's object when null). A node names an unknown animator or
    // handler, or a field has the wrong shape: nothing is built, null comes back and error names the node, the
    // field and what is accepted.
    static engine::GameObject* Build(const Context& context, const std::filesystem::path& file,
                                     engine::GameObject* parent, std::string& error);
    static engine::GameObject* BuildJson(const Context& context, const nlohmann::json& doc, const std::string& where,
                                         engine::GameObject* parent, std::string& error);
    // The click every button of the game makes, through the sounds role.
    static void PlayClick(engine::Engine& engine);
};
