#pragma once
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// An image a camera draws into on the GPU (Camera::targetTexture) and the
// user interface samples, with no copy on the CPU and nothing read back.
// Without a GPU it is never drawn and costs only this object.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, std::string name = {}) : Texture(width, height, std::move(name), false) {}
};

}  // namespace engine
