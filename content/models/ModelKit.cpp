/*
 * Builds the scene nodes and materials that models are put together from. The four colour
 * functions differ only in the material kind they pass to one cache, so an equal kind and colour
 * give the same material object. Part poses a node through Empty and then puts the renderer on it.
 */
#include "content/models/ModelKit.h"

#include <map>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

std::shared_ptr<engine::Material> Shared(engine::MaterialKind kind, const glm::vec4& colour) {
    using Key = std::tuple<int, float, float, float, float>;
    // Lives as long as the program and holds a reference to each material. Recolouring a material
    // obtained here recolours it for everyone who shares it; ask for another colour instead.
    static std::map<Key, std::shared_ptr<engine::Material>> cache;
    // A new key yields an empty pointer, the sign to create the material; taking a reference lets
    // the assignment below land in the map.
    auto& material = cache[Key{static_cast<int>(kind), colour.r, colour.g, colour.b, colour.a}];
    if (!material) {
        material = std::make_shared<engine::Material>(kind);
        material->SetColor(colour);
    }
    return material;
}

}  // namespace

std::shared_ptr<engine::Material> ModelKit::Lit(const glm::vec4& colour) {
    return Shared(engine::MaterialKind::Opaque, colour);
}
std::shared_ptr<engine::Material> ModelKit::Glow(const glm::vec4& colour) {
    return Shared(engine::MaterialKind::Unlit, colour);
}
std::shared_ptr<engine::Material> ModelKit::Clear(const glm::vec4& colour) {
    return Shared(engine::MaterialKind::Transparent, colour);
}
std::shared_ptr<engine::Material> ModelKit::GlowClear(const glm::vec4& colour) {
    return Shared(engine::MaterialKind::UnlitTransparent, colour);
}

engine::GameObject* ModelKit::Empty(std::string name, engine::Transform* parent, const glm::vec3& position,
                                    const glm::vec3& euler, const glm::vec3& scale) {
    engine::GameObject* object = engine::GameObject::Create(std::move(name), parent);
    engine::Transform* t = object->transform();
    t->SetLocalPosition(position);
    t->SetLocalEulerAngles(euler);
    t->SetLocalScale(scale);
    return object;
}

engine::MeshRenderer* ModelKit::Part(std::string name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                                     std::shared_ptr<engine::Material> material, const glm::vec3& position,
                                     const glm::vec3& euler, const glm::vec3& scale) {
    engine::GameObject* object = Empty(std::move(name), parent, position, euler, scale);
    return object->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

}  // namespace content
