#pragma once
#include <glm/glm.hpp>

namespace content::ui {

// Every colour of the game, so models and screens stay consistent.
struct Palette {
    // Bright, friendly hues for figures, furniture and the ship.
    static constexpr glm::vec4 WHITE{0.96f, 0.96f, 0.94f, 1.0f};
    static constexpr glm::vec4 BLACK{0.10f, 0.10f, 0.13f, 1.0f};
    static constexpr glm::vec4 GREY{0.62f, 0.65f, 0.70f, 1.0f};
    static constexpr glm::vec4 DARK_GREY{0.33f, 0.36f, 0.42f, 1.0f};
    static constexpr glm::vec4 RED{0.93f, 0.22f, 0.24f, 1.0f};
    static constexpr glm::vec4 ORANGE{0.98f, 0.55f, 0.15f, 1.0f};
    static constexpr glm::vec4 YELLOW{0.99f, 0.84f, 0.20f, 1.0f};
    static constexpr glm::vec4 GREEN{0.30f, 0.78f, 0.35f, 1.0f};
    static constexpr glm::vec4 LIME{0.62f, 0.90f, 0.25f, 1.0f};
    static constexpr glm::vec4 CYAN{0.25f, 0.82f, 0.88f, 1.0f};
    static constexpr glm::vec4 BLUE{0.20f, 0.45f, 0.92f, 1.0f};
    static constexpr glm::vec4 PURPLE{0.58f, 0.32f, 0.86f, 1.0f};
    static constexpr glm::vec4 PINK{0.97f, 0.45f, 0.70f, 1.0f};
    static constexpr glm::vec4 BROWN{0.55f, 0.36f, 0.22f, 1.0f};
    static constexpr glm::vec4 VISOR{0.55f, 0.85f, 0.95f, 1.0f};
    static constexpr glm::vec4 FLOOR{0.72f, 0.76f, 0.83f, 1.0f};
    static constexpr glm::vec4 WALL{0.56f, 0.64f, 0.76f, 1.0f};
    // The killer's suit, whatever skin it wears.
    static constexpr glm::vec4 KILLER{0.85f, 0.1f, 0.12f, 1.0f};
    // Ghosts rise pale: nothing tints them in their crewmate's colour.
    static constexpr glm::vec4 GHOST{0.9f, 0.95f, 1.0f, 1.0f};

    // Screens.
    static constexpr glm::vec4 TEXT{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 SHADE{0.05f, 0.06f, 0.1f, 0.55f};   // behind captions and bars, and popups
    static constexpr glm::vec4 PANEL{0.12f, 0.14f, 0.22f, 0.92f};  // a popup's box
    static constexpr glm::vec4 GO_GREEN{0.22f, 0.75f, 0.35f, 1.0f};
    static constexpr glm::vec4 PROGRESS_GREEN{0.35f, 0.85f, 0.3f, 1.0f};
    static constexpr glm::vec4 KILL_RED{0.9f, 0.18f, 0.2f, 1.0f};
    static constexpr glm::vec4 BROOM_BLUE{0.2f, 0.55f, 0.95f, 1.0f};
    static constexpr glm::vec4 VENT_TEAL{0.1f, 0.65f, 0.6f, 1.0f};
    static constexpr glm::vec4 VENT_ARROW{0.92f, 1.0f, 1.0f, 1.0f};  // the ways on from inside a vent
    static constexpr glm::vec4 DOOR_ORANGE{0.95f, 0.55f, 0.15f, 1.0f};
    static constexpr glm::vec4 LIGHTS_PURPLE{0.5f, 0.3f, 0.85f, 1.0f};
    static constexpr glm::vec4 KEY_GOLD{1.0f, 0.8f, 0.2f, 1.0f};
    static constexpr glm::vec4 ALARM{1.0f, 0.25f, 0.2f, 1.0f};
    static constexpr glm::vec4 LOST{1.0f, 0.35f, 0.3f, 1.0f};          // a lost level's title
    static constexpr glm::vec4 LIGHTS_OUT{0.0f, 0.0f, 0.08f, 0.35f};   // over everything while the lights are off
    static constexpr glm::vec4 NO_ICON{0.85f, 0.88f, 0.92f, 1.0f};     // where an icon has no picture
    static constexpr glm::vec4 STICK_RING{1.0f, 1.0f, 1.0f, 0.55f};
    static constexpr glm::vec4 STICK_KNOB{1.0f, 1.0f, 1.0f, 0.85f};
    static constexpr glm::vec4 BODY_MARK{1.0f, 0.6f, 0.1f, 1.0f};    // where a body lies from the start
    static constexpr glm::vec4 MARK_EDGE{0.06f, 0.07f, 0.1f, 0.8f};  // round and pointing the screen-edge markers
    static constexpr glm::vec4 DIM_TEXT{0.7f, 0.74f, 0.85f, 1.0f};     // captions that step back
    static constexpr glm::vec4 GREYED_TINT{0.45f, 0.45f, 0.45f, 0.8f};  // over a button that cannot be used now
    static constexpr glm::vec4 QUIET_GREY{0.3f, 0.32f, 0.4f, 1.0f};    // a button not to press lightly
    static constexpr glm::vec4 DIAMOND{0.45f, 0.9f, 1.0f, 1.0f};       // the money's gem
    static constexpr glm::vec4 DIAMOND_SHINE{0.85f, 0.98f, 1.0f, 1.0f};
    static constexpr glm::vec4 VIDEO_PURPLE{0.55f, 0.3f, 0.9f, 1.0f};  // a button that plays a video
    static constexpr glm::vec4 RAYS{1.0f, 0.85f, 0.3f, 0.12f};         // behind a prize
    static constexpr glm::vec4 STAR_OFF{0.3f, 0.32f, 0.42f, 1.0f};
    static constexpr glm::vec4 FOCUS{1.0f, 0.78f, 0.1f, 1.0f};  // round what the keys and the gamepad would press

    // The drawn ads: a night backdrop and a solid card in a lit frame.
    static constexpr glm::vec4 AD_NIGHT{0.03f, 0.04f, 0.09f, 1.0f};
    static constexpr glm::vec4 AD_PANEL{0.12f, 0.14f, 0.22f, 1.0f};
    static constexpr glm::vec4 AD_FRAME{0.3f, 0.34f, 0.48f, 1.0f};

    // Skies of the screens that show no world.
    static constexpr glm::vec4 LOADING_SKY{0.07f, 0.09f, 0.17f, 1.0f};
    static constexpr glm::vec4 EJECT_SKY{0.03f, 0.03f, 0.08f, 1.0f};
    static constexpr glm::vec4 REPORT_SKY{0.08f, 0.05f, 0.1f, 1.0f};
};

}  // namespace content::ui
