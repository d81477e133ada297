/*
 * Assembles the key, the chest and the fruits as object trees and returns structs of pointers to
 * the parts a caller has to drive. Colliders and tags sit on the root, while the visible model is
 * a child that can be scaled, turned or hidden without touching them. Meshes and animator
 * controllers are made on first use and shared by later copies. The clips find their targets by
 * child name, so the names "Lid" and "Coin" in the clips and in the builders must change together.
 * The chest's confetti and the fruit's burst and coin start inactive, and the caller has to
 * activate them.
 */
#include "content/models/Loot.h"

#include <map>
#include <string>

#include "content/models/Effects.h"
#include "content/models/ModelKit.h"
#include "content/models/Recipe.h"
#include "content/ship/RoomBuilder.h"
#include "engine/core/AnimationClip.h"
#include "engine/core/AnimatorController.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Constant.h"

namespace content {

namespace {

using S = Shape;
using P = engine::AnimationClip::Property;

constexpr glm::vec4 Rgb(uint32_t hex) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, 1.0f};
}

// Used by the key, the chest's trim and the coin, so a change here recolours all three. It works
// out to 1, 195/255 (about 0.76) and 0.
constexpr glm::vec4 GOLD = Rgb(0xffc300);

// A part's last number indexes the palette beside it and must stay below that palette's size.
struct FruitLook {
    std::vector<glm::vec4> palette;
    std::vector<Ingredient> parts;
};

// The map sorts by name, whatever order the rows are written in: Apple, Banana, Grapes, Orange,
// Pear, Pineapple, Strawberry, Watermelon. FruitKinds lists them in that order, and BuildFruit
// falls back to the first, so a kind that sorts before Apple would become the new fallback.
const std::map<std::string_view, FruitLook>& FruitLooks() {
    static const std::map<std::string_view, FruitLook> looks = {
        {"Apple", {{Rgb(0xe63946), Rgb(0x6b4226), Rgb(0x52b35c)},
                   {{S::Sphere, {0, 0, 0}, {0.4f, 0.36f, 0.4f}, {}, 0},
                    {S::Cylinder, {0, 0.2f, 0}, {0.03f, 0.1f, 0.03f}, {}, 1},
                    {S::Sphere, {0.06f, 0.22f, 0}, {0.12f, 0.04f, 0.07f}, {0, 0, -30}, 2}}}},
        {"Orange", {{Rgb(0xff8800), Rgb(0x52b35c)},
                    {{S::Sphere, {0, 0, 0}, {0.4f, 0.4f, 0.4f}, {}, 0},
                     {S::Sphere, {0, 0.2f, 0}, {0.08f, 0.04f, 0.08f}, {}, 1}}}},
        {"Watermelon", {{Rgb(0x2d6a4f), Rgb(0x95d5b2)},
                        {{S::Sphere, {0, 0, 0}, {0.5f, 0.42f, 0.42f}, {}, 0},
                         {S::Torus, {0, 0, 0}, {0.46f, 3.0f, 0.4f}, {0, 0, 90}, 1},
                         {S::Torus, {0, 0, 0}, {0.46f, 3.0f, 0.4f}, {0, 40, 90}, 1}}}},
        {"Banana", {{Rgb(0xffd60a), Rgb(0x6b4226)},
                    {{S::Capsule, {0, 0, 0}, {0.12f, 0.44f, 0.12f}, {0, 0, 70}, 0},
                     {S::Capsule, {0.16f, 0.08f, 0}, {0.1f, 0.2f, 0.1f}, {0, 0, 30}, 0},
                     {S::Cylinder, {0.24f, 0.16f, 0}, {0.04f, 0.06f, 0.04f}, {0, 0, 20}, 1}}}},
        {"Pear", {{Rgb(0xb5e48c), Rgb(0x6b4226)},
                  {{S::Sphere, {0, -0.04f, 0}, {0.36f, 0.34f, 0.36f}, {}, 0},
                   {S::Sphere, {0, 0.12f, 0}, {0.24f, 0.26f, 0.24f}, {}, 0},
                   {S::Cylinder, {0, 0.27f, 0}, {0.03f, 0.08f, 0.03f}, {}, 1}}}},
        {"Grapes", {{Rgb(0x7b2cbf), Rgb(0x52b35c)},
                    {{S::Sphere, {-0.07f, 0.08f, 0}, {0.14f, 0.14f, 0.14f}, {}, 0},
                     {S::Sphere, {0.07f, 0.08f, 0}, {0.14f, 0.14f, 0.14f}, {}, 0},
                     {S::Sphere, {0, 0.08f, 0.1f}, {0.14f, 0.14f, 0.14f}, {}, 0},
                     {S::Sphere, {-0.04f, -0.04f, 0.04f}, {0.14f, 0.14f, 0.14f}, {}, 0},
                     {S::Sphere, {0.05f, -0.04f, 0.04f}, {0.14f, 0.14f, 0.14f}, {}, 0},
                     {S::Sphere, {0, -0.14f, 0.02f}, {0.14f, 0.14f, 0.14f}, {}, 0},
                     {S::Sphere, {0.02f, 0.2f, 0}, {0.14f, 0.04f, 0.08f}, {}, 1}}}},
        {"Pineapple", {{Rgb(0xf4a261), Rgb(0x2d6a4f)},
                       {{S::Sphere, {0, 0, 0}, {0.32f, 0.44f, 0.32f}, {}, 0},
                        {S::Cone, {0, 0.3f, 0}, {0.16f, 0.2f, 0.16f}, {}, 1},
                        {S::Cone, {0.05f, 0.28f, 0}, {0.08f, 0.16f, 0.08f}, {0, 0, -30}, 1},
                        {S::Cone, {-0.05f, 0.28f, 0}, {0.08f, 0.16f, 0.08f}, {0, 0, 30}, 1}}}},
        {"Strawberry", {{Rgb(0xef233c), Rgb(0x52b35c), Rgb(0xffe066)},
                        {{S::Cone, {0, -0.02f, 0}, {0.32f, 0.36f, 0.32f}, {180, 0, 0}, 0},
                         {S::Sphere, {0, 0.13f, 0}, {0.32f, 0.12f, 0.32f}, {}, 0},
                         {S::Cylinder, {0, 0.2f, 0}, {0.22f, 0.03f, 0.22f}, {}, 1},
                         {S::Sphere, {0.08f, 0.05f, 0.1f}, {0.03f, 0.03f, 0.03f}, {}, 2},
                         {S::Sphere, {-0.07f, -0.02f, 0.1f}, {0.03f, 0.03f, 0.03f}, {}, 2}}}},
    };
    return looks;
}

