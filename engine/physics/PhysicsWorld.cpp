#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Time.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PoseSignature.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerTracker.h"

namespace engine {
namespace {

constexpr float MIN_MASS = 1e-4f;
// Bullet's defaults put a body that moves slower than 0.8 m/s to sleep after
// two seconds; a character walking slowly must keep walking.
constexpr float SLEEP_LINEAR = 0.05f;
constexpr float SLEEP_ANGULAR = 0.05f;
// Rays longer than this are cut: Bullet's ray test needs finite ends.
constexpr float RAY_LIMIT = 1e5f;

btTransform BodyPose(const Rigidbody& rb) {
    const Transform* t = rb.transform();
    return ToBullet(t->Position(), t->Rotation());
}

btTransform ColliderPose(const Collider& c) {
    const Transform* t = c.transform();
    return ToBullet(t->TransformPoint(c.center), t->Rotation());
}

// Drag is a rate per second; Bullet's damping is the fraction lost per second.
float Damping(float rate) { return 1.0f - std::exp(-std::max(rate, 0.0f)); }

// The inertia of a solid box filling the bounds, as Bullet does for compounds.
btVector3 BoxInertia(float mass, const btVector3& lo, const btVector3& hi) {
    const btVector3 e = lo.x() <= hi.x() ? hi - lo : btVector3(1, 1, 1);
    return mass / 12.0f * btVector3(e.y() * e.y() + e.z() * e.z(), e.x() * e.x() + e.z() * e.z(),
                                    e.x() * e.x() + e.y() * e.y());
}

struct MaskedRayResult : btCollisionWorld::ClosestRayResultCallback {
    MaskedRayResult(const btVector3& from, const btVector3& to, uint32_t mask)
        : ClosestRayResultCallback(from, to), layerMask(mask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const ColliderProxy* p = static_cast<const ColliderProxy*>(object->getUserPointer());
        const Collider* c = p->collider;
        return p->built && !c->IsDestroyed() && LayerMask::Contains(layerMask, c->gameObject()->layer);
    }
    uint32_t layerMask;
};

// Tells the broadphase the object is where it was, which keeps it in the tree
// of moving proxies (one left unmentioned for two passes is moved to the
// static tree, and back when it next moves).
void KeepMoving(btCollisionWorld& world, btCollisionObject& object) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    const btVector3 lo = proxy->m_aabbMin, hi = proxy->m_aabbMax;
    world.getBroadphase()->setAabb(proxy, lo, hi, world.getDispatcher());
}

// Adds to the query world's pair cache every pair a proxy's leaf makes in a
// tree, as Bullet does for a leaf it has just moved.
struct PairFinder : btDbvt::ICollide {
    explicit PairFinder(btOverlappingPairCache& pairs) : pairs(pairs) {}
    void Process(const btDbvtNode* a, const btDbvtNode* b) override {
        auto* pa = static_cast<btDbvtProxy*>(a->data);
        auto* pb = static_cast<btDbvtProxy*>(b->data);
        if (pa != pb) pairs.addOverlappingPair(pa, pb);
    }
    btOverlappingPairCache& pairs;
};

// The layer a dynamics-world object stands on: its body's object's, or its
// collider's own for a static solid.
int LayerOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (const btRigidBody* body = btRigidBody::upcast(object))
        return static_cast<const BodyProxy*>(body->getUserPointer())->rigidbody->gameObject()->layer;
    return static_cast<const ColliderProxy*>(object->getUserPointer())->collider->gameObject()->layer;
}

// Whether the part is in its body's Bullet shape or inertia, so that adding,
// changing or removing it builds the body again.
bool ShapesBody(const ColliderProxy& p) { return !p.isTrigger || p.body->triggersOnly; }

// Bullet's own group test, then the layers told to ignore each other.
struct LayerFilter : btOverlapFilterCallback {
    explicit LayerFilter(const PhysicsWorld& world) : world(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        return !world.GetIgnoreLayerCollision(LayerOf(p0), LayerOf(p1));
    }
    const PhysicsWorld& world;
};

