/*
 * Keeps a mesh with its material slots and lists the renderer in a ComponentRegistry between
 * OnEnable and OnDisable. Shared materials stay shared until materials() or material() is called,
 * which swaps private copies into the slots. Weak references remember which slots already hold
 * such copies.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/ComponentRegistry.h"

namespace engine {
namespace {

// Compares ownership rather than addresses, so an expired weak_ptr never matches a new material
// allocated at the same address.
bool SameObject(const std::weak_ptr<Material>& a, const std::shared_ptr<Material>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> material) : mesh(std::move(m)) {
    if (material) sharedMaterials.push_back(std::move(material));
}

// Removes the pointer here too, so the registry cannot keep a dangling one if OnDisable never ran.
MeshRenderer::~MeshRenderer() { ComponentRegistry<MeshRenderer>::Remove(this); }

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(material));
    else
        sharedMaterials.front() = std::move(material);
}

std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
    // A material sitting in two slots gets two separate copies, and empty slots stay empty.
    for (auto& slot : sharedMaterials) {
        if (!slot) continue;
        const bool own = std::any_of(ownCopies.begin(), ownCopies.end(),
                                     [&](const std::weak_ptr<Material>& c) { return SameObject(c, slot); });
        if (own) continue;
        auto copy = std::make_shared<Material>(*slot);
        copy->name += " (Instance)";
        slot = copy;
        ownCopies.push_back(copy);
    }
    // Forgets copies whose last owner is gone, or the list would grow with each replaced slot.
    std::erase_if(ownCopies, [](const std::weak_ptr<Material>& c) { return c.expired(); });
    return sharedMaterials;
}

Material* MeshRenderer::material() {
    auto& own = materials();
    return own.empty() ? nullptr : own.front().get();
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {transform()->Position(), glm::vec3(0.0f)};
    return mesh->bounds().Transformed(transform()->LocalToWorldMatrix());
}

void MeshRenderer::OnEnable() { ComponentRegistry<MeshRenderer>::Add(this); }

void MeshRenderer::OnDisable() { ComponentRegistry<MeshRenderer>::Remove(this); }

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() { return ComponentRegistry<MeshRenderer>::All(); }

}  // namespace engine
