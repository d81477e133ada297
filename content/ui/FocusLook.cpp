/*
 * Fills the engine's focus style with the palette's colour and fixed sizes.
 */
#include "content/ui/FocusLook.h"

#include "content/ui/Palette.h"

namespace content::ui {

engine::FocusLook FocusLook() { return {Palette::FOCUS, 10.0f, 8.0f}; }

}  // namespace content::ui
