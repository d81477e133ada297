#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Draws a mesh with one material per sub-mesh slot.
class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
    ~MeshRenderer() override;

    std::shared_ptr<Mesh> mesh;
    // What is drawn; shared with other renderers unless materials() made copies.
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    // A soft dark disc on the floor under the bounds (characters).
    bool shadowBlob = false;
    float shadowBlobRadius = 0.0f;  // 0: from the bounds

    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copies, made from the shared ones on first access
    // (and for slots assigned since), so tinting one renderer leaves the
    // others alone. The copies become the shared materials of this renderer.
    std::vector<std::shared_ptr<Material>>& materials();
    // The first own copy; nullptr without materials.
    Material* material();

    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<MeshRenderer*>& Enabled();

private:
    std::vector<std::weak_ptr<Material>> ownCopies;
};

}  // namespace engine
