#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextStyle.h"

namespace engine {

// A label drawn with the default font into its rectangle.
class Text : public Graphic {
public:
    Text() { color = {0.196f, 0.196f, 0.196f, 1.0f}; }

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    // Drawn first, offset in rect units, so a caption stays legible over anything.
    glm::vec4 shadowColor{0.0f};
    glm::vec2 shadowOffset{0.0f};

    TextStyle Style() const;
    // The width of the text on one line, and its height broken at the current width.
    float preferredWidth() const;
    float preferredHeight() const;

    void Paint(const UiPainter& painter, const UiPlacement& placement) override;

private:
    // The last layout, kept while nothing it depends on changes.
    struct Cache {
        std::string text;
        TextStyle style;
        glm::vec2 box{-1.0f};
        float pixelsPerUnit = 0.0f;
        uint32_t generation = 0;
        std::vector<TextLayout::PlacedGlyph> glyphs;
    } cache;
};

}  // namespace engine