// The chest's two states, built once by the lambda and handed to each chest as the same const
// controller.
std::shared_ptr<const engine::AnimatorController> Opening() {
    static const auto controller = [] {
        auto shut = std::make_shared<engine::AnimationClip>(0.1f);
        shut->AddCurve("Lid", P::LocalEulerAngles, {{0, {0, 0, 0}}});
        auto open = std::make_shared<engine::AnimationClip>(0.4f);
        // The lid overshoots to -115 degrees at 0.25 seconds and settles back at -100 by 0.4,
        // where the curve ends with the chest open.
        open->AddCurve("Lid", P::LocalEulerAngles, {{0, {0, 0, 0}}, {0.25f, {-115, 0, 0}}, {0.4f, {-100, 0, 0}}});
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddTrigger("Open");
        c->AddState("Shut", shut, 1.0f, false).AddState("Open", open, 1.0f, false);
        // A transition from any state would otherwise include Open itself, and a second trigger
        // would snap the lid back to 0 and swing it again.
        c->AddAnyStateTransition("Open").WhenTrigger("Open").SetCanTransitionToSelf(false);
        return c;
    }();
    return controller;
}

// The "+10" coin above a slashed fruit: rises and shrinks away.
std::shared_ptr<const engine::AnimatorController> Rising() {
    static const auto controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>(0.8f);
        clip->AddCurve("Coin", P::LocalPosition, {{0, {0, 0.2f, 0}}, {0.8f, {0, 1.1f, 0}}});
        // Swells to 1.2 until 0.6 seconds, then shrinks to nothing in the last 0.2. Ending at zero
        // leaves no coin in view even if the object stays active after the clip.
        clip->AddCurve("Coin", P::LocalScale, {{0, {1, 1, 1}}, {0.6f, {1.2f, 1.2f, 1.2f}}, {0.8f, {0, 0, 0}}});
        // The coin is a flat cylinder lying on its face; the constant 90 about x stands it on its
        // rim while y goes from 0 to 360.
        clip->AddCurve("Coin", P::LocalEulerAngles, {{0, {90, 0, 0}}, {0.8f, {90, 360, 0}}});
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Rise", clip, 1.0f, false);
        return c;
    }();
    return controller;
}

}  // namespace

