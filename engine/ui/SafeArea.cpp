/*
 * Turns the safe rectangle into four margins by measuring from each screen edge inward.
 */
#include "engine/ui/SafeArea.h"

#include "engine/render/Screen.h"

namespace engine {

SafeAreaInsets SafeArea::Insets() {
    const Rect s = Screen::safeArea();
    return {s.x, static_cast<float>(Screen::width()) - s.xMax(), static_cast<float>(Screen::height()) - s.yMax(), s.y};
}

}  // namespace engine
