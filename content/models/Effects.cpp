/*
 * Builds small looping effects from ordinary mesh parts that an animator moves, with no particle
 * system. A style table describes each effect, and both its animator controller and its sphere
 * mesh are derived from that row once, then shared by every later instance. The clip finds the
 * puffs by child name, so the "P0", "P1" names used in the curves and in Build must stay the same.
 * The caches are function statics filled on first use without a lock of their own.
 */
#include "content/models/Effects.h"

#include <cmath>
#include <map>
#include <string_view>
#include <vector>

#include "content/models/ModelKit.h"
#include "engine/core/AnimationClip.h"
#include "engine/core/AnimatorController.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

using P = engine::AnimationClip::Property;

// One row of the effect table. The ring lies flat in the local xz plane, and colours must hold at
// least one entry because Build takes an index modulo its size.
struct Style {
    std::string_view name;
    int count;
    std::vector<glm::vec4> colours;  // puffs take them in turn
    bool glow;                      // unlit, else lit and blended
    glm::vec3 origin;               // centre of the ring of puffs
    float spread;                   // ring radius at the start
    float size;                     // puff diameter at the start
    float period;                   // seconds per puff's life
    glm::vec3 drift;                // movement over one life
    float outward;                  // extra radial movement over one life
    // A factor on the mesh, not a diameter: Trail starts 0.16 wide and ends at 0.16 * 2.0 = 0.32.
    float grow;                     // scale at the end of a life
};

