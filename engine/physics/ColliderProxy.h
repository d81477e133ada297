#pragma once
#include <cstdint>
#include <memory>

#include <btBulletCollisionCommon.h>
#include <glm/glm.hpp>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/ShapeOverlap.h"

namespace engine {

class Collider;
struct BodyProxy;

// Bullet's side of one collider: its own object in the query world (ray
// casts, trigger overlaps) and, if solid, a static object or a child of its
// body's compound in the dynamics world. A collider switched off keeps its
// proxy, shape and place in the query world's tree, so showing it again
// allocates nothing; only its destruction lets them go.
struct ColliderProxy {
    Collider* collider = nullptr;
    uint64_t id = 0;  // the collider's, kept here for the trigger pass
    uint32_t serial = 0;  // tells a re-registered collider from its old self
    BodyProxy* body = nullptr;
    bool registered = false;  // its collider is enabled and active
    bool built = false;  // in the worlds as its collider stands; only built proxies pair
    bool bodyPart = false;  // moves with a body: kept among the moving proxies while off

    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject queryObject;
    std::unique_ptr<btCollisionObject> staticObject;
    btTransform localPose = btTransform::getIdentity();  // in its body

    // What the built objects were made from.
    bool isTrigger = false;
    ColliderShape shapeDesc;
    glm::vec3 center{0.0f};
    glm::vec3 scale{1.0f};
    // The transform's world version as the query object was last placed, and
    // as the last look for changes found it.
    uint32_t worldVersion = 0;
    uint32_t flushVersion = 0;
    // Built or moved since the last trigger pass: its overlaps need testing.
    bool moved = true;
    PlacedPrimitive placed;  // the query object's shape where it stands
    uint64_t localSignature = 0;
};

}  // namespace engine
