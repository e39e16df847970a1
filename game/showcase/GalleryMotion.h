// Keeps the gallery alive: fills sweep, the 3D model turns and the popup opens and closes, on unscaled time.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

class GalleryMotion : public engine::ComponentOf<GalleryMotion> {
public:
    std::vector<engine::Handle<engine::Image>> fills;
    engine::Handle<engine::GameObject> model;
    engine::Handle<engine::Animator> popup;
    float popupEvery = 3.0f;  // seconds between opening and closing

    void Start() override;
    void Update() override;

private:
    float popupClock_ = 0;
    bool popupOpen_ = false;
};