// Bullet's default pools hold 4,096 contact manifolds and pair algorithms
// (about 4 MB); a level's few dozen bodies need far fewer, and a full pool
// falls back to the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

// The dynamics world holds bodies and static solids; the query world holds
// every collider on its own, for ray casts and trigger overlaps.
struct PhysicsWorld::Worlds {
    Worlds(const PhysicsWorld& owner, btOverlappingPairCache* queryPairs) : layers(owner), queryBroadphase(queryPairs) {
        dynamics.getPairCache()->setOverlapFilterCallback(&layers);
    }
    ~Worlds() { dynamics.getPairCache()->setOverlapFilterCallback(nullptr); }

    LayerFilter layers;
    btDefaultCollisionConfiguration config{SmallPools()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    btCollisionDispatcher queryDispatcher{&config};
    btDbvtBroadphase queryBroadphase;
    btCollisionWorld query{&queryDispatcher, &queryBroadphase, &config};
};

PhysicsWorld::PhysicsWorld()
    : triggers(std::make_unique<TriggerTracker>()), bullet(std::make_unique<Worlds>(*this, triggers->PairCache())) {
    bullet->dynamics.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Broadphase boxes of moving objects reach ahead along their motion, so
    // a walking character is not re-sorted into the tree every step.
    bullet->queryBroadphase.m_prediction = 1.0f;
    bullet->broadphase.m_prediction = 1.0f;
    // Only what moves has its box refreshed each step; static parts are
    // refreshed when game code moves them.
    bullet->dynamics.setForceUpdateAllAabbs(false);
    triggers->Attach(bullet->query);
    colliders.reserve(512);
    parked.reserve(512);
    bodies.reserve(128);
    solidParts.reserve(16);
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& b : bodies) TearDownBody(*b);
    for (auto& c : colliders) TearDownCollider(*c);
    for (auto* list : {&colliders, &parked})
        for (auto& c : *list)
            if (c->queryObject.getBroadphaseHandle()) bullet->query.removeCollisionObject(&c->queryObject);
}

namespace {

// Moves the proxy from one list to the end of the other; the lists have room
// reserved, so this allocates nothing.
void MoveProxy(const ColliderProxy* p, std::vector<std::unique_ptr<ColliderProxy>>& from,
               std::vector<std::unique_ptr<ColliderProxy>>& to) {
    const auto at = std::find_if(from.begin(), from.end(), [p](const auto& c) { return c.get() == p; });
    to.push_back(std::move(*at));
    from.erase(at);
}

}  // namespace

// ---- registration ------------------------------------------------------------

void PhysicsWorld::Register(Collider* collider) {
    ColliderProxy* p = collider->proxy;  // kept from when it was last switched off
    if (!p) {
        auto made = std::make_unique<ColliderProxy>();
        p = made.get();
        p->collider = collider;
        p->id = collider->Id();
        collider->proxy = p;
        colliders.push_back(std::move(made));
    } else {
        MoveProxy(p, parked, colliders);  // at the end, where registering it anew would put it
    }
    p->registered = true;
    p->serial = nextSerial++;
    collider->world = this;
}

void PhysicsWorld::Unregister(Collider* collider) {
    ColliderProxy* p = collider->proxy;
    if (!p || !p->registered) return;
    triggers->Forget(*collider);
    TearDownCollider(*p);
    p->registered = false;
    MoveProxy(p, colliders, parked);
}

void PhysicsWorld::Remove(Collider* collider) {
    ColliderProxy* p = collider->proxy;
    if (!p) return;
    Unregister(collider);
    if (p->queryObject.getBroadphaseHandle()) bullet->query.removeCollisionObject(&p->queryObject);
    collider->proxy = nullptr;
    std::erase_if(parked, [p](const auto& c) { return c.get() == p; });
}

