// Frame drawing: cameras by depth, overlays after them.
#include "engine/render/Renderer.h"

#include <algorithm>

#include <epoxy/gl.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"

namespace engine {

Renderer::Renderer(RenderWorld& world) : world_(world), drawer_(world) {}

Renderer::~Renderer() = default;

bool Renderer::Init(std::string& error) {
    const GlslDialect dialect = epoxy_is_desktop_gl() ? GlslDialect::Desktop330 : GlslDialect::Es300;
    // The scene target is set up only after the drawer succeeds, so `error` keeps the first
    // failure's message. While `ready_` is false, OnRender, DrawCamera and ReadPixels all return
    // early.
    ready_ = drawer_.Init(error) && sceneTarget_.Init(dialect, error);
    return ready_;
}

void Renderer::OnRender(Engine& engine) {
    const glm::vec2 size = engine.backend().ScreenSize();
    screen_ = glm::ivec2(size);
    // Reset before the early return, so a skipped frame does not keep the previous frame's counts.
    // DrawCamera calls made by overlays add to the same counts.
    counts_ = {};
    if (!ready_ || screen_.x <= 0 || screen_.y <= 0) return;

    // the window's own framebuffer is not always 0 (some platforms draw into one of theirs)
    GLint windowBuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &windowBuffer);
    sceneSize_ = GlSceneTarget::SceneSize(screen_, world_.settings().renderScale);
    // When the sizes match or the target cannot be bound, the cameras draw straight into the
    // window at full size.
    const bool scaled = sceneSize_ != screen_ && sceneTarget_.Bind(sceneSize_);
    if (!scaled) {
        sceneSize_ = screen_;
        sceneTarget_.Release();
    }

    glViewport(0, 0, sceneSize_.x, sceneSize_.y);
    // glClear obeys the scissor test and the depth mask, so both are set first; a leftover scissor
    // box would leave part of the frame uncleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    cameraOrder_.clear();
    world_.cameras().ForEach([&](Camera& c) {
        if (!c.manualRender) cameraOrder_.push_back(&c);
    });
    // Stable, so cameras of equal depth keep the world's order: depths 1, 0, 1 draw as second,
    // first, third.
    std::stable_sort(cameraOrder_.begin(), cameraOrder_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* c : cameraOrder_) drawer_.Draw(*c, glm::vec2(sceneSize_), nullptr, counts_);

    if (scaled) sceneTarget_.ScaleUpTo(static_cast<GLuint>(windowBuffer), screen_);

    // an overlay may remove itself or add another while drawing, so walk a copy kept between frames
    overlaysDrawing_.assign(overlays_.begin(), overlays_.end());
    for (const Overlay& o : overlaysDrawing_) {
        // Set again for each overlay, because the one before may have changed the viewport.
        glViewport(0, 0, screen_.x, screen_.y);
        o.draw(OverlayContext{engine, *this, screen_});
    }
    drawer_.resources().CollectGarbage();
}

int Renderer::AddOverlay(OverlayDrawer draw, int order) {
    const int id = nextOverlayId_++;
    // The first item with a greater order marks the place: adding order 0 to 0, 0, 5 inserts at
    // index 2, after its equals.
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                               [](int o, const Overlay& item) { return o < item.order; });
    overlays_.insert(at, Overlay{id, order, std::move(draw)});
    return id;
}

void Renderer::RemoveOverlay(int id) {
    std::erase_if(overlays_, [id](const Overlay& o) { return o.id == id; });
}

void Renderer::DrawCamera(const Camera& camera, const glm::ivec4* clip) {
    if (!ready_) return;
    // Uses the full screen size, not `sceneSize_`, because overlays draw after the scene has been
    // scaled up.
    drawer_.Draw(camera, glm::vec2(screen_), clip, counts_);
}

bool Renderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
    width = screen_.x;
    height = screen_.y;
    if (!ready_ || width <= 0 || height <= 0) return false;
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> raw(row * static_cast<size_t>(height));
    // Rows must be packed tightly to fit `raw`: under an alignment of 8, a 3-pixel row of 12 bytes
    // would take 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL reads bottom row first
    rgba.resize(raw.size());
    for (int y = 0; y < height; ++y)
        std::copy_n(raw.begin() + static_cast<ptrdiff_t>(row * static_cast<size_t>(height - 1 - y)), row,
                    rgba.begin() + static_cast<ptrdiff_t>(row * static_cast<size_t>(y)));
    // Makes the picture opaque, whatever alpha blending left in the buffer.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return glGetError() == GL_NO_ERROR;
}

}  // namespace engine
