#pragma once
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/TextStyle.h"

namespace engine {

class Font;

// Sets a text in a box: breaks lines, aligns them and places the glyphs.
// Positions are in the box's space (origin bottom-left, canvas units); glyphs
// are rasterized at the screen's pixels per canvas unit, so text stays sharp
// under any canvas scale.
class TextLayout {
public:
    struct PlacedGlyph {
        glm::vec2 min, max;
        glm::vec2 uvMin, uvMax;
    };

    // With `draw`, the glyphs come with their atlas coordinates.
    static std::vector<PlacedGlyph> Layout(Font& font, std::string_view text, const TextStyle& style,
                                           glm::vec2 box, float pixelsPerUnit, bool draw);
    // The size the text wants in canvas units when its lines break only at
    // the given width (or only at line feeds, with width 0 or less).
    static glm::vec2 Measure(Font& font, std::string_view text, const TextStyle& style, float width);

    static std::u32string Decode(std::string_view utf8);

private:
    static std::vector<PlacedGlyph> Place(Font& font, std::string_view text, const TextStyle& style, glm::vec2 box,
                                          float pixelsPerUnit, bool draw);
};

}  // namespace engine
