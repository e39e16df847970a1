// The cover is a coarse grid, so the erased fraction is exact and cheap; its picture is the grid as alpha.
#include "engine/widgets/ScratchSurface.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

// Keeps a grid of covered cells that pointer strokes clear, and shows it as a texture whose alpha
// is the grid. OnPointerDown and OnDrag stamp the brush through EraseAt, which updates the erased
// count, marks the texture stale and reports progress. Draw uploads the grid again when it is
// stale. EnsureMask creates the grid on first need, so these entry points call it before touching
// cells.
ScratchSurface::ScratchSurface() = default;

// The texture is uniquely owned and cannot be copied. The progress callback is not carried over
// either, so a copy reports to nobody until it is given one.
ScratchSurface::ScratchSurface(const ScratchSurface& other)
    : ComponentOf<ScratchSurface, Graphic>(other),
      PointerHandler(other),
      cellsX(other.cellsX),
      cellsY(other.cellsY),
      brushRadius(other.brushRadius) {}

// Defined here, where Texture.h is included, since deleting the mask needs the complete type.
ScratchSurface::~ScratchSurface() = default;

void ScratchSurface::EnsureMask() {
    const size_t cells = size_t(std::max(1, cellsX)) * size_t(std::max(1, cellsY));
    if (covered_.size() == cells) return;
    covered_.assign(cells, 1);
    erased_ = 0;
    maskDirty_ = true;
}

float ScratchSurface::erasedFraction() const {
    return covered_.empty() ? 0.0f : float(erased_) / float(covered_.size());
}

void ScratchSurface::Restore() {
    // An empty grid never matches the cell count, which is at least 1, so EnsureMask refills it
    // and zeroes the erased count.
    covered_.clear();
    EnsureMask();
    Report();
}

void ScratchSurface::Report() {
    if (onProgress) onProgress(erasedFraction());
}

bool ScratchSurface::EraseAt(glm::vec2 p) {
    EnsureMask();
    const RectTransform* r = GetComponent<RectTransform>();
    if (!r) return false;
    const UiRect box = r->rect();
    if (box.empty()) return false;
    const glm::vec2 cell(box.width / float(cellsX), box.height / float(cellsY));
    // Limits the scan to cells the brush can reach. With cells 10 wide from x = 0, a radius of 16
    // at x = 100 scans columns 8 to 11; a brush wholly outside gives an empty range.
    const int x0 = std::max(0, int(std::floor((p.x - brushRadius - box.x) / cell.x)));
    const int x1 = std::min(cellsX - 1, int(std::floor((p.x + brushRadius - box.x) / cell.x)));
    const int y0 = std::max(0, int(std::floor((p.y - brushRadius - box.y) / cell.y)));
    const int y1 = std::min(cellsY - 1, int(std::floor((p.y + brushRadius - box.y) / cell.y)));
    bool changed = false;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 centre(box.x + (float(x) + 0.5f) * cell.x, box.y + (float(y) + 0.5f) * cell.y);
            uint8_t& c = covered_[size_t(y) * size_t(cellsX) + size_t(x)];
            // Testing the cell first counts it once, however often the brush returns.
            if (c && glm::length(centre - p) <= brushRadius) {
                c = 0;
                ++erased_;
                changed = true;
            }
        }
    if (changed) {
        maskDirty_ = true;
        Report();
    }
    return changed;
}

void ScratchSurface::OnPointerDown(const PointerEvent& e) {
    last_ = e.position;
    EraseAt(e.position);
}

void ScratchSurface::OnDrag(const PointerEvent& e) {
    // brush along the whole stroke, so a fast drag leaves no gaps
    const float length = glm::length(e.position - last_);
    // Stamps lie at most half a radius apart: a 40 unit move with radius 16 takes 5 steps. The
    // floor of 1 avoids dividing by zero for a tiny brush.
    const int steps = std::max(1, int(std::ceil(length / std::max(brushRadius * 0.5f, 1.0f))));
    for (int i = 1; i <= steps; ++i) EraseAt(last_ + (e.position - last_) * (float(i) / float(steps)));
    last_ = e.position;
}

void ScratchSurface::Draw(UiDrawList& out, const GraphicContext& context) {
    EnsureMask();
    if (!mask_ || mask_->width() != cellsX || mask_->height() != cellsY) {
        mask_ = std::make_unique<Texture>("ScratchMask", cellsX, cellsY);
        mask_->filter = Texture::Filter::Linear;
        mask_->repeat = false;
        mask_->mipmaps = false;
        engine().tree().registry().Add(*mask_);
        // A new texture has no cells in it yet, even when the grid itself did not change.
        maskDirty_ = true;
    }
    if (maskDirty_) {
        // Colour stays white even in erased cells, so linear filtering blends just the alpha at
        // the edges and the graphic's own colour tints the cover.
        std::vector<uint8_t> rgba(covered_.size() * 4, 255);
        for (size_t i = 0; i < covered_.size(); ++i) rgba[i * 4 + 3] = covered_[i] ? 255 : 0;
        mask_->SetPixels(std::move(rgba));
        maskDirty_ = false;
    }
    const glm::vec4 c = FinalColor(context.alpha);
    if (c.a <= 0) return;
    out.Begin(UiBatchKind::Sprite, Handle<Texture>(mask_.get()), context.clip);
    out.Rect(context.pixels, {0, 0, 1, 1}, PackColor(c));
}

}  // namespace engine
