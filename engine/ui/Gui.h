#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Rect.h"
#include "engine/ui/TextStyle.h"

namespace engine {

struct GuiStyle {
    int fontSize = 14;  // pixels
    glm::vec4 color{1.0f};
    TextAnchor alignment = TextAnchor::UpperLeft;
};

// Immediate-mode debug text: a label asked for during a frame is drawn at
// the end of that frame, over everything, and forgotten.
class Gui {
public:
    struct LabelCall {
        Rect rect;  // screen pixels, origin bottom-left
        std::string text;
        GuiStyle style;
    };

    static void Label(const Rect& screenRect, std::string_view text, const GuiStyle& style = {});
    // This frame's labels so far.
    static const std::vector<LabelCall>& Labels() { return labels; }
    static void Clear() { labels.clear(); }

private:
    static inline std::vector<LabelCall> labels;
};

}  // namespace engine
