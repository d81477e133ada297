#pragma once
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Camera;
class RenderTexture;

// Shows what a camera sees, drawn by the GPU into an image of this
// rectangle's size in pixels (sharp at any screen size), nothing read back.
class CameraImage final : public Graphic {
public:
    CameraImage();

    // From now on the camera draws into this image and no longer onto the screen.
    void SetCamera(Camera& camera);
    const std::shared_ptr<RenderTexture>& texture() const { return target; }

    void Paint(const UiPainter& painter, const UiPlacement& placement) override;

private:
    std::shared_ptr<RenderTexture> target;
};

}  // namespace engine
