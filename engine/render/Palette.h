/*
 * Named RGBA constants with channels from 0 to 1 and full alpha, declared static inline so the
 * header can be included in many places and still define each one once.
 */
#pragma once
#include <glm/glm.hpp>

namespace engine {

// The game's bright, friendly colours; content picks from these so scenes
// stay consistent.
struct Palette {
    // Slightly below full on each channel, so it is not the neutral tint: multiplying by it
    // darkens a little and takes a bit more from blue.
    static inline const glm::vec4 WHITE{0.96f, 0.96f, 0.94f, 1.0f};
    static inline const glm::vec4 BLACK{0.10f, 0.10f, 0.13f, 1.0f};
    static inline const glm::vec4 GREY{0.62f, 0.65f, 0.70f, 1.0f};
    static inline const glm::vec4 DARK_GREY{0.33f, 0.36f, 0.42f, 1.0f};
    static inline const glm::vec4 RED{0.93f, 0.22f, 0.24f, 1.0f};
    static inline const glm::vec4 ORANGE{0.98f, 0.55f, 0.15f, 1.0f};
    static inline const glm::vec4 YELLOW{0.99f, 0.84f, 0.20f, 1.0f};
    static inline const glm::vec4 GREEN{0.30f, 0.78f, 0.35f, 1.0f};
    static inline const glm::vec4 LIME{0.62f, 0.90f, 0.25f, 1.0f};
    static inline const glm::vec4 CYAN{0.25f, 0.82f, 0.88f, 1.0f};
    static inline const glm::vec4 BLUE{0.20f, 0.45f, 0.92f, 1.0f};
    static inline const glm::vec4 PURPLE{0.58f, 0.32f, 0.86f, 1.0f};
    static inline const glm::vec4 PINK{0.97f, 0.45f, 0.70f, 1.0f};
    static inline const glm::vec4 BROWN{0.55f, 0.36f, 0.22f, 1.0f};
    static inline const glm::vec4 VISOR{0.55f, 0.85f, 0.95f, 1.0f};
    // Lighter than WALL in all three colour channels, which keeps the two apart.
    static inline const glm::vec4 FLOOR{0.72f, 0.76f, 0.83f, 1.0f};
    static inline const glm::vec4 WALL{0.56f, 0.64f, 0.76f, 1.0f};
};

}  // namespace engine
