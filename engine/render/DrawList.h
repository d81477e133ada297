#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

class Light;
class Material;
class MeshRenderer;

// What one camera draws this frame, worked out on the CPU: the renderers on
// the camera's layers inside its view, opaque ones front to back and
// transparent ones back to front, each with the point lights that reach it,
// and the shadow discs of the renderers that ask for one.
class DrawList {
public:
    static constexpr int MAX_POINT_LIGHTS = 8;

    struct Item {
        Mesh* mesh = nullptr;
        const Material* material = nullptr;
        SubMesh subMesh;
        glm::mat4 model{1.0f};
        float depth = 0.0f;  // along the camera's forward
        uint32_t order = 0;  // place in its list as built: ties of depth keep it
        int lightCount = 0;
        std::array<const Light*, MAX_POINT_LIGHTS> lights{};
    };
    struct Blob {
        glm::vec3 center{0.0f};
        float radius = 0.0f;
    };

    // view and viewProjection as the camera draws with them.
    void Build(uint32_t cullingMask, const glm::mat4& view, const glm::mat4& viewProjection);

    std::vector<Item> opaque;
    std::vector<Item> transparent;
    std::vector<Blob> blobs;

private:
    // Reused from frame to frame, as the lists are, so steady frames allocate nothing.
    std::vector<const Light*> pointLights;
};

}  // namespace engine
