/*
 * Builds the loading scene's ad and analytics objects and wires them together by pointer. The
 * local services sit on one object with the ad overlay under it, and both managers get the same
 * analytics component.
 */
#include "content/ads/AdServices.h"

#include "content/ads/AdOverlay.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdManager.h"
#include "game/ads/AnalyticsManager.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/LocalAdService.h"
#include "game/ads/LocalAnalytics.h"
#include "game/ads/LocalAttribution.h"
#include "game/ads/LocalRemoteConfig.h"

namespace content {

void AdServices::Build(engine::Transform* persistentRoot) {
    using engine::GameObject;
    // The services come before the managers, whose fields below are filled with pointers to them.
    GameObject* services = GameObject::Create("LocalServices", persistentRoot);
    auto* ads = services->AddComponent<game::LocalAdService>();
    auto* analytics = services->AddComponent<game::LocalAnalytics>();
    auto* remoteConfig = services->AddComponent<game::LocalRemoteConfig>();
    auto* attribution = services->AddComponent<game::LocalAttribution>();
    AdOverlay::Build(services->transform(), *ads);

    auto* adManager = GameObject::Create("AdManager", persistentRoot)->AddComponent<game::AdManager>();
    // One component fills both roles: the ad service also answers for the consent form.
    adManager->mediation = ads;
    adManager->consentForm = ads;
    adManager->analytics = analytics;
    adManager->attribution = attribution;

    auto* analyticsManager = GameObject::Create("AnalyticsManager", persistentRoot)->AddComponent<game::AnalyticsManager>();
    analyticsManager->analytics = analytics;
    analyticsManager->remoteConfig = remoteConfig;

    // Created without a parent, so it does not hang under the persistent root like the others.
    GameObject::Create("AppOpenAdManager")->AddComponent<game::AppOpenAdManager>();
}

}  // namespace content
