#pragma once

namespace engine {
class Transform;
}

namespace content {

// The ad and analytics objects of the loading scene: under the persistent
// root, the ad manager and the analytics manager wired to the local ad,
// analytics, remote-configuration and attribution services, with what the ad
// service draws; beside it, the app-open ad's scene singleton.
class AdServices {
public:
    static void Build(engine::Transform* persistentRoot);
};

}  // namespace content
