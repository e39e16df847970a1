// The stand-in adverts: logged, never shown.
#include "game/online/AdvertStandIn.h"

#include "engine/core/Engine.h"

// Answers advert calls with log lines alone; a rewarded video reports false to its callback before
// the call returns.
void AdvertStandIn::ShowInterstitial() {
    engine().log().Info("adverts: no interstitial available");
}

void AdvertStandIn::ShowRewardedVideo(std::function<void(bool granted)> onDone) {
    engine().log().Info(std::string("adverts: ") + kNoVideo);
    if (onDone) onDone(false);
}
