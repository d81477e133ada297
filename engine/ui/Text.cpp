/*
 * Measures and paints a label through TextLayout. Paint lays the text out again only when an input
 * of the cached layout has changed, then draws the same glyphs once or twice, the shadow first.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

TextStyle Text::Style() const { return {fontSize, alignment, horizontalOverflow, verticalOverflow, lineSpacing}; }

// A width of 0 turns wrapping off; only line feeds break.
float Text::preferredWidth() const { return TextLayout::Measure(Font::Default(), text, Style(), 0.0f).x; }

float Text::preferredHeight() const {
    const float width = horizontalOverflow == HorizontalWrapMode::Wrap ? rectTransform()->rect().width : 0.0f;
    return TextLayout::Measure(Font::Default(), text, Style(), width).y;
}

void Text::Paint(const UiPainter& painter, const UiPlacement& placement) {
    Font& font = Font::Default();
    const TextStyle style = Style();
    const float ppu = painter.PixelsPerUnit(placement);
    // The font's generation is part of the key because a rebuilt atlas moves the glyphs, leaving
    // the cached texture coordinates stale.
    if (cache.text != text || !(cache.style == style) || cache.box != placement.size || cache.pixelsPerUnit != ppu ||
        cache.generation != font.generation()) {
        cache.glyphs = TextLayout::Layout(font, text, style, placement.size, ppu, true);
        cache.text = text;
        cache.style = style;
        cache.box = placement.size;
        cache.pixelsPerUnit = ppu;
        cache.generation = font.generation();
    }
    if (shadowColor.a > 0.0f) {
        UiPlacement behind = placement;
        // Applied inside the widget's matrix, so the shadow's offset turns and scales with the
        // label.
        behind.matrix = placement.matrix * glm::translate(glm::mat4(1.0f), glm::vec3(shadowOffset, 0.0f));
        // Multiplied by the text's alpha, so both fade together.
        painter.Glyphs(behind, cache.glyphs, shadowColor * glm::vec4(1.0f, 1.0f, 1.0f, PaintColour().a),
                       font.atlas().get());
    }
    painter.Glyphs(placement, cache.glyphs, PaintColour(), font.atlas().get());
}

}  // namespace engine
