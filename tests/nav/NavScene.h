#pragma once
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"

// Ship-like test geometry: floors with their top at y 0, walls 2.5 high and
// 0.2 thick, rooms of 10 x 10 with doorways 1.5 wide.
struct NavScene {
    static constexpr float ROOM = 10.0f;
    static constexpr float WALL = 0.2f;
    static constexpr float DOOR = 1.5f;

    engine::World world;
    engine::NavMesh& nav;

    NavScene() : nav(world.AddSystem<engine::NavMesh>()) {}

    engine::GameObject* Box(const char* name, engine::NavMeshSource::Kind kind, glm::vec3 center, glm::vec3 size,
                            engine::Transform* parent = nullptr) {
        engine::GameObject* o = engine::GameObject::Create(name, parent);
        o->transform()->SetLocalPosition(center);
        auto* source = o->AddComponent<engine::NavMeshSource>();
        source->kind = kind;
        source->size = size;
        return o;
    }
    engine::GameObject* Floor(glm::vec3 center, glm::vec3 size, engine::Transform* parent = nullptr) {
        return Box("Floor", engine::NavMeshSource::Kind::Walkable, center + glm::vec3(0, -0.1f, 0),
                   {size.x, 0.2f, size.z}, parent);
    }
    engine::GameObject* Wall(glm::vec3 from, glm::vec3 to, engine::Transform* parent = nullptr) {
        const glm::vec3 c = (from + to) * 0.5f;
        const glm::vec3 d = glm::abs(to - from);
        return Box("Wall", engine::NavMeshSource::Kind::Obstacle, {c.x, 1.25f, c.z},
                   {std::max(d.x, WALL), 2.5f, std::max(d.z, WALL)}, parent);
    }
    // A wall along one side with a doorway in its middle when `door` is set.
    void Side(glm::vec3 a, glm::vec3 b, bool door, engine::Transform* parent) {
        if (!door) {
            Wall(a, b, parent);
            return;
        }
        const glm::vec3 mid = (a + b) * 0.5f;
        const glm::vec3 half = glm::normalize(b - a) * (DOOR * 0.5f);
        Wall(a, mid - half, parent);
        Wall(mid + half, b, parent);
    }
    // A room centred at (x, 0, z) under its own root, with doorways on the
    // sides named in `doors` (N +z, S -z, E +x, W -x).
    engine::GameObject* Room(float x, float z, std::string_view doors) {
        engine::GameObject* root = engine::GameObject::Create("Room");
        root->transform()->SetPosition({x, 0, z});
        engine::Transform* r = root->transform();
        const float h = ROOM * 0.5f;
        Floor({0, 0, 0}, {ROOM, 0, ROOM}, r);
        auto has = [&](char side) { return doors.find(side) != std::string_view::npos; };
        Side({-h, 0, h}, {h, 0, h}, has('N'), r);
        Side({-h, 0, -h}, {h, 0, -h}, has('S'), r);
        Side({h, 0, -h}, {h, 0, h}, has('E'), r);
        Side({-h, 0, -h}, {-h, 0, h}, has('W'), r);
        return root;
    }
    // Five rooms in a row joined by doorways, as a level lays them out.
    void FiveRooms() {
        for (int i = 0; i < 5; ++i) {
            std::string doors;
            if (i > 0) doors += 'W';
            if (i < 4) doors += 'E';
            Room(static_cast<float>(i) * ROOM, 0.0f, doors);
        }
    }

    engine::NavMeshAgent* Agent(const std::string& name, glm::vec3 at, float stoppingDistance = 0.3f) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->transform()->SetPosition(at);
        auto* agent = o->AddComponent<engine::NavMeshAgent>();
        agent->stoppingDistance = stoppingDistance;
        return agent;
    }
    static glm::vec3 Where(const engine::NavMeshAgent* a) { return a->transform()->Position(); }
    static float FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }
};
