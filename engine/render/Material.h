#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

class Texture;

enum class MaterialKind {
    Opaque,            // lit, depth-written
    Transparent,       // lit, blended by alpha, drawn back to front
    Unlit,             // texture × colour as it stands
    UnlitTransparent,  // the same, blended (world-space icons and buttons)
    Skybox,            // a sky gradient: "_TopColor", "_HorizonColor", "_BottomColor"
};

// Shader kind plus properties by name. Renderers share a material until one
// asks for its own copies (MeshRenderer::materials()). The lit shaders read
// "_Color" (default white), "_MainTex" (default white) and "_Rim" (the
// strength of the soft edge light, default 0.25).
class Material {
public:
    explicit Material(MaterialKind kind = MaterialKind::Opaque, std::string name = {});

    MaterialKind kind;
    std::string name;

    bool IsTransparent() const {
        return kind == MaterialKind::Transparent || kind == MaterialKind::UnlitTransparent;
    }

    bool HasProperty(std::string_view property) const;
    glm::vec4 GetColor(std::string_view property) const;  // white when unset
    void SetColor(std::string_view property, const glm::vec4& value);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> value);
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    void SetFloat(std::string_view property, float value);

    glm::vec4 color() const { return GetColor("_Color"); }
    void SetColor(const glm::vec4& value) { SetColor("_Color", value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> value) { SetTexture("_MainTex", std::move(value)); }

private:
    std::map<std::string, glm::vec4, std::less<>> colors;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    std::map<std::string, float, std::less<>> floats;
};

}  // namespace engine
