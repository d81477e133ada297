/*
 * Turns a per-pixel alpha function into a white texture, leaving the calls to that function to a
 * callback the texture keeps.
 */
#include "content/textures/WhiteShape.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace content {

std::shared_ptr<engine::Texture> WhiteShape::Build(int size, std::string name, std::function<float(int, int)> alpha) {
    auto texture = std::make_shared<engine::Texture>(size, size, std::move(name));
    // The function outlives this call, so whatever it captures must still be valid when painting
    // happens.
    texture->PaintLater([size, alpha = std::move(alpha)](std::vector<uint8_t>& bytes) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                uint8_t* p = &bytes[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4];
                p[0] = p[1] = p[2] = 255;
                // Nothing clamps here, so the function must stay within 0 to 1; 0.5 becomes 128.
                p[3] = static_cast<uint8_t>(std::lround(alpha(x, y) * 255.0f));
            }
    });
    return texture;
}

}  // namespace content
