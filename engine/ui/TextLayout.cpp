/*
 * Turns UTF-8 text into positioned glyph quads. Decode yields code points, LineBreaker splits them
 * into lines by summed advances and kerning, and Place aligns those lines in the box. Measure uses
 * the same breaker at one pixel per unit without placing anything. Layout wraps Place and repeats
 * it when the font's atlas generation changes meanwhile. Widths are in pixels until Place divides
 * its results back into canvas units.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/Font.h"

namespace engine {
namespace {

constexpr int MAX_PIXEL_SIZE = 256;

struct Line {
    size_t begin, end;  // code points [begin, end)
    float width;        // pixels
};

// Lines in the pixels of `pixelSize`, broken at line feeds and, when
// maxWidth > 0, between words (inside a word only when it alone is too wide).
class LineBreaker {
public:
    // The text is held by reference, so the string must outlive the breaker. The extra element in
    // each array is the zero that the sums start from.
    LineBreaker(Font& font, const std::u32string& text, int pixelSize)
        : text(text), advance(text.size() + 1, 0.0f), kerning(text.size() + 1, 0.0f) {
        // Running sums, so the width of any run is two subtractions.
        for (size_t i = 0; i < text.size(); ++i) {
            const Font::Glyph* g = font.GetGlyph(text[i], pixelSize, false);
            // A character without a glyph counts as zero wide, matching Place, which skips it
            // without moving the pen.
            advance[i + 1] = advance[i] + (g ? g->advance : 0.0f);
            kerning[i + 1] = kerning[i] + (i > 0 ? font.Kerning(text[i - 1], text[i], pixelSize) : 0.0f);
        }
    }

    float Width(size_t begin, size_t end) const {
        if (end <= begin) return 0.0f;
        // Starting at begin + 1 leaves out the kerning between the run's first character and the
        // one before it, which is on another line. The early return for empty runs keeps that
        // index within the array.
        return advance[end] - advance[begin] + kerning[end] - kerning[begin + 1];
    }
    // The kerning between character i - 1 and i.
    float KerningBefore(size_t i) const { return kerning[i + 1] - kerning[i]; }

    std::vector<Line> Break(float maxWidth) const {
        std::vector<Line> lines;
        size_t begin = 0;
        // The comparison includes the end, so empty text gives one empty line and "a\n" gives two.
        while (begin <= text.size()) {
            size_t end = text.find(U'\n', begin);
            if (end == std::u32string::npos) end = text.size();
            BreakParagraph(begin, end, maxWidth, lines);
            begin = end + 1;
        }
        return lines;
    }

private:
    // Assuming 10 pixels per character and no kerning, "aa bb cc" at a maximum of 50 becomes "aa
    // bb" and "cc"; at 40 it becomes "aa", "bb" and "cc".
    void BreakParagraph(size_t begin, size_t end, float maxWidth, std::vector<Line>& lines) const {
        size_t start = begin;
        while (true) {
            if (maxWidth <= 0.0f || Width(start, end) <= maxWidth) {
                lines.push_back({start, end, Width(start, end)});
                return;
            }
            // The longest head that fits, preferably ending before a space.
            size_t fit = start + 1;
            while (fit < end && Width(start, fit + 1) <= maxWidth) ++fit;
            // At least one character is taken even when it is wider than the limit, otherwise the
            // loop would not advance.
            size_t cut = fit;
            // The search begins at the first character that did not fit: if that is a space, the
            // word before it fits whole.
            for (size_t i = fit; i > start; --i)
                if (text[i] == U' ') {
                    cut = i;
                    break;
                }
            // Spaces before the break are left out of the width, so they don't shift centred or
            // right-aligned lines.
            size_t lineEnd = cut;
            while (lineEnd > start && text[lineEnd - 1] == U' ') --lineEnd;
            lines.push_back({start, lineEnd, Width(start, lineEnd)});
            start = cut;
            while (start < end && text[start] == U' ') ++start;
            // Only spaces were left, so no empty line is added for them.
            if (start == end) return;
        }
    }

    const std::u32string& text;
    std::vector<float> advance, kerning;
};

int PixelSize(const TextStyle& style, float pixelsPerUnit) {
    // Size 14 at 1.5 pixels per unit gives 21. Size 200 at 2 is held to 256, and the glyphs are
    // then enlarged by the scale Place computes.
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(style.fontSize) * pixelsPerUnit)), 1,
                      MAX_PIXEL_SIZE);
}

}  // namespace

std::u32string TextLayout::Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits tell how many bytes follow; -1 marks one that cannot start a
        // character.
        const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            out.push_back(U'\uFFFD');  // a stray or cut-off byte
            // Only one byte is skipped, so decoding resumes at the very next one.
            ++i;
            continue;
        }
        // The mask strips the length bits. For C3 A9, the lead gives 3 and the next byte 0x29,
        // together 0xE9.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        // As a space, a tab also becomes a place where a line may break.
        out.push_back(c == U'\t' ? U' ' : c);
        i += static_cast<size_t>(extra) + 1;
    }
    // With carriage returns gone, CR LF breaks a line once.
    std::erase(out, U'\r');
    return out;
}

glm::vec2 TextLayout::Measure(Font& font, std::string_view text, const TextStyle& style, float width) {
    // Measured at the nominal size: one pixel per canvas unit.
    const int size = PixelSize(style, 1.0f);
    const std::u32string chars = Decode(text);
    const LineBreaker breaker(font, chars, size);
    const std::vector<Line> lines = breaker.Break(width);
    float w = 0.0f;
    for (const Line& l : lines) w = std::max(w, l.width);
    const float lineHeight = font.Metrics(size).lineSkip * style.lineSpacing;
    // Empty lines count towards the height, and nothing is truncated here.
    return {w, lineHeight * static_cast<float>(lines.size())};
}

std::vector<TextLayout::PlacedGlyph> TextLayout::Layout(Font& font, std::string_view text, const TextStyle& style,
                                                        glm::vec2 box, float pixelsPerUnit, bool draw) {
    const uint32_t generation = font.generation();
    std::vector<PlacedGlyph> out = Place(font, text, style, box, pixelsPerUnit, draw);
    // Drawing glyphs may have rebuilt the atlas, moving those placed before.
    if (font.generation() != generation) out = Place(font, text, style, box, pixelsPerUnit, draw);
    return out;
}

std::vector<TextLayout::PlacedGlyph> TextLayout::Place(Font& font, std::string_view text, const TextStyle& style,
                                                       glm::vec2 box, float pixelsPerUnit, bool draw) {
    std::vector<PlacedGlyph> out;
    if (text.empty() || style.fontSize <= 0 || !font.available()) return out;
    const int size = PixelSize(style, pixelsPerUnit);
    // Taken from the rounded size, not from pixelsPerUnit, so box and glyphs share one scale. Size
    // 14 at 1.3 is drawn at 18, and a box 140 wide measures 180 pixels.
    const float k = static_cast<float>(size) / static_cast<float>(style.fontSize);  // pixels per canvas unit
    const glm::vec2 boxPx = box * k;

    const std::u32string chars = Decode(text);
    const LineBreaker breaker(font, chars, size);
    // At least one pixel, because the breaker takes 0 as no wrapping and a box of no width would
    // otherwise get unbroken lines.
    std::vector<Line> lines =
        breaker.Break(style.horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(boxPx.x, 1.0f) : 0.0f);

    const Font::LineMetrics m = font.Metrics(size);
    const float lineHeight = m.lineSkip * style.lineSpacing;
    if (style.verticalOverflow == VerticalWrapMode::Truncate) {
        // Decided at the nominal size, in canvas units: small pixel sizes
        // round their line height up, and a caption must not vanish just
        // because it is drawn small.
        const float unitLine = font.Metrics(PixelSize(style, 1.0f)).lineSkip * style.lineSpacing;
        // The small tolerance keeps a line that fits exactly from being lost to float rounding. A
        // box 47 high with lines of 16 holds 2.
        const auto fit = static_cast<size_t>(std::max(0.0f, std::floor(box.y / unitLine + 1e-3f)));
        if (lines.size() > fit) lines.resize(fit);
    }

    // Relies on TextAnchor running row by row, three columns each: value 4 is row 1, column 1.
    const int row = static_cast<int>(style.alignment) / 3, column = static_cast<int>(style.alignment) % 3;
    const float block = lineHeight * static_cast<float>(lines.size());
    // y grows upward from the box's bottom. Centring a block of 40 in a box of 100 puts its top at
    // 70, with 30 free on either side.
    const float top = row == 0 ? boxPx.y : row == 1 ? (boxPx.y + block) * 0.5f : block;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        // Baseline and line start are rounded to whole pixels before the glyphs are placed.
        const float baseline = std::round(top - m.ascent - lineHeight * static_cast<float>(li));
        float pen = std::round(column == 0 ? 0.0f : column == 1 ? (boxPx.x - line.width) * 0.5f : boxPx.x - line.width);
        for (size_t i = line.begin; i < line.end; ++i) {
            if (i > line.begin) pen += breaker.KerningBefore(i);
            const Font::Glyph* g = font.GetGlyph(chars[i], size, draw);
            if (!g) continue;
            // A glyph without width, such as a space, makes no quad but still advances the pen.
            if (g->size.x > 0.0f) {
                const glm::vec2 min = glm::vec2(pen, baseline) + g->offset;
                out.push_back({min / k, (min + g->size) / k, g->uvMin, g->uvMax});
            }
            pen += g->advance;
        }
    }
    return out;
}

}  // namespace engine
