#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace content {

// The small vocabulary every model builder uses: shared materials by colour
// and children with a pose and a renderer.
class ModelKit {
public:
    // One shared lit material per colour (white for vertex-coloured meshes).
    static std::shared_ptr<engine::Material> Lit(const glm::vec4& colour = glm::vec4(1.0f));
    static std::shared_ptr<engine::Material> Glow(const glm::vec4& colour);         // unlit
    static std::shared_ptr<engine::Material> Clear(const glm::vec4& colour);        // lit, blended
    static std::shared_ptr<engine::Material> GlowClear(const glm::vec4& colour);    // unlit, blended

    static engine::GameObject* Empty(std::string name, engine::Transform* parent,
                                     const glm::vec3& position = glm::vec3(0.0f),
                                     const glm::vec3& euler = glm::vec3(0.0f),
                                     const glm::vec3& scale = glm::vec3(1.0f));
    static engine::MeshRenderer* Part(std::string name, engine::Transform* parent,
                                      std::shared_ptr<engine::Mesh> mesh,
                                      std::shared_ptr<engine::Material> material,
                                      const glm::vec3& position = glm::vec3(0.0f),
                                      const glm::vec3& euler = glm::vec3(0.0f),
                                      const glm::vec3& scale = glm::vec3(1.0f));
};

}  // namespace content
