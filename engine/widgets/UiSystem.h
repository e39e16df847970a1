// The widget service of an engine: its canvases, fonts, glyph atlas and current language.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/widgets/FontLibrary.h"
#include "engine/widgets/GlyphAtlas.h"
#include "engine/widgets/UiDrawList.h"

namespace engine {

class Canvas;
class Engine;

class UiSystem : public EngineSystem {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;

    static UiSystem* Find(Engine& engine);

    FontLibrary& fonts() { return fonts_; }
    GlyphAtlas& atlas() { return atlas_; }
    // Texts that name no language of their own use this one (an index of FontLibrary's languages).
    int language = 0;

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    const std::vector<Canvas*>& canvases() const { return canvases_; }

    // Lays out every canvas for the engine's screen size.
    void Layout();
    // Every canvas's quads, lowest sort order first.
    void Build(UiDrawList& out);

    // After input: layout, then the pointer goes to the topmost canvas that has a widget under it.
    void OnFrameBegin(Engine& engine) override;

private:
    Engine& engine_;
    FontLibrary fonts_;
    GlyphAtlas atlas_;
    std::vector<Canvas*> canvases_;
};

}  // namespace engine
