#pragma once
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "engine/ui/TextLayout.h"
#include "engine/ui/UiPlacement.h"

namespace engine {

class Texture;

// Turns quads given in a widget's rect space into overlay quads: through the
// placement onto the screen, or for a world-space canvas into the world and
// then through a camera.
class UiPainter {
public:
    // A world point to screen pixels; nullopt when it is behind the camera.
    using Projector = std::function<std::optional<glm::vec2>(const glm::vec3&)>;

    UiPainter() = default;
    explicit UiPainter(Projector project) : project(std::move(project)) {}

    // Corners BL, BR, TR, TL in rect space.
    void Quad(const UiPlacement& placement, const glm::vec2 corners[4], const glm::vec2 uvs[4],
              const glm::vec4& colour, const Texture* texture) const;
    void Glyphs(const UiPlacement& placement, const std::vector<TextLayout::PlacedGlyph>& glyphs,
                const glm::vec4& colour, const Texture* atlas) const;
    // Screen pixels per canvas unit along the widget's x axis.
    float PixelsPerUnit(const UiPlacement& placement) const;

private:
    std::optional<glm::vec2> ToScreen(const UiPlacement& placement, glm::vec2 local) const;

    Projector project;
};

}  // namespace engine
