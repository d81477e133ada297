#pragma once
#include "engine/render/Rect.h"

namespace engine {

// The game's drawing surface, in pixels (origin bottom-left). The backend sets
// it at start and on every resize; headless it stays at the requested size.
class Screen {
public:
    static int width() { return w; }
    static int height() { return h; }
    static float dpi() { return dotsPerInch; }
    // The part not covered by a notch or a home indicator; the whole screen
    // unless the emulated phone safe area is on.
    static Rect safeArea();

    // ---- for backends ----
    static void SetSize(int width, int height);
    static void SetDpi(float value) { dotsPerInch = value; }
    // Emulates a phone's notch (44 px at the top) and home indicator (34 px
    // at the bottom), scaled to the screen height over 960.
    static void SetEmulatedSafeArea(bool on) { emulateSafeArea = on; }

private:
    static inline int w = 540;
    static inline int h = 960;
    static inline float dotsPerInch = 96.0f;
    static inline bool emulateSafeArea = false;
};

}  // namespace engine
