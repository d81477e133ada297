/*
 * Loads the ship and one level's data, then stands up room pieces and display figures at the
 * positions and rotations the level gives. While the rooms are placed, a box grows around them,
 * and that box goes to ViewRig last, so rooms must be built before the view. Without a ship or
 * level data it logs a warning and leaves the scene empty.
 */
#include "content/scenes/LevelView.h"

#include <algorithm>
#include <string>

#include "content/levels/LevelData.h"
#include "content/models/Bodies.h"
#include "content/models/CrewFigure.h"
#include "content/models/Hats.h"
#include "content/scenes/ViewRig.h"
#include "content/ship/RoomBuilder.h"
#include "content/ship/ShipData.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Constant.h"

namespace content {

namespace {

void Place(engine::Transform* t, const glm::vec3& pos, const glm::vec3& euler) {
    t->SetPosition(pos);
    t->SetEulerAngles(euler);
}

}  // namespace

void LevelView::Build(int level) {
    const auto ship = ShipData::Load();
    const auto data = LevelData::Load(level);
    if (!ship || !data) {
        engine::Debug::LogWarning("level view: no ship or no level %d", level);
        return;
    }
    // Starts inside out, so the first room placed replaces both corners.
    glm::vec3 low(1e9f), high(-1e9f);
    for (const game::RoomInfo& room : data->listRoom) {
        if (room.index < 0 || room.index >= static_cast<int>(ship->rooms.size())) continue;
        engine::Transform* t = RoomBuilder::Build(*ship, room.index).root->transform();
        Place(t, room.pos, room.rotate);
        t->SetLocalScale(room.scalse);
        // Positions are room centres: with a roomSize of 10, a room at x 20 widens the box to 15
        // and 25.
        const glm::vec3 half(ship->roomSize * 0.5f, 0.0f, ship->roomSize * 0.5f);
        low = glm::min(low, room.pos - half);
        high = glm::max(high, room.pos + half + glm::vec3(0, ship->wallHeight, 0));
    }
    Place(CrewFigure::Build(FigureRole::Display, FigureParts::PLAYER_COLOUR).root->transform(), data->player.pos,
          data->player.rotate);
    for (size_t i = 0; i < data->crewmates.size(); ++i) {
        // A crewmate beyond the end of the colour list is shown white.
        const glm::vec4 colour = i < data->colorCrewmates.size() ? data->colorCrewmates[i] : glm::vec4(1.0f);
        const FigureParts crew = CrewFigure::Build(FigureRole::Display, colour);
        // Steps of 7 give crewmates 0, 1 and 2 designs 0, 7 and 14, wrapped at CREW_HAT_COUNT, the
        // same on every build.
        Hats::Build(Hats::CrewDesign(static_cast<int>(i * 7 % Hats::CREW_HAT_COUNT)), "Hat", crew.hatRoot);
        Place(crew.root->transform(), data->crewmates[i].pos, data->crewmates[i].rotate);
    }
    for (const BodyInfo& body : data->bodies) {
        const DeathParts death = Bodies::BuildDeath(body.color);
        death.bodyRender->gameObject()->SetActive(false);  // as it lies after its first moment
        death.backPack_1->gameObject()->SetActive(false);
        Place(death.root->transform(), body.pos, body.rotate);
    }
    ViewRig::Build(low, high);
}

void LevelView::Register(engine::World& world) {
    // Captured by value, since Build runs after this loop has ended.
    for (int level = 1; level <= game::Constant::MAX_LEVEL; ++level)
        world.RegisterScene("LevelView_" + std::to_string(level), [level] { Build(level); });
}

}  // namespace content
