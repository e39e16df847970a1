// The advert service until the advertising network is reached: nothing is loaded, and every rewarded video ends
// at once as "no video available".
#pragma once

#include "engine/core/Component.h"
#include "game/core/AdvertService.h"

class AdvertStandIn : public engine::ComponentOf<AdvertStandIn>, public AdvertService {
public:
    static constexpr const char* kNoVideo = "no video available";

    void RequestAdverts() override {}
    void ShowInterstitial() override;
    void ShowRewardedVideo(std::function<void(bool granted)> onDone) override;
};
