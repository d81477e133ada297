/*
 * Stores a material's properties in three maps, one per value type. Reading a missing name gives a
 * default and adds no entry; the maps' transparent comparison lets a string_view be looked up
 * without building a string.
 */
#include "engine/render/Material.h"

#include <utility>

#include "engine/render/Texture.h"

namespace engine {

Material::Material(MaterialKind materialKind, std::string materialName)
    : kind(materialKind), name(std::move(materialName)) {}

bool Material::HasProperty(std::string_view property) const {
    return colors.contains(property) || textures.contains(property) || floats.contains(property);
}

glm::vec4 Material::GetColor(std::string_view property) const {
    const auto it = colors.find(property);
    return it == colors.end() ? glm::vec4(1.0f) : it->second;
}

void Material::SetColor(std::string_view property, const glm::vec4& value) {
    // The name is copied into the key, so the caller's view need not outlive the call.
    colors.insert_or_assign(std::string(property), value);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const auto it = textures.find(property);
    // A texture set to null reads the same as an unset one, though HasProperty tells them apart.
    return it == textures.end() ? nullptr : it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> value) {
    textures.insert_or_assign(std::string(property), std::move(value));
}

float Material::GetFloat(std::string_view property, float fallback) const {
    const auto it = floats.find(property);
    return it == floats.end() ? fallback : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    floats.insert_or_assign(std::string(property), value);
}

}  // namespace engine