// Every effect that gets built needs a row here, since at() throws for a missing key. The returned
// reference stays valid because the map is static and never changes.
const Style& StyleOf(Effect effect) {
    static const std::map<Effect, Style> styles = {
        {Effect::Trail, {"Trail", 4, {{0.95f, 0.95f, 0.92f, 0.6f}}, false, {0, 0.08f, -0.3f}, 0.12f, 0.16f, 0.6f, {0, 0.1f, -0.3f}, 0.05f, 2.0f}},
        {Effect::Smoke, {"Smoke", 6, {{0.85f, 0.78f, 0.66f, 0.7f}}, false, {0, 0.15f, 0.6f}, 0.3f, 0.3f, 0.9f, {0, 0.4f, 0}, 0.3f, 2.2f}},
        {Effect::Sweat, {"Sweat", 3, {{0.45f, 0.8f, 1.0f, 1.0f}}, true, {0, 1.2f, 0.1f}, 0.35f, 0.1f, 0.7f, {0, -0.5f, 0}, 0.2f, 0.6f}},
        {Effect::Sparkle, {"Sparkle", 8, {{1.0f, 0.9f, 0.3f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}, true, {0, 0.8f, 0}, 0.2f, 0.12f, 0.5f, {0, 0.5f, 0}, 0.6f, 0.2f}},
        {Effect::Muzzle, {"Muzzle", 3, {{1.0f, 0.85f, 0.3f, 1.0f}, {1.0f, 0.55f, 0.15f, 1.0f}}, true, {0, 0, 0}, 0.03f, 0.14f, 0.12f, {0, 0, 0.15f}, 0.05f, 1.8f}},
        {Effect::Firework, {"Firework", 12, {{1.0f, 0.3f, 0.4f, 1.0f}, {0.3f, 0.9f, 1.0f, 1.0f}, {1.0f, 0.9f, 0.3f, 1.0f}}, true, {0, 2.5f, 0}, 0.1f, 0.16f, 1.0f, {0, 0.3f, 0}, 1.6f, 0.3f}},
        {Effect::Confetti, {"Confetti", 10, {{0.95f, 0.3f, 0.5f, 1.0f}, {0.3f, 0.8f, 0.4f, 1.0f}, {0.3f, 0.5f, 1.0f, 1.0f}, {1.0f, 0.85f, 0.2f, 1.0f}}, true, {0, 1.5f, 0}, 0.3f, 0.1f, 1.2f, {0, -1.2f, 0}, 0.8f, 1.0f}},
        {Effect::Burst, {"Burst", 7, {{1.0f, 0.45f, 0.3f, 1.0f}, {1.0f, 0.85f, 0.4f, 1.0f}}, true, {0, 0, 0}, 0.05f, 0.14f, 0.4f, {0, 0.1f, 0}, 0.6f, 0.3f}},
        {Effect::Slash, {"Slash", 9, {{1.0f, 0.15f, 0.2f, 1.0f}, {1.0f, 0.95f, 0.9f, 1.0f}, {0.6f, 0.03f, 0.06f, 1.0f}}, true, {0, 0.8f, 0}, 0.1f, 0.2f, 0.35f, {0, 0.35f, 0}, 1.2f, 0.3f}},
        {Effect::Impact, {"Impact", 8, {{1.0f, 0.95f, 0.6f, 1.0f}, {1.0f, 0.6f, 0.15f, 1.0f}, {1.0f, 0.2f, 0.15f, 1.0f}}, true, {0, 0.7f, 0}, 0.05f, 0.18f, 0.3f, {0, 0.2f, 0}, 0.8f, 0.2f}},
        {Effect::TreasureGlow, {"TreasureGlow", 5, {{1.0f, 0.85f, 0.25f, 1.0f}}, true, {0, 0.2f, 0}, 0.35f, 0.1f, 1.2f, {0, 0.9f, 0}, 0.0f, 0.4f}},
    };
    return styles.at(effect);
}

// Each puff loops through its life, staggered so the effect never pulses.
std::shared_ptr<const engine::AnimatorController> ControllerOf(Effect effect) {
    // The first call for an effect inserts an empty pointer and fills it below; later calls return
    // the same controller.
    static std::map<Effect, std::shared_ptr<const engine::AnimatorController>> controllers;
    auto& controller = controllers[effect];
    if (controller) return controller;
    const Style& s = StyleOf(effect);
    auto clip = std::make_shared<engine::AnimationClip>(s.period);
    for (int i = 0; i < s.count; ++i) {
        const float a = 6.2831853f * i / s.count;
        const glm::vec3 radial(std::cos(a), 0.0f, std::sin(a));
        const glm::vec3 start = s.origin + radial * s.spread;
        const glm::vec3 end = start + s.drift + radial * s.outward;
        // With Trail's four puffs the phases are 0, 0.25, 0.5 and 0.75.
        const float phase = static_cast<float>(i) / s.count;  // how far into its life at t = 0
        // The moment this puff's life ends within the clip. Trail's puff 1 starts a quarter
        // through, so it ends at 0.75 * 0.6 = 0.45 s.
        const float wrap = (1.0f - phase) * s.period;
        auto at = [&](float f) { return glm::mix(start, end, f); };
        auto scaled = [&](float f) { return glm::vec3(glm::mix(1.0f, s.grow, f)); };
        const std::string path = "P" + std::to_string(i);
        std::vector<engine::AnimationClip::Key> moves{{0, at(phase)}, {wrap, at(1.0f)}};
        std::vector<engine::AnimationClip::Key> sizes{{0, scaled(phase)}, {wrap, scaled(1.0f)}};
        // A puff that started partway jumps back to its birth within 0.1 ms, so it isn't seen
        // gliding backwards, then ages until it matches its key at time 0 and the loop closes
        // without a seam. Puff 0 has phase 0 and ends exactly with the clip, so the loop itself
        // makes its jump.
        if (wrap < s.period - 1e-4f) {
            moves.push_back({wrap + 1e-4f, at(0.0f)});
            moves.push_back({s.period, at(phase)});
            sizes.push_back({wrap + 1e-4f, scaled(0.0f)});
            sizes.push_back({s.period, scaled(phase)});
        }
        clip->AddCurve(path, P::LocalPosition, std::move(moves));
        clip->AddCurve(path, P::LocalScale, std::move(sizes));
    }
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("Play", clip).SetDrawOnly();  // puffs are only seen
    controller = c;
    return controller;
}

}  // namespace

// Makes a root with one child per puff and the animator on the root, so the curve paths resolve
// from there. An empty name falls back to the one in the style table.
engine::GameObject* Effects::Build(Effect effect, engine::Transform* parent, std::string name) {
    const Style& s = StyleOf(effect);
    engine::GameObject* root = ModelKit::Empty(name.empty() ? std::string(s.name) : std::move(name), parent);
    // The animation owns the puffs' scale, so their size is in the mesh.
    static std::map<Effect, std::shared_ptr<engine::Mesh>> blobs;
    // Cached per effect because the diameter is baked into the vertices and differs between
    // effects.
    auto& blob = blobs[effect];
    if (!blob) blob = engine::MeshBuilder::Sphere(s.size * 0.5f, 8, 5);
    for (int i = 0; i < s.count; ++i) {
        // Colours repeat around the ring: Confetti's ten puffs share four colours, so the first
        // two appear three times and the others twice.
        const glm::vec4& colour = s.colours[static_cast<size_t>(i) % s.colours.size()];
        ModelKit::Part("P" + std::to_string(i), root->transform(), blob,
                       s.glow ? ModelKit::Glow(colour) : ModelKit::Clear(colour), s.origin);
    }
    // The parts all start at the ring's centre; it is the clip that spreads them out.
    root->AddComponent<engine::Animator>()->SetController(ControllerOf(effect));
    return root;
}

}  // namespace content
