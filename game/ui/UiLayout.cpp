// The layout reader: checks a whole layout first, then builds it node by node on the canvas.
#include "game/ui/UiLayout.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/platform/ContentFile.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/core/GameTexts.h"
#include "game/core/Modules.h"
#include "game/core/SoundPlayer.h"
#include "game/ui/PointerStop.h"

using nlohmann::json;

namespace {

// Turns a JSON layout into widgets in two passes. Build reads the file and hands the document to
// BuildJson, which has Builder::Check walk the whole tree and, only if that succeeds, has
// Builder::Make create the objects. The read helpers serve both passes: Check uses them to find
// wrong shapes and Make to fetch values, ignoring their errors. A missing field counts as valid
// and leaves the output untouched, so callers set their defaults beforehand. A new field therefore
// usually needs a rule in Check as well as its use in Make.
bool ReadVec(const json& node, const char* field, int count, float* out, const std::string& where,
             std::string& error) {
    if (!node.contains(field)) return true;
    const json& v = node[field];
    if (!v.is_array() || static_cast<int>(v.size()) != count) {
        error = where + ": \"" + field + "\" must be a list of " + std::to_string(count) + " numbers";
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!v[static_cast<size_t>(i)].is_number()) {
            error = where + ": \"" + field + "\" must be a list of " + std::to_string(count) + " numbers";
            return false;
        }
        out[i] = v[static_cast<size_t>(i)].get<float>();
    }
    return true;
}

bool ReadAlign(const json& text, const char* field, engine::TextAlign& out, const std::string& where,
               std::string& error) {
    if (!text.contains(field)) return true;
    // Anything that is not a text becomes an empty string, which matches none of the three words
    // and is refused below with the same message.
    const std::string a = text[field].is_string() ? text[field].get<std::string>() : std::string();
    if (a == "start") out = engine::TextAlign::Start;
    else if (a == "center") out = engine::TextAlign::Center;
    else if (a == "end") out = engine::TextAlign::End;
    else {
        error = where + ": \"" + field + "\" is \"" + a + "\"; use \"start\", \"center\" or \"end\"";
        return false;
    }
    return true;
}

// Check must have accepted a node before Make is given it, because Make reads names, handlers and
// vectors without testing them again. The context and error string are held by reference and must
// outlive the builder.
class Builder {
public:
    Builder(const UiLayout::Context& context, std::string& error) : c_(context), error_(error) {}

    // Walks the tree without building anything, so a refused layout leaves no half-built page behind.
    bool Check(const json& node, const std::string& where, int depth) {
        if (!node.is_object() || !node.contains("name") || !node["name"].is_string()) {
            error_ = where + ": each node needs a text \"name\"";
            return false;
        }
        // The path grows with each level, so an error reads like "page.json > Root > Panel" and
        // leads straight to the node.
        const std::string at = where + " > " + node["name"].get<std::string>();
        // The root is at depth 0, so depth 16 still passes and 17 is refused. This also bounds the
        // recursion in Make.
        if (depth > 16) {
            error_ = at + ": nodes nest deeper than 16 levels";
            return false;
        }
        // The values read during the check are thrown away; four floats hold the longest list
        // asked for.
        float scratch[4];
        for (auto [field, count] : {std::pair{"anchor", 2}, {"size", 2}, {"pos", 2}, {"pivot", 2}, {"stretch", 4},
                                    {"color", 4}})
            if (!ReadVec(node, field, count, scratch, at, error_)) return false;
        if (node.contains("animator")) {
            const std::string name = node["animator"].is_string() ? node["animator"].get<std::string>() : "";
            if (!c_.animators.Find(name)) {
                error_ = at + ": animator \"" + name + "\" is not one of clips.json's animators";
                return false;
            }
        }
        if (node.contains("button")) {
            const std::string name = node["button"].is_string() ? node["button"].get<std::string>() : "";
            if (!c_.handlers.count(name)) {
                error_ = at + ": button handler \"" + name + "\" is not one this page offers";
                return false;
            }
        }
        // A value that is not a text equals neither word, so it is refused here too.
        if (node.contains("fill") && node["fill"] != "radial" && node["fill"] != "horizontal") {
            error_ = at + ": \"fill\" must be \"radial\" or \"horizontal\"";
            return false;
        }
        if (node.contains("text")) {
            const json& t = node["text"];
            // The two contains results are equal when both fields are present or both are absent,
            // so one comparison refuses either case.
            if (!t.is_object() || (t.contains("key") == t.contains("value"))) {
                error_ = at + ": \"text\" needs exactly one of a text \"key\" or a literal \"value\"";
                return false;
            }
            if (t.contains("key") && !GameTexts::Has(t.value("key", std::string()))) {
                error_ = at + ": text key \"" + t.value("key", std::string()) + "\" is not in texts.json";
                return false;
            }
            if (!ReadVec(t, "color", 4, scratch, at + " text", error_)) return false;
            engine::TextAlign align;
            if (!ReadAlign(t, "align", align, at, error_) || !ReadAlign(t, "valign", align, at, error_)) return false;
        }
        if (node.contains("children")) {
            if (!node["children"].is_array()) {
                error_ = at + ": \"children\" must be a list of nodes";
                return false;
            }
            for (const json& child : node["children"])
                if (!Check(child, at, depth + 1)) return false;
        }
        return true;
    }

