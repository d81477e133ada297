#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace game {

// On the hunt level's main camera: a fixed offset above and behind the
// player, looking down along +z, no smoothing. From the level's end it stays
// put, except for the glide to a reporting crewmate.
class CameraControl : public Singleton<CameraControl> {
public:
    static constexpr float TIME_MOVE_TO_REPORTER = 0.3f;
    // The firework loops while shown: it goes again after a few bursts.
    static constexpr float TIME_FIREWORK = 3.0f;

    engine::Ref<engine::Transform> target;
    float height = 4.5f;
    float distance = 6.64f;
    float angle = 31.5f;
    float heightStart = 4.5f;
    float distanceStart = 6.64f;
    float angleStart = 31.5f;
    engine::Ref<engine::GameObject> fireworkMoney;

    void MoveCamToReporter(engine::Transform* _reporter);
    void ShowFireWorkMoney();

    void Start() override;
    void LateUpdate() override;

private:
    void Place(float h, float d, float a);
};

}  // namespace game
