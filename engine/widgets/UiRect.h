// An axis-aligned rectangle in canvas units or pixels: x, y of the bottom-left corner, width, height.
#pragma once

#include <algorithm>

#include <glm/vec2.hpp>

namespace engine {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    UiRect Intersect(const UiRect& o) const {
        const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    static UiRect FromMinMax(glm::vec2 lo, glm::vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
};

// A uniform scale and a shift, what tweens and canvas scaling do to a rect: p -> a * p + b.
struct UiXform {
    float a = 1;
    glm::vec2 b{0.0f};
    glm::vec2 Apply(glm::vec2 p) const { return p * a + b; }
    glm::vec2 Inverse(glm::vec2 p) const { return a != 0 ? (p - b) / a : glm::vec2(0.0f); }
    UiRect Apply(const UiRect& r) const { return {r.x * a + b.x, r.y * a + b.y, r.width * a, r.height * a}; }
    // This transform after `inner`.
    UiXform Then(const UiXform& inner) const { return {a * inner.a, b + inner.b * a}; }
};

}  // namespace engine
