#pragma once

namespace engine {

// The screen's margins outside its safe area (notch, home indicator), in
// pixels, from Screen::safeArea().
struct SafeAreaInsets {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    bool operator==(const SafeAreaInsets&) const = default;
};

class SafeArea {
public:
    static SafeAreaInsets Insets();
};

}  // namespace engine