const std::vector<std::string_view>& Loot::FruitKinds() {
    static const std::vector<std::string_view> kinds = [] {
        std::vector<std::string_view> k;
        // The views refer to string literals used as map keys, so the list can keep them without
        // owning any text.
        for (const auto& [name, look] : FruitLooks()) k.push_back(name);
        return k;
    }();
    return kinds;
}

// Builds a key that floats where it is put. Nothing here sets it spinning; the body is returned so
// that the caller can.
Loot::Key Loot::BuildKey(engine::Transform* parent) {
    static const auto mesh = Recipe::Bake({{S::Torus, {0, 0.12f, 0}, {0.22f, 1.4f, 0.22f}, {90, 0, 0}, 0},
                                           {S::Cylinder, {0, -0.08f, 0}, {0.05f, 0.3f, 0.05f}, {}, 0},
                                           {S::Box, {0.05f, -0.18f, 0}, {0.08f, 0.04f, 0.03f}, {}, 0},
                                           {S::Box, {0.04f, -0.1f, 0}, {0.06f, 0.04f, 0.03f}, {}, 0},
                                           {S::Sphere, {0, 0.12f, 0}, {0.06f, 0.06f, 0.03f}, {}, 1}},
                                          {GOLD, Rgb(0xe63946)});
    Key key{};
    key.root = ModelKit::Empty("Key", parent);
    key.root->tag = std::string(game::Constant::TAG_KEY);
    key.root->layer = RoomBuilder::VOLUME_LAYER;
    // The 1.6 applies to the model alone. The trigger box is on the root, so it keeps the plain
    // KEY_VOLUME of 0.6 by 0.8 by 0.6.
    ModelKit::Part("Model", key.root->transform(), mesh, ModelKit::Lit(), {}, {}, glm::vec3(1.6f));
    Effects::Build(Effect::TreasureGlow, key.root->transform())->transform()->SetLocalPosition({0, -0.5f, 0});
    auto* volume = key.root->AddComponent<engine::BoxCollider>();
    // A trigger reports overlaps without blocking, so a character can walk into the key.
    volume->isTrigger = true;
    volume->size = KEY_VOLUME;
    key.body = key.root->AddComponent<engine::Rigidbody>();
    // Without this the key would fall, as its only collider is a trigger and nothing would hold it
    // up.
    key.body->useGravity = false;
    // With no angular drag, a spin given once does not die down.
    key.body->angularDrag = 0.0f;
    return key;
}

