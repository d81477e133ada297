#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace game {

class Flourish;
class OverlayFade;

// On the hunt level's main camera: a fixed offset above and behind the
// player, looking down along +z, no smoothing. From the level's end it stays
// put, except for the glide to a reporting crewmate.
//
// It also carries the feel of a kill: a hit pause (the camera stops
// following for a moment; nothing in the game freezes, as the attack's own
// animation carries the kill) and a short shake on top of wherever the
// camera is. Both run on unscaled time and move nothing but the camera; no
// rule reads its place, and a tap aims through it as drawn, so it lands on
// what the player sees.
class CameraControl : public Singleton<CameraControl> {
public:
    static constexpr float TIME_MOVE_TO_REPORTER = 0.3f;
    // The firework loops while shown: it goes again after a few bursts.
    static constexpr float TIME_FIREWORK = 3.0f;
    // The level stands still in red for this long before the glide.
    static constexpr float TIME_REPORT_BEAT = 0.35f;
    static constexpr float TIME_HIT_PAUSE = 0.06f;
    static constexpr float TIME_SHAKE = 0.25f;

    engine::Ref<engine::Transform> target;
    float height = 4.5f;
    float distance = 6.64f;
    float angle = 31.5f;
    float heightStart = 4.5f;
    float distanceStart = 6.64f;
    float angleStart = 31.5f;
    engine::Ref<engine::GameObject> fireworkMoney;
    // The feel; optional. A shake of 0 turns the hit's camera feel off.
    float shakeStrength = 0.12f;
    engine::Ref<OverlayFade> reportVignette;
    engine::Ref<Flourish> winBurst;

    void MoveCamToReporter(engine::Transform* _reporter);
    void ShowFireWorkMoney();
    // A kill landed: hold still a moment, then shake.
    void Jolt();
    // The level is won: a burst over the player.
    void Celebrate();
    // How far the shake puts the camera off its place now.
    glm::vec3 ShakeOffset() const { return shakeOffset; }
    int JoltCount() const { return jolts; }

    void Start() override;
    void LateUpdate() override;

private:
    void Place(float h, float d, float a);
    glm::vec3 Shake() const;

    float holdLeft = 0.0f;
    float shakeLeft = 0.0f;
    glm::vec3 shakeOffset{0.0f};
    glm::vec3 placed{0.0f};  // where it last put the camera, shake included
    int jolts = 0;
};

}  // namespace game
