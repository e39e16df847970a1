// A scratch-off cover: pointer drags erase it in a grid of cells, and it reports the erased fraction.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/NotCopied.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerHandler.h"

namespace engine {

// A copy starts covered, with its own mask and no callback.
class ScratchSurface : public ComponentOf<ScratchSurface, Graphic>, public PointerHandler {
public:
    ScratchSurface();
    ~ScratchSurface() override;
    static const FieldTable<ScratchSurface>& Fields();

    int cellsX = 48, cellsY = 32;
    float brushRadius = 16;  // reference units
    // Called whenever scratching changed the erased fraction, with the new fraction (0 to 1).
    NotCopied<std::function<void(float)>> onProgress;

    float erasedFraction() const;
    // Covered whole again.
    void Restore();
    // Erases the brush around a canvas point; false when nothing was left there.
    bool EraseAt(glm::vec2 canvasPoint);

    bool WantsDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void Draw(UiDrawList& out, const GraphicContext& context) override;

private:
    void EnsureMask();
    void Report();

    struct Cover {
        std::vector<uint8_t> covered;  // 1 per covered cell, rows from the bottom
        size_t erased = 0;
        std::unique_ptr<Texture> mask;  // the cells as alpha, drawn as the cover's picture
        bool maskDirty = true;
        glm::vec2 last{0.0f};
    };
    NotCopied<Cover> cover_;
};

}  // namespace engine