// Builds a shut chest with its origin on the floor and its front toward -z. Opening it takes two
// steps from the caller: the "Open" trigger on the animator and activating the confetti.
Loot::Chest Loot::BuildChest(engine::Transform* parent) {
    static const auto box = Recipe::Bake({{S::RoundBox, {0, 0.22f, 0}, {0.9f, 0.44f, 0.6f}, {}, 0},
                                          {S::Box, {0, 0.22f, 0}, {0.92f, 0.08f, 0.62f}, {}, 1},
                                          {S::Box, {-0.3f, 0.22f, 0}, {0.08f, 0.46f, 0.62f}, {}, 1},
                                          {S::Box, {0.3f, 0.22f, 0}, {0.08f, 0.46f, 0.62f}, {}, 1}},
                                         {Rgb(0x9c6644), GOLD});
    // Modelled around the hinge rather than its own middle, hence the negative z. With the hinge
    // at z 0.3, the lid's centre comes to 0.3 - 0.3 = 0, right over the box, and the latch to 0.3
    // - 0.62 = -0.32, just proud of the front at -0.3.
    static const auto lid = Recipe::Bake({{S::RoundBox, {0, 0.08f, -0.3f}, {0.9f, 0.2f, 0.6f}, {}, 0},
                                          {S::Box, {0, 0.08f, -0.3f}, {0.08f, 0.22f, 0.62f}, {}, 1},
                                          {S::RoundBox, {0, 0.02f, -0.62f}, {0.14f, 0.16f, 0.06f}, {}, 1}},
                                         {Rgb(0xb07d56), GOLD});
    Chest chest{};
    chest.root = ModelKit::Empty("Chest", parent);
    // The same tag as a key's root, so whatever looks for that tag finds chests as well.
    chest.root->tag = std::string(game::Constant::TAG_KEY);
    ModelKit::Part("Box", chest.root->transform(), box, ModelKit::Lit());
    // The lid hinges at the back.
    engine::GameObject* hinge = ModelKit::Empty("Lid", chest.root->transform(), {0, 0.44f, 0.3f});
    // The clip turns the "Lid" object above this one, so the mesh swings about the hinge line
    // instead of its own centre.
    ModelKit::Part("Model", hinge->transform(), lid, ModelKit::Lit());
    chest.collider = chest.root->AddComponent<engine::BoxCollider>();
    // Half the height of 0.6, so the collider reaches from the floor to 0.6, about the top of the
    // shut lid. It is on the root and does not follow the lid when that opens.
    chest.collider->center = {0, 0.3f, 0};
    chest.collider->size = {0.9f, 0.6f, 0.6f};
    chest.effectOpen = Effects::Build(Effect::Confetti, chest.root->transform(), "EffectOpen");
    chest.effectOpen->SetActive(false);
    chest.anim = chest.root->AddComponent<engine::Animator>();
    chest.anim->SetController(Opening());
    return chest;
}

// Builds one fruit with its slash effects ready but hidden. The pointers returned belong to one
// tree under the root.
Loot::Fruit Loot::BuildFruit(std::string_view kind, engine::Transform* parent) {
    auto look = FruitLooks().find(kind);
    // An unknown kind becomes the first in the map, Apple, and from here on its name is used too:
    // asking for "Mango" gives a root called "Apple".
    if (look == FruitLooks().end()) look = FruitLooks().begin();
    static std::map<std::string_view, std::shared_ptr<engine::Mesh>> meshes;
    // Keyed by the map's own string, not by `kind`: the caller's text may be gone after this call,
    // and a stored view of it would dangle. The entry starts null and is filled once per kind.
    auto& mesh = meshes[look->first];
    if (!mesh) mesh = Recipe::BakeWhenDrawn(look->second.parts, look->second.palette);
    // The inner disc is narrower but thicker, 0.06 against 0.05, so it stands 0.005 proud on both
    // faces and its lighter colour shows from either side.
    static const auto coin = Recipe::Bake({{S::Cylinder, {0, 0, 0}, {0.26f, 0.05f, 0.26f}, {}, 0},
                                           {S::Cylinder, {0, 0, 0}, {0.16f, 0.06f, 0.16f}, {}, 1}},
                                          {GOLD, Rgb(0xffe066)});
    Fruit fruit{};
    fruit.root = ModelKit::Empty(std::string(look->first), parent);
    fruit.root->tag = std::string(game::Constant::TAG_FRUIT);
    fruit.volume = fruit.root->AddComponent<engine::SphereCollider>();
    // Lets things pass through the fruit while still reporting the touch.
    fruit.volume->isTrigger = true;
    fruit.volume->radius = 0.3f;
    // Separate from the root, so the model can be spun or hidden while the volume, the burst and
    // the coin stay as they are.
    fruit.fruitObject = ModelKit::Part("Fruit", fruit.root->transform(), mesh, ModelKit::Lit())->gameObject();
    fruit.effect = Effects::Build(Effect::Burst, fruit.root->transform(), "Effect");
    fruit.effect->SetActive(false);
    fruit.floatText = ModelKit::Empty("FloatText", fruit.root->transform());
    // The animator goes on the parent, FloatText, and its clip moves this child by name. The
    // clip's positions are therefore relative to the fruit, rising from 0.2 to 1.1 above it.
    ModelKit::Part("Coin", fruit.floatText->transform(), coin, ModelKit::Glow(glm::vec4(1.0f)));
    fruit.textAnim = fruit.floatText->AddComponent<engine::Animator>();
    fruit.textAnim->SetController(Rising());
    // Hidden only after the coin and the animator are in place, so activating this one object
    // brings up both.
    fruit.floatText->SetActive(false);
    return fruit;
}

}  // namespace content
