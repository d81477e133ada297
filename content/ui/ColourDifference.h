#pragma once
#include <glm/glm.hpp>

namespace content::ui {

// How different two colours look to a person: CIEDE2000 over CIELAB (D65).
// About 1 is the smallest difference anyone sees side by side; up to 10 is
// seen at a glance on patches side by side.
class ColourDifference {
public:
    // An sRGB colour (0..1 a channel, clamped) in CIELAB: L* 0..100, a*, b*.
    static glm::vec3 Lab(const glm::vec3& srgb);
    // CIEDE2000 between two CIELAB colours.
    static float Ciede2000(const glm::vec3& lab1, const glm::vec3& lab2);
    // CIEDE2000 between two sRGB colours.
    static float Between(const glm::vec3& srgb1, const glm::vec3& srgb2);
};

}  // namespace content::ui
