/*
 * Queues debug labels, copying the text so callers need not keep it.
 */
#include "engine/ui/Gui.h"

namespace engine {

void Gui::Label(const Rect& screenRect, std::string_view text, const GuiStyle& style) {
    labels.push_back({screenRect, std::string(text), style});
}

}  // namespace engine
