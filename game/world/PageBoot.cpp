// The boot screen's steps: resolution, splash, language and texts, the notice and its permissions, hand-over.
#include "game/world/PageBoot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/platform/Permissions.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/core/LanguageCodes.h"
#include "game/core/Modules.h"
#include "game/core/SaveLoadData.h"
#include "game/core/SavedKeys.h"
#include "game/world/BootTexts.h"

// The boot sequence runs from Start through an optional splash to AfterSplash, which fills the
// texts and branches on the saved kBootGame value. While that value is 0 the notice shows and
// NextButtonClick asks for the permissions still missing; otherwise the loading scene is requested
// at once. OnPermission counts the answers and moves on after the last one. Each branch ends in
// LoadNext, and kBootGame becomes 1 only when the permissions service is there and nothing remains
// refused.
glm::ivec2 PageBoot::ResolutionFor(glm::ivec2 screen) {
    // One small side is enough to keep the screen: 1600 by 720 stays, while 1080 by 1920 becomes
    // 540 by 960.
    if (screen.x <= 720 || screen.y <= 720) return screen;
    return {static_cast<int>(std::nearbyint(screen.x / 2.0)), static_cast<int>(std::nearbyint(screen.y / 2.0))};
}

int PageBoot::ChooseLanguage() {
    const std::string saved = SaveLoadData::LoadData("SaveSetLanguage", true);
    int index = -1;
    // A saved code takes precedence even when it is not supported: the device is not asked then,
    // and the result falls back to 0.
    if (!saved.empty()) index = LanguageCodes::IndexOfShort(saved);
    else if (Modules::deviceServices) index = LanguageCodes::IndexOfDeviceName(Modules::deviceServices->SystemLanguage());
    return LanguageCodes::IsSupported(index) ? index : 0;
}

void PageBoot::Start() {
    const glm::vec2 screen = engine().backend().ScreenSize();
    const glm::ivec2 now(static_cast<int>(screen.x), static_cast<int>(screen.y));
    if (const glm::ivec2 wanted = ResolutionFor(now); wanted != now) engine().backend().SetResolution(wanted);
    // Without the splash the next step runs directly, within Start.
    if (!showVideo) {
        AfterSplash();
        return;
    }
    if (engine::GameObject* splash = contentSplash.Get()) splash->SetActive(true);
    Invoke("AfterSplash", timeSplash, [this] { AfterSplash(); });
}

void PageBoot::Update() {
    // the title card grows a little and settles while the splash shows
    engine::GameObject* splash = contentSplash.Get();
    if (!splash || !splash->activeInHierarchy()) return;
    // Counts only while the splash is visible, so the animation starts from its first visible
    // frame.
    splashSeconds_ += engine().time().deltaTime;
    // Scale runs from 0.9 to 1 in 0.6 s and opacity from 0 to 1 in 0.4 s: at 0.3 s the card has
    // scale 0.95 and alpha 0.75.
    const float grow = 0.9f + 0.1f * std::min(1.0f, splashSeconds_ / 0.6f);
    if (engine::Image* image = mySplashImage.Get()) {
        if (auto* rect = image->gameObject().GetComponent<engine::RectTransform>()) {
            // Starts from the current tween values, so the ones not set here keep what they had.
            engine::TweenValues tween = rect->tween();
            tween.scale = grow;
            tween.alpha = std::min(1.0f, splashSeconds_ / 0.4f);
            rect->ApplyTween(tween);
        }
    }
}

void PageBoot::AfterSplash() {
    if (engine::GameObject* splash = contentSplash.Get()) splash->SetActive(false);
    const int language = ChooseLanguage();
    if (engine::Text* t = textContent.Get()) t->text = BootTexts::Get("notifiPermission", language);
    if (engine::Text* t = textButNext.Get()) t->text = BootTexts::Get("notifiButNext", language);
    if (engine::Text* t = textLoading.Get()) t->text = BootTexts::Get("menuWaitMoment", language);
    // Stays true on later launches too, until a run has saved kBootGame as 1.
    const bool firstLaunch = SavedKeys::LoadPlainInt(SavedKeys::kBootGame) == 0;
    if (engine::GameObject* show = contentShow.Get()) show->SetActive(firstLaunch);
    if (engine::GameObject* load = contentLoad.Get()) load->SetActive(!firstLaunch);
    if (!firstLaunch) LoadNext();
    else if (autoNext) NextButtonClick();
}

void PageBoot::NextButtonClick() {
    if (engine::GameObject* show = contentShow.Get()) show->SetActive(false);
    auto* permissions = engine().GetSystem<engine::Permissions>();
    if (!permissions) engine().log().Info("wiring: no permissions service; nothing is asked");
    // The list is rebuilt on each press, so a second press does not add the same names twice.
    listPermission.clear();
    for (const char* name : kPermissions)
        if (permissions && !permissions->IsGranted(name)) listPermission.emplace_back(name);
    // The total and the zeroed counters must be in place before the request, because OnPermission
    // compares against them and an answer may come at once.
    totalPermission = static_cast<int32_t>(listPermission.size());
    timePermission = countPermission = 0;
    if (listPermission.empty()) {
        // Without the service the list is empty too, but nothing was checked, so the value stays 0
        // and the notice returns at the next launch.
        if (permissions) SavedKeys::SavePlainInt(SavedKeys::kBootGame, 1);
        LoadNext();
        return;
    }
    // The callback holds a handle instead of the bare pointer: an answer that arrives after the
    // page is gone finds it empty and is dropped.
    permissions->Request(listPermission, [self = engine::Handle<PageBoot>(this)](const std::string&, bool granted) {
        if (PageBoot* page = self.Get()) page->OnPermission(granted);
    });
}

void PageBoot::OnPermission(bool granted) {
    ++timePermission;
    if (granted) ++countPermission;
    // Waits for one answer per requested name. With three asked and two granted, the third answer
    // gets past this line, 3 <= 2 fails, and kBootGame stays 0.
    if (timePermission < totalPermission) return;
    // a refused permission brings the notice back at the next launch
    if (timePermission <= countPermission) SavedKeys::SavePlainInt(SavedKeys::kBootGame, 1);
    LoadNext();
}

// Shows the waiting layer first, which after the notice path is still hidden, so the screen is not
// bare while the scene changes.
void PageBoot::LoadNext() {
    if (engine::GameObject* load = contentLoad.Get()) load->SetActive(true);
    engine().LoadScene(nameSceneLoad);
}