    // Creates the node, its components and then its children, and returns the node's object. For
    // the root this is what BuildJson gives back.
    engine::GameObject* Make(const json& node, engine::GameObject* parent) {
        std::string unused;
        engine::GameObject* object = c_.canvas.CreateWidget(node["name"].get<std::string>(), parent);
        auto* rect = object->GetComponent<engine::RectTransform>();
        // A stretch takes precedence: anchor, size, pos and pivot on the same node are then not
        // read.
        if (node.contains("stretch")) {
            float s[4];
            ReadVec(node, "stretch", 4, s, "", unused);
            rect->Stretch(s[0], s[1], s[2], s[3]);
        } else {
            // A node that gives none of these becomes a 100 x 100 box centred on its parent. Each
            // field overrides its own default only.
            float anchor[2] = {0.5f, 0.5f}, size[2] = {100, 100}, pos[2] = {0, 0}, pivot[2] = {0.5f, 0.5f};
            ReadVec(node, "anchor", 2, anchor, "", unused);
            ReadVec(node, "size", 2, size, "", unused);
            ReadVec(node, "pos", 2, pos, "", unused);
            ReadVec(node, "pivot", 2, pivot, "", unused);
            rect->Place({anchor[0], anchor[1]}, {size[0], size[1]}, {pos[0], pos[1]}, {pivot[0], pivot[1]});
        }
        // The colour is what creates the picture. On a node without one, "fill" and "raycast" have
        // no effect.
        if (node.contains("color")) {
            float col[4];
            ReadVec(node, "color", 4, col, "", unused);
            auto* image = object->AddComponent<engine::Image>();
            image->color = {col[0], col[1], col[2], col[3]};
            // Unless the layout says otherwise, a picture takes the pointer only when its node is
            // a button, so plain decoration lets presses through.
            image->raycastTarget = node.value("raycast", node.contains("button"));
            if (node.contains("fill")) {
                image->fillMethod = node["fill"] == "radial" ? engine::FillMethod::Radial : engine::FillMethod::Horizontal;
                image->fillOrigin = node["fill"] == "radial" ? engine::FillOrigin::Top : engine::FillOrigin::Left;
            }
        }
        if (node.contains("text")) MakeText(node["text"], *object);
        if (node.value("stop", false)) object->AddComponent<PointerStop>();
        if (node.contains("button")) {
            auto* button = object->AddComponent<engine::Button>();
            engine::Engine* engine = &c_.engine;
            // The handler is copied into the click function, so the button keeps working after the
            // context is gone. The engine is captured as a pointer and has to outlive the button.
            std::function<void()> handler = c_.handlers.at(node["button"].get<std::string>());
            button->onClick = [engine, handler] {
                UiLayout::PlayClick(*engine);
                handler();
            };
        }
        if (node.contains("children"))
            for (const json& child : node["children"]) Make(child, object);
        // Set up after the children, so the node's whole subtree exists when the controller is
        // assigned.
        if (node.contains("animator")) {
            auto* animator = object->AddComponent<engine::Animator>();
            animator->SetController(c_.animators.Find(node["animator"].get<std::string>()));
        }
        // Left until last, so an inactive node is still built in full and only needs activating
        // later.
        if (!node.value("active", true)) object->SetActive(false);
        return object;
    }

private:
    void MakeText(const json& t, engine::GameObject& object) {
        std::string unused;
        auto* text = object.AddComponent<engine::Text>();
        // A key is resolved once, at build time; the label keeps the resulting string.
        text->text = t.contains("key") ? GameTexts::Text(t["key"].get<std::string>()) : t["value"].get<std::string>();
        text->fontSize = t.value("size", 24.0f);
        text->role = t.value("title", true) ? engine::FontRole::Title : engine::FontRole::Body;
        text->horizontal = engine::TextAlign::Center;
        ReadAlign(t, "align", text->horizontal, "", unused);
        // Without "valign" the text component's own vertical default stays, whereas the horizontal
        // one is set to centre above.
        ReadAlign(t, "valign", text->vertical, "", unused);
        text->shrinkToFit = t.value("shrink", true);
        // A caption on top of a button must not catch the press meant for the button.
        text->raycastTarget = false;
        float col[4] = {1, 1, 1, 1};
        ReadVec(t, "color", 4, col, "", unused);
        text->color = {col[0], col[1], col[2], col[3]};
    }

    const UiLayout::Context& c_;
    std::string& error_;
};

}  // namespace

engine::GameObject* UiLayout::Build(const Context& context, const std::filesystem::path& file,
                                    engine::GameObject* parent, std::string& error) {
    json doc;
    if (!engine::ContentFile::ReadJson(file, doc, error)) return nullptr;
    // Only the file's name, without its folders, starts the path in error messages.
    return BuildJson(context, doc, file.filename().string(), parent, error);
}

engine::GameObject* UiLayout::BuildJson(const Context& context, const json& doc, const std::string& where,
                                        engine::GameObject* parent, std::string& error) {
    if (!doc.is_object() || !doc.contains("root")) {
        error = where + ": expected an object with a \"root\" node";
        return nullptr;
    }
    Builder builder(context, error);
    if (!builder.Check(doc["root"], where, 0)) return nullptr;
    return builder.Make(doc["root"], parent);
}

void UiLayout::PlayClick(engine::Engine& engine) {
    // Without a sound player the click is silent, and the button's handler still runs.
    if (auto* sounds = engine.roles().Require<SoundPlayer>()) sounds->PlayAudioClipFree(Modules::audioButton);
}