void PhysicsWorld::Register(Rigidbody* body) {
    auto b = std::make_unique<BodyProxy>();
    b->rigidbody = body;
    body->proxy = b.get();
    body->world = this;
    bodies.push_back(std::move(b));
    // Colliders below it now belong to it.
    for (auto& c : colliders)
        if (c->collider->transform()->IsChildOf(body->transform())) TearDownCollider(*c);
}

void PhysicsWorld::Unregister(Rigidbody* body) {
    BodyProxy* b = body->proxy;
    if (!b) return;
    TearDownBody(*b);
    for (auto& c : colliders)
        if (c->body == b) TearDownCollider(*c);
    body->proxy = nullptr;
    std::erase_if(bodies, [b](const auto& p) { return p.get() == b; });
}

Rigidbody* PhysicsWorld::FindBody(const Collider& collider) const {
    for (const Transform* t = collider.transform(); t; t = t->Parent())
        if (Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->proxy) return rb;
    return nullptr;
}

// ---- building ----------------------------------------------------------------

void PhysicsWorld::BuildCollider(ColliderProxy& p) {
    const Collider& c = *p.collider;
    Rigidbody* rb = FindBody(c);
    p.body = rb ? rb->proxy : nullptr;
    p.bodyPart = p.body != nullptr;
    p.isTrigger = c.isTrigger;
    const ColliderShape shapeDesc = c.Shape();
    const glm::vec3 scale = c.transform()->LossyScale();
    // No body refers to the old shape: tearing the collider down tore down
    // every body it shaped.
    if (!p.shape || !(shapeDesc == p.shapeDesc) || scale != p.scale) p.shape = CreateBulletShape(shapeDesc, scale);
    p.shapeDesc = shapeDesc;
    p.center = c.center;
    p.scale = scale;
    const btTransform pose = ColliderPose(c);

    p.queryObject.setCollisionShape(p.shape.get());
    p.queryObject.setWorldTransform(pose);
    p.queryObject.setUserPointer(&p);
    p.built = true;  // before it pairs
    PlaceInQuery(p);

    if (p.body) {
        p.localPose = BodyPose(*rb).inverse() * pose;
        p.localSignature = PoseSignature(c.transform(), rb->transform());
        if (ShapesBody(p)) TearDownBody(*p.body);  // its compound or inertia changes
    } else if (!p.isTrigger) {
        p.staticObject = std::make_unique<btCollisionObject>();
        p.staticObject->setCollisionShape(p.shape.get());
        p.staticObject->setWorldTransform(pose);
        p.staticObject->setUserPointer(&p);
        p.staticObject->setActivationState(ISLAND_SLEEPING);
        bullet->dynamics.addCollisionObject(p.staticObject.get(), btBroadphaseProxy::StaticFilter,
                                            btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
    p.worldVersion = p.flushVersion = c.transform()->WorldVersion();
    p.moved = true;
    p.placed = Place(p.queryObject);
}

// The first build adds the query object; a later one moves it in place, which
// finds its pairs again as adding it would. One in the tree of still proxies
// (a button that does not move, switched off long enough) stays in that tree:
// moving it to the tree of moving ones would allocate.
void PhysicsWorld::PlaceInQuery(ColliderProxy& p) {
    btBroadphaseProxy* handle = p.queryObject.getBroadphaseHandle();
    if (!handle) {
        bullet->query.addCollisionObject(&p.queryObject);
        return;
    }
    btVector3 lo, hi;
    p.shape->getAabb(p.queryObject.getWorldTransform(), lo, hi);
    btDbvtBroadphase& tree = bullet->queryBroadphase;
    auto* proxy = static_cast<btDbvtProxy*>(handle);
    if (proxy->stage != btDbvtBroadphase::STAGECOUNT) {
        tree.setAabbForceUpdate(handle, lo, hi, &bullet->queryDispatcher);
        return;
    }
    btDbvtVolume volume = btDbvtVolume::FromMM(lo, hi);
    tree.m_sets[btDbvtBroadphase::FIXED_SET].update(proxy->leaf, volume);
    proxy->m_aabbMin = lo;
    proxy->m_aabbMax = hi;
    PairFinder finder(*bullet->query.getPairCache());
    for (btDbvt& set : tree.m_sets) set.collideTTpersistentStack(set.m_root, proxy->leaf, finder);
}

void PhysicsWorld::TearDownCollider(ColliderProxy& p) {
    if (!p.built) return;
    if (p.body && ShapesBody(p)) TearDownBody(*p.body);  // its Bullet body refers to our shape
    // The query object stays in its tree; its pairs go, as on removal.
    bullet->query.getPairCache()->removeOverlappingPairsContainingProxy(p.queryObject.getBroadphaseHandle(),
                                                                       &bullet->queryDispatcher);
    if (p.staticObject) {
        bullet->dynamics.removeCollisionObject(p.staticObject.get());
        p.staticObject.reset();
    }
    p.body = nullptr;
    p.built = false;
}

void PhysicsWorld::BuildBody(BodyProxy& b) {
    Rigidbody& rb = *b.rigidbody;
    std::vector<const ColliderProxy*>& solids = solidParts;
    solids.clear();
    // A body with no solid part takes its inertia from its triggers, so a
    // key with only a trigger can still tumble.
    const btScalar big = BT_LARGE_FLOAT;
    btVector3 solidLo(big, big, big), solidHi(-big, -big, -big);
    btVector3 triggerLo = solidLo, triggerHi = solidHi;
    for (const auto& c : colliders) {
        if (!c->built || c->body != &b) continue;
        btVector3 lo, hi;
        c->shape->getAabb(c->localPose, lo, hi);
        (c->isTrigger ? triggerLo : solidLo).setMin(lo);
        (c->isTrigger ? triggerHi : solidHi).setMax(hi);
        if (!c->isTrigger) solids.push_back(c.get());
    }

    b.triggersOnly = solids.empty();
    b.kinematic = rb.isKinematic;
    b.mass = rb.mass;
    const float mass = b.kinematic ? 0.0f : std::max(rb.mass, MIN_MASS);
    btCollisionShape* shape;
    btVector3 inertia(0, 0, 0);
    if (solids.size() == 1) {
        shape = solids[0]->shape.get();
        b.offset = solids[0]->localPose;
        if (!b.kinematic) shape->calculateLocalInertia(mass, inertia);
    } else {
        b.compound = std::make_unique<btCompoundShape>(false);
        for (const ColliderProxy* c : solids) b.compound->addChildShape(c->localPose, c->shape.get());
        shape = b.compound.get();
        b.offset.setIdentity();
        if (!b.kinematic)
            inertia = solids.empty() ? BoxInertia(mass, triggerLo, triggerHi) : BoxInertia(mass, solidLo, solidHi);
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = BodyPose(rb) * b.offset;
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setSleepingThresholds(SLEEP_LINEAR, SLEEP_ANGULAR);
    if (b.kinematic) {
        b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        b.body->setActivationState(DISABLE_DEACTIVATION);
    } else if (shape->isConvex()) {
        // Sweeps a fast body so it cannot pass through a thin wall.
        btVector3 lo, hi;
        shape->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 e = hi - lo;
        const float thinnest = std::min({e.x(), e.y(), e.z()}) * 0.5f;
        b.body->setCcdMotionThreshold(thinnest * 0.5f);
        b.body->setCcdSweptSphereRadius(thinnest * 0.8f);
    }
    bullet->dynamics.addRigidBody(b.body.get());
    ApplySettings(b);

    Rigidbody::Pending& pending = rb.pending;
    b.body->setLinearVelocity(ToBullet(pending.velocity));
    b.body->setAngularVelocity(b.frozen ? btVector3(0, 0, 0) : ToBullet(pending.angularVelocity));
    b.body->applyTorque(ToBullet(pending.torque));
    b.body->applyTorqueImpulse(ToBullet(pending.torqueImpulse));
    pending.torque = pending.torqueImpulse = glm::vec3(0.0f);
    b.poseVersion = rb.transform()->WorldVersion();
    b.built = true;
}

void PhysicsWorld::TearDownBody(BodyProxy& b) {
    if (!b.built) return;
    Rigidbody::Pending& pending = b.rigidbody->pending;
    pending.velocity = ToGlm(b.body->getLinearVelocity());
    pending.angularVelocity = ToGlm(b.body->getAngularVelocity());
    bullet->dynamics.removeRigidBody(b.body.get());
    b.body.reset();
    b.compound.reset();
    b.built = false;
}

void PhysicsWorld::ApplySettings(BodyProxy& b) {
    const Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    b.gravity = rb.useGravity;
    b.frozen = rb.freezeRotation;
    b.drag = rb.drag;
    b.angularDrag = rb.angularDrag;
    int flags = body.getFlags();
    flags = b.gravity ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY;
    body.setFlags(flags);
    body.setGravity(b.gravity ? bullet->dynamics.getGravity() : btVector3(0, 0, 0));
    body.setAngularFactor(b.frozen ? 0.0f : 1.0f);
    if (b.frozen) body.setAngularVelocity(btVector3(0, 0, 0));
    body.setDamping(Damping(b.drag), Damping(b.angularDrag));
    body.activate(true);
}

// Picks up what game code changed since the last look.
void PhysicsWorld::Flush() {
    for (auto& b : bodies) {
        if (!b->built) continue;
        const Rigidbody& rb = *b->rigidbody;
        if (rb.isKinematic != b->kinematic || rb.mass != b->mass)
            TearDownBody(*b);
        else if (rb.useGravity != b->gravity || rb.freezeRotation != b->frozen || rb.drag != b->drag ||
                 rb.angularDrag != b->angularDrag)
            ApplySettings(*b);
    }
    for (auto& p : colliders) {
        if (!p->built) continue;
        const Collider& c = *p->collider;
        bool changed = c.isTrigger != p->isTrigger || !(c.Shape() == p->shapeDesc) || c.center != p->center;
        p->flushVersion = c.transform()->WorldVersion();
        if (!changed && p->flushVersion != p->worldVersion) changed = c.transform()->LossyScale() != p->scale;
        if (changed) TearDownCollider(*p);
    }
    for (auto& p : colliders)
        if (!p->built) BuildCollider(*p);
    for (auto& b : bodies)
        if (!b->built) BuildBody(*b);
}

// ---- stepping ----------------------------------------------------------------

void PhysicsWorld::PushBodies() {
    for (auto& b : bodies) {
        Rigidbody& rb = *b->rigidbody;
        if (rb.pending.hasMove) {
            rb.pending.hasMove = false;
            rb.transform()->SetPosition(rb.pending.move);
        }
        const uint32_t version = rb.transform()->WorldVersion();
        if (version == b->poseVersion) continue;
        b->poseVersion = version;
        const btTransform pose = BodyPose(rb) * b->offset;
        b->body->setWorldTransform(pose);
        // A kinematic body keeps its old interpolation pose, from which Bullet
        // derives the velocity it pushes others with; a dynamic one teleports.
        if (!b->kinematic) {
            b->body->setInterpolationWorldTransform(pose);
            b->body->activate(true);
        }
    }
}

void PhysicsWorld::PullBodies() {
    for (auto& b : bodies) {
        if (b->kinematic) continue;
        // The step in which a body falls asleep still moved it.
        const bool moved = b->body->isActive() || b->awake;
        b->awake = b->body->isActive();
        if (!moved) continue;
        const btTransform pose = b->body->getWorldTransform() * b->offset.inverse();
        Transform* t = b->rigidbody->transform();
        t->SetPosition(ToGlm(pose.getOrigin()));
        if (!b->frozen) t->SetRotation(ToGlm(pose.getRotation()));
        b->poseVersion = t->WorldVersion();
    }
}

void PhysicsWorld::SyncQueryObjects() {
    // Switched off, a part of a body stays among the moving proxies as it does
    // while it pauses (below): shown again, it is not moved between trees.
    for (auto& p : parked)
        if (p->bodyPart) KeepMoving(bullet->query, p->queryObject);
    for (auto& p : colliders) {
        const Collider& c = *p->collider;
        // Stepping moves bodies only: a static collider stands where Flush saw it.
        const uint32_t version = p->body ? c.transform()->WorldVersion() : p->flushVersion;
        if (version == p->worldVersion) {
            // A part of a body moves off again sooner or later: kept among
            // the broadphase's moving proxies while it pauses, it is not
            // shuffled between its trees (a node allocation each time).
            if (p->body) KeepMoving(bullet->query, p->queryObject);
            continue;
        }
        p->worldVersion = version;
        p->moved = true;
        const btTransform pose = ColliderPose(c);
        p->queryObject.setWorldTransform(pose);
        p->placed = Place(p->queryObject);
        bullet->query.updateSingleAabb(&p->queryObject);
        if (p->staticObject) {
            p->staticObject->setWorldTransform(pose);
            bullet->dynamics.updateSingleAabb(p->staticObject.get());
        }
        // Only solid parts shape the body; triggers just follow their transforms.
        if (p->body && !p->isTrigger) {
            const Rigidbody& rb = *p->body->rigidbody;
            const uint64_t local = PoseSignature(c.transform(), rb.transform());
            if (local != p->localSignature) {
                p->localSignature = local;
                p->localPose = BodyPose(rb).inverse() * pose;
                TearDownBody(*p->body);
            }
        }
    }
}

void PhysicsWorld::FixedStep() {
    Flush();
    PushBodies();
    bullet->dynamics.stepSimulation(Time::fixedDeltaTime, 0, Time::fixedDeltaTime);
    PullBodies();
    SyncQueryObjects();
    triggers->Step();
    for (auto& p : colliders) p->moved = false;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    const uint32_t a = LayerMask::Bit(layerA), b = LayerMask::Bit(layerB);
    if (!a || !b || GetIgnoreLayerCollision(layerA, layerB) == ignore) return;
    ignoredLayers[size_t(layerA)] ^= b;
    if (layerA != layerB) ignoredLayers[size_t(layerB)] ^= a;
    // Pairs already in Bullet's cache went by the old rule: what stands on
    // either layer is built again, and its pairs are sorted afresh.
    const uint32_t both = a | b;
    for (auto& body : bodies)
        if (LayerMask::Contains(both, body->rigidbody->gameObject()->layer)) TearDownBody(*body);
    for (auto& p : colliders)
        if (p->staticObject && LayerMask::Contains(both, p->collider->gameObject()->layer)) TearDownCollider(*p);
}

void PhysicsWorld::Prepare(Collider& collider) {
    if (collider.proxy) return;
    Register(&collider);
    BuildCollider(*collider.proxy);
    // Its body may not be registered yet; a part of one moves.
    collider.proxy->bodyPart = collider.GetComponentInParent<Rigidbody>() != nullptr;
    Unregister(&collider);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return LayerMask::Bit(layerA) && LayerMask::Contains(ignoredLayers[size_t(layerA)], layerB);
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, RaycastHit& hit) {
    if (glm::dot(ray.direction, ray.direction) <= 0.0f || !(maxDistance > 0.0f)) return false;
    // Game code may have moved things since the step.
    Flush();
    SyncQueryObjects();
    const float length = std::min(maxDistance, RAY_LIMIT);
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.origin + glm::normalize(ray.direction) * length);
    MaskedRayResult result(from, to, layerMask);
    bullet->query.rayTest(from, to, result);
    if (!result.hasHit()) return false;
    hit.collider = static_cast<const ColliderProxy*>(result.m_collisionObject->getUserPointer())->collider;
    hit.point = ToGlm(result.m_hitPointWorld);
    hit.normal = ToGlm(result.m_hitNormalWorld.normalized());
    hit.distance = result.m_closestHitFraction * length;
    return true;
}

}  // namespace engine
