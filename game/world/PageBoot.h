// The boot screen: resolution, the splash title card, the first-launch notice with its permission requests, and
// the hand-over to the loading scene.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/world/WorldRefs.h"

namespace engine {
class Engine;
class Image;
class Text;
}

class PageBoot : public engine::ComponentOf<PageBoot> {
public:
    static constexpr const char* kSceneName = "Boot";
    // Asked for on the first launch, in this order.
    static constexpr const char* kPermissions[] = {"android.permission.READ_EXTERNAL_STORAGE",
                                                   "android.permission.ACCESS_FINE_LOCATION",
                                                   "android.permission.READ_PHONE_STATE"};

    std::string nameSceneLoad = "LoadData";
    ObjectRef contentSplash;
    ObjectRef contentShow;
    ObjectRef contentLoad;
    float timeSplash = 2;
    engine::Handle<engine::Image> mySplashImage;
    engine::Handle<engine::Text> textContent;
    engine::Handle<engine::Text> textLoading;
    engine::Handle<engine::Text> textButNext;
    bool showVideo = false;
    std::vector<std::string> listPermission;
    int32_t timePermission = 0;
    int32_t countPermission = 0;
    int32_t totalPermission = 0;
    // Nobody is there to read the notice (a headless or bot run): "next" is pressed as soon as it shows.
    bool autoNext = false;

    // Half of each side when both exceed 720 pixels, else the screen as it is.
    static glm::ivec2 ResolutionFor(glm::ivec2 screen);
    // The language index of the boot texts: the saved language code, else the device's language, when it is
    // supported; else 0.
    static int ChooseLanguage();

    void Start() override;
    void Update() override;
    void NextButtonClick();

    // The boot scene: the title card as the splash, the notice with its "next" button and the waiting layer.
    static void BuildScreen(engine::Engine& engine, bool autoNext);

private:
    void AfterSplash();
    void OnPermission(bool granted);
    void LoadNext();
    float splashSeconds_ = 0;
};
