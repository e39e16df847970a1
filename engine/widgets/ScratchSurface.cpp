// The cover is a coarse grid, so the erased fraction is exact and cheap; its picture is the grid as alpha.
#include "engine/widgets/ScratchSurface.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

// Keeps one byte per cell and a running count of erased cells, so the fraction needs no scan of
// the grid. A press or drag goes through EraseAt, which clears cells under the brush, marks the
// picture stale and reports the new fraction. Draw rebuilds the texture only when it is stale, so
// many erasures between two frames cost one upload. Whatever touches the cells calls EnsureMask
// first, since the grid is created on first use.
ScratchSurface::ScratchSurface() = default;

ScratchSurface::~ScratchSurface() = default;

const FieldTable<ScratchSurface>& ScratchSurface::Fields() {
    static const FieldTable<ScratchSurface> table = FieldTable<ScratchSurface>("ScratchSurface")
        .Inherit(Graphic::Fields())
        // a grid needs a cell each way: the brush divides the rect by these
        .Add("cellsX", &ScratchSurface::cellsX, FieldRange::AtLeast(1))
        .Add("cellsY", &ScratchSurface::cellsY, FieldRange::AtLeast(1))
        .Add("brushRadius", &ScratchSurface::brushRadius, FieldRange::AtLeast(0));
    return table;
}

void ScratchSurface::EnsureMask() {
    const size_t cells = size_t(std::max(1, cellsX)) * size_t(std::max(1, cellsY));
    if (cover_->covered.size() == cells) return;
    cover_->covered.assign(cells, 1);
    cover_->erased = 0;
    cover_->maskDirty = true;
}

float ScratchSurface::erasedFraction() const {
    return cover_->covered.empty() ? 0.0f : float(cover_->erased) / float(cover_->covered.size());
}

void ScratchSurface::Restore() {
    // An empty grid can't match the wanted cell count, which is at least 1, so EnsureMask refills
    // it and resets the count.
    cover_->covered.clear();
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
    // Only cells the brush's bounding square touches are visited, cut to the grid. With cells 10
    // wide, radius 16 and the point 35 from the left edge, columns 1 to 5 are tried; along the row
    // of the point, centres 25, 35 and 45 lie within reach, while 15 and 55 don't.
    const int x0 = std::max(0, int(std::floor((p.x - brushRadius - box.x) / cell.x)));
    const int x1 = std::min(cellsX - 1, int(std::floor((p.x + brushRadius - box.x) / cell.x)));
    const int y0 = std::max(0, int(std::floor((p.y - brushRadius - box.y) / cell.y)));
    const int y1 = std::min(cellsY - 1, int(std::floor((p.y + brushRadius - box.y) / cell.y)));
    bool changed = false;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 centre(box.x + (float(x) + 0.5f) * cell.x, box.y + (float(y) + 0.5f) * cell.y);
            uint8_t& c = cover_->covered[size_t(y) * size_t(cellsX) + size_t(x)];
            // Testing the cell first counts it once, however often the brush passes, which keeps
            // the erased count equal to the number of zero cells.
            if (c && glm::length(centre - p) <= brushRadius) {
                c = 0;
                ++cover_->erased;
                changed = true;
            }
        }
    if (changed) {
        cover_->maskDirty = true;
        Report();
    }
    return changed;
}

void ScratchSurface::OnPointerDown(const PointerEvent& e) {
    cover_->last = e.position;
    EraseAt(e.position);
}

void ScratchSurface::OnDrag(const PointerEvent& e) {
    // brush along the whole stroke, so a fast drag leaves no gaps
    const float length = glm::length(e.position - cover_->last);
    // Steps are at most half a radius apart: a 40 unit move with radius 16 takes 5 steps of 8. The
    // lower bound of 1 unit keeps a zero radius from dividing by zero.
    const int steps = std::max(1, int(std::ceil(length / std::max(brushRadius * 0.5f, 1.0f))));
    for (int i = 1; i <= steps; ++i) EraseAt(cover_->last + (e.position - cover_->last) * (float(i) / float(steps)));
    cover_->last = e.position;
}

void ScratchSurface::Draw(UiDrawList& out, const GraphicContext& context) {
    EnsureMask();
    // A new texture holds no cells yet, so it is marked stale to be filled below.
    if (!cover_->mask || cover_->mask->width() != cellsX || cover_->mask->height() != cellsY) {
        cover_->mask = std::make_unique<Texture>("ScratchMask", cellsX, cellsY);
        cover_->mask->filter = Texture::Filter::Linear;
        cover_->mask->repeat = false;
        cover_->mask->mipmaps = false;
        engine().tree().registry().Add(*cover_->mask);
        cover_->maskDirty = true;
    }
    if (cover_->maskDirty) {
        std::vector<uint8_t> rgba(cover_->covered.size() * 4, 255);
        // Colour stays white and only alpha carries the cells, so the cover takes its colour from
        // FinalColor.
        for (size_t i = 0; i < cover_->covered.size(); ++i) rgba[i * 4 + 3] = cover_->covered[i] ? 255 : 0;
        cover_->mask->SetPixels(std::move(rgba));
        cover_->maskDirty = false;
    }
    const glm::vec4 c = FinalColor(context.alpha);
    if (c.a <= 0) return;
    out.Begin(UiBatchKind::Sprite, Handle<Texture>(cover_->mask.get()), context.clip);
    out.Rect(context.pixels, {0, 0, 1, 1}, PackColor(c));
}

}  // namespace engine
