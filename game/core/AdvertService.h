// Role: the advert service as the game asks for it: interstitials and rewarded videos, each video's outcome
// reported back to the one who asked.
#pragma once

#include <functional>
#include <string_view>

class AdvertService {
public:
    static constexpr std::string_view kRoleName = "adverts";
    virtual ~AdvertService() = default;

    // Loads an interstitial and a rewarded video ahead of need.
    virtual void RequestAdverts() = 0;
    virtual void ShowInterstitial() = 0;
    // Shows a rewarded video; onDone(true) once it was watched to the end, onDone(false) when it was refused or
    // none is available. onDone is called on the main thread, at most once.
    virtual void ShowRewardedVideo(std::function<void(bool granted)> onDone) = 0;
};
