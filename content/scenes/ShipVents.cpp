#include "content/scenes/ShipVents.h"

#include <cmath>
#include <string>

#include "content/models/ModelKit.h"
#include "content/models/Recipe.h"
#include "content/scenes/HuntHud.h"
#include "content/ship/RoomBuilder.h"
#include "content/ui/Palette.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Text.h"
#include "game/hunt/ButtonVent.h"
#include "game/hunt/ButtonVentTrip.h"
#include "game/hunt/Room.h"
#include "game/hunt/Vent.h"

namespace content {
namespace {

// Arrows lie just beyond the hatch's rim, pointing away from it.
constexpr float ARROW_OFFSET = 1.15f;
constexpr glm::vec3 ARROW_TAP{0.9f, 0.3f, 1.0f};

std::shared_ptr<engine::Mesh> ArrowMesh() {
    static const auto mesh = Recipe::Bake({{Shape::Box, {0, 0.02f, -0.22f}, {0.22f, 0.03f, 0.45f}, {}, 0},
                                           {Shape::Cone, {0, 0.02f, 0.18f}, {0.6f, 0.4f, 0.03f}, {90, 0, 0}, 0}},
                                          {glm::vec4(1.0f)});
    return mesh;
}

// A flat arrow on the floor from `from` toward `to` (room positions), under the vent at `from`.
engine::GameObject* Arrow(engine::Transform* vent, const glm::vec3& from, const glm::vec3& to, size_t index) {
    glm::vec3 way = to - from;
    way.y = 0.0f;
    const glm::vec3 dir = glm::length(way) > 0.0f ? glm::normalize(way) : glm::vec3(0, 0, 1);
    const float yaw = glm::degrees(std::atan2(dir.x, dir.z));
    engine::GameObject* arrow = ModelKit::Empty("Arrow_" + std::to_string(index), vent, dir * ARROW_OFFSET, {0, yaw, 0});
    ModelKit::Part("Look", arrow->transform(), ArrowMesh(), ModelKit::Glow(ui::Palette::VENT_ARROW));
    arrow->tag = std::string(game::ButtonVentTrip::TAG);
    arrow->layer = HuntHud::BUTTON_LAYER;
    auto* tap = arrow->AddComponent<engine::BoxCollider>();
    tap->isTrigger = true;
    tap->center = {0, ARROW_TAP.y * 0.5f, 0};
    tap->size = ARROW_TAP;
    arrow->AddComponent<game::ButtonVentTrip>()->layer = engine::LayerMask::Bit(HuntHud::BUTTON_LAYER);
    arrow->SetActive(false);
    return arrow;
}

}  // namespace

void ShipVents::Wire(const RoomParts& parts, game::Room* room) {
    std::vector<game::Vent*> vents;
    for (const RoomParts::Vent& part : parts.vents) {
        auto* vent = part.root->AddComponent<game::Vent>();
        vent->mAnim = part.anim;
        vent->effectHasBonus = part.effectHasBonus;
        vent->ventSound = part.sound;
        vent->mRoom = room;
        vent->objectRender = part.objectRender;
        vent->planeInside = part.planeInside;
        vent->mVolume = part.volume;
        const HuntHud::VentDisplays hud = HuntHud::BuildVentDisplays(part.buttonAnchor);
        vent->uiVentGroup = hud.uiVentGroup;
        vent->buttonVent = hud.buttonVent;
        vent->txtButton = hud.txtButton;
        vent->buttonToCrew = hud.buttonToCrew;
        vents.push_back(vent);
    }
    for (size_t i = 0; i < vents.size(); ++i) {
        const glm::vec3 from = parts.vents[i].root->transform()->LocalPosition();
        for (int32_t n : parts.vents[i].ventNeighbour) {
            if (n < 0 || static_cast<size_t>(n) >= vents.size()) continue;
            vents[i]->ventNeighbour.push_back(vents[static_cast<size_t>(n)]);
            const glm::vec3 to = parts.vents[static_cast<size_t>(n)].root->transform()->LocalPosition();
            vents[i]->arrows.push_back(Arrow(vents[i]->transform(), from, to, vents[i]->arrows.size()));
        }
    }
}

}  // namespace content
