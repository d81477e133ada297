#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class Texture;
}

namespace content {

// The suit textures of the skins, painted in code. A skin's look is chosen by
// its catalogue name; the texture is named by its decimal id, the name the
// game looks it up by. The body's texture coordinates wrap u once around
// (the front at u = 0.25) and run v from the feet (0) to the top (1).
class SkinTextures {
public:
    static constexpr int SIZE = 64;

    static std::shared_ptr<engine::Texture> Build(int32_t id, std::string_view name);
    // Whether a look is painted for this name (others get one picked by id).
    static bool HasLook(std::string_view name);
};

}  // namespace content
