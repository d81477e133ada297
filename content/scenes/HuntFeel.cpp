/*
 * Assembles the hunt's brief visual effects and hands them to the components that play them. Build
 * stores the two kill effects on the player and the win burst and the red rim on the camera
 * control, so both must exist first. The effects in the world are object trees with a Flourish on
 * the root, returned switched off; the rim is a screen overlay worked by an OverlayFade instead.
 */
#include "content/scenes/HuntFeel.h"

#include <utility>

#include "content/models/ModelKit.h"
#include "content/textures/VignetteTexture.h"
#include "content/ui/Layout.h"
#include "content/ui/OverlayCanvas.h"
#include "content/ui/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/hunt/CameraControl.h"
#include "game/hunt/Flourish.h"
#include "game/hunt/OverlayFade.h"
#include "game/hunt/Player.h"

namespace content {
namespace {

constexpr glm::vec4 SLASH_WHITE{1.0f, 0.97f, 0.95f, 1.0f};
constexpr glm::vec4 SHOT_FLASH{1.0f, 0.9f, 0.55f, 1.0f};
constexpr glm::vec4 REPORT_RED{0.85f, 0.05f, 0.08f, 0.75f};
// The HUD canvas sorts at 10, the controls at 5 and the edge markers at 4, so 9 also tints the
// stick and the markers.
constexpr int REPORT_SORTING = 9;  // over the world, under the HUD
constexpr float REPORT_FADE = 0.12f;
constexpr float WIN_BURST_SIZE = 2.2f;
constexpr int WIN_CONFETTI_RINGS = 3;
constexpr float HIT_SIZE = 1.4f;  // read at the distance the camera keeps

engine::GameObject* Hidden(game::Flourish* flourish) {
    flourish->gameObject()->SetActive(false);
    return flourish->gameObject();
}

// The cut across the victim as the camera sees it, with the spray behind.
game::Flourish* Slash() {
    // The root comes back already hidden, so the parts added below it stay unseen until the root
    // is switched on.
    game::Flourish* slash = HuntFeel::OneShot(Effect::Slash, nullptr, HuntFeel::TIME_HIT, "HitSlash");
    slash->size = glm::vec3(HIT_SIZE);
    static const auto streak = engine::MeshBuilder::Sphere(0.5f, 12, 6);
    // Towards the camera and over the victim's head, so the figures hide none of it.
    ModelKit::Part("Streak", slash->transform(), streak, ModelKit::Glow(SLASH_WHITE), {0, 1.0f, -0.5f}, {0, 0, 35},
                   {2.4f, 0.16f, 0.16f});
    // The red lies 0.07 lower and 0.05 farther from the camera than the white, taller but shorter,
    // so it rims the streak and leaves the white tips bare. Both need the same 35 degree turn to
    // stay parallel.
    ModelKit::Part("Edge", slash->transform(), streak, ModelKit::Glow(ui::Palette::KILL_RED), {0.03f, 0.93f, -0.45f},
                   {0, 0, 35}, {2.1f, 0.34f, 0.08f});
    return slash;
}

game::Flourish* Shot() {
    // 0.4 * 0.75 gives a life of 0.3, a quarter shorter than the slash.
    game::Flourish* shot = HuntFeel::OneShot(Effect::Impact, nullptr, HuntFeel::TIME_HIT * 0.75f, "HitShot");
    shot->size = glm::vec3(HIT_SIZE);
    static const auto flash = engine::MeshBuilder::Sphere(0.22f, 12, 6);
    ModelKit::Part("Flash", shot->transform(), flash, ModelKit::Glow(SHOT_FLASH), {0, 0.8f, -0.4f});
    return shot;
}

game::Flourish* WinBurst() {
    // An empty root gathers several effects, so a single Flourish governs them together.
    engine::GameObject* root = ModelKit::Empty("WinBurst", nullptr);
    // Rings of confetti turned and sized apart, so the pieces fill the air.
    for (int ring = 0; ring < WIN_CONFETTI_RINGS; ++ring) {
        engine::Transform* t = Effects::Build(Effect::Confetti, root->transform())->transform();
        // Rings 0, 1 and 2 get turns of 0, 37 and 74 degrees and scales of 0.7, 1.05 and 1.4.
        t->SetLocalEulerAngles({0, 37.0f * ring, 0});
        t->SetLocalScale(glm::vec3(0.7f + 0.35f * ring));
    }
    Effects::Build(Effect::Firework, root->transform());
    auto* burst = root->AddComponent<game::Flourish>();
    burst->life = HuntFeel::TIME_WIN_BURST;
    burst->size = glm::vec3(WIN_BURST_SIZE);
    Hidden(burst);
    return burst;
}

game::OverlayFade* ReportRim() {
    engine::Canvas* canvas = ui::OverlayCanvas("ReportRim", REPORT_SORTING);
    engine::GameObject* object = engine::GameObject::Create("Vignette", canvas->transform());
    ui::Place(object, glm::vec2(0.0f), glm::vec2(1.0f));
    auto* image = object->AddComponent<engine::Image>();
    static const auto sprite = std::make_shared<engine::Sprite>("Vignette", VignetteTexture::Build(128));
    image->sprite = sprite;
    image->color = REPORT_RED;
    // The image covers the whole screen above the controls and would otherwise catch the touches
    // meant for them.
    image->raycastTarget = false;
    auto* fade = object->AddComponent<game::OverlayFade>();
    fade->graphic = image;
    fade->fadeTime = REPORT_FADE;
    return fade;
}

}  // namespace

game::Flourish* HuntFeel::OneShot(Effect effect, engine::Transform* parent, float life, std::string name) {
    engine::GameObject* root = Effects::Build(effect, parent, std::move(name));
    auto* flourish = root->AddComponent<game::Flourish>();
    flourish->life = life;
    Hidden(flourish);
    return flourish;
}

// Adds to the object it is given instead of building one, so drops must not be null.
game::Flourish* HuntFeel::Splat(engine::GameObject* drops) {
    auto* splat = drops->AddComponent<game::Flourish>();
    splat->stays = true;
    Hidden(splat);
    return splat;
}

// Each call builds a new set and overwrites the four pointers.
void HuntFeel::Build(game::CameraControl& rig, game::Player& player) {
    player.slashEffect = Slash();
    player.shotEffect = Shot();
    rig.winBurst = WinBurst();
    rig.reportVignette = ReportRim();
}

}  // namespace content
