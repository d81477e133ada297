/*
 * Opens a TrueType font once per pixel size on first use, measures glyphs into a cache and, when
 * asked to draw, rasterises them into one square atlas. GetGlyph() is the hub: it measures a glyph
 * on the first request, and Draw() then renders it, trims it to its ink and copies it to the spot
 * Allocate() hands out in rows. When no row is left, Allocate() marks every cached glyph undrawn
 * and moves the generation on, so UVs taken earlier no longer hold. A failed open sets `failed`,
 * after which no new size is tried.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <SDL_ttf.h>

#include "engine/core/Debug.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int ATLAS_START = 512;
constexpr int ATLAS_MAX = 4096;
constexpr int PADDING = 1;  // keeps bilinear filtering from bleeding between glyphs

// A code point fits in the low 32 bits, so size and character never overlap in the key.
uint64_t GlyphKey(char32_t c, int pixelSize) {
    return (static_cast<uint64_t>(pixelSize) << 32) | static_cast<uint64_t>(c);
}

std::string& DefaultFile() {
    static std::string file = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    return file;
}

}  // namespace

// The error_code overload reports a failed lookup as false instead of throwing. Default() builds
// its font from this path only once, so a later call does not change that font.
void Font::UseDefaultFile(const std::string& file) {
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) DefaultFile() = file;
}

Font& Font::Default() {
    static Font font(DefaultFile());
    return font;
}

Font::Font(std::string fontPath)
    : path(std::move(fontPath)), atlasTexture(std::make_shared<Texture>(ATLAS_START, ATLAS_START, "FontAtlas", TextureFormat::Coverage)) {}

// `sizes` is non-empty exactly while this font holds a TTF_Init(), so it decides whether a
// TTF_Quit() is owed; the fonts must be closed before that.
Font::~Font() {
    for (auto& [size, font] : sizes) TTF_CloseFont(font);
    if (!sizes.empty()) TTF_Quit();
}

TTF_Font* Font::Sized(int pixelSize) {
    if (auto it = sizes.find(pixelSize); it != sizes.end()) return it->second;
    // Checked after the lookup, so sizes opened before a failure keep working.
    if (failed) return nullptr;
    if (sizes.empty() && TTF_Init() != 0) {
        failed = true;
        Debug::LogWarning("text is not drawn: %s", TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        if (sizes.empty()) TTF_Quit();
        failed = true;
        Debug::LogWarning("text is not drawn: %s", TTF_GetError());
        return nullptr;
    }
    sizes[pixelSize] = font;
    return font;
}

bool Font::available() { return Sized(16) != nullptr; }

bool Font::Provides(char32_t c) {
    TTF_Font* font = Sized(16);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
}

Font::LineMetrics Font::Metrics(int pixelSize) {
    TTF_Font* font = Sized(pixelSize);
    if (!font) return {};
    return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(TTF_FontLineSkip(font))};
}

float Font::Kerning(char32_t previous, char32_t c, int pixelSize) {
    TTF_Font* font = Sized(pixelSize);
    return font ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, previous, c)) : 0.0f;
}

const Font::Glyph* Font::GetGlyph(char32_t c, int pixelSize, bool draw) {
    TTF_Font* font = Sized(pixelSize);
    if (!font) return nullptr;
    // References into an unordered_map survive rehashing, so the returned pointer stays good as
    // more glyphs are added.
    auto [it, added] = glyphs.try_emplace(GlyphKey(c, pixelSize));
    Glyph& g = it->second;
    if (added) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &advance);
        g.advance = static_cast<float>(advance);
        // The outline's box; drawing refines it to the inked pixels.
        g.offset = {static_cast<float>(minx), static_cast<float>(miny)};
        g.size = {static_cast<float>(maxx - minx), static_cast<float>(maxy - miny)};
    }
    if (draw && !g.inAtlas) Draw(g, c, pixelSize);
    return &g;
}

void Font::Draw(Glyph& g, char32_t c, int pixelSize) {
    TTF_Font* font = Sized(pixelSize);
    g.inAtlas = true;  // also when there is no ink (a space): nothing to draw, nothing to retry
    g.size = glm::vec2(0.0f);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!s) return;
    SDL_LockSurface(s);
    // ARGB8888 keeps alpha in the top byte of each 32-bit value; pitch counts bytes, so the row
    // step comes before the cast.
    auto alpha = [&](int x, int y) {
        return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                                       y * s->pitch)[x] >> 24);
    };
    // The surface spans the font's height from the ascent line down; keep
    // only the inked box.
    int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (alpha(x, y)) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    // x1 is still -1 when there is no ink; the glyph then keeps its zero size and takes no atlas
    // room.
    if (x1 >= x0) {
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        const glm::ivec2 at = Allocate(w, h);
        g.inAtlas = true;  // a rebuild of the atlas forgot every glyph, this one too
        std::vector<uint8_t>& px = atlasTexture->EditPixels();
        // Read after Allocate(), which may have resized the atlas.
        const int aw = atlasTexture->width();
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                // Atlas rows go bottom-up, the surface's top-down.
                px[static_cast<size_t>(at.y + (y1 - y)) * aw + (at.x + x - x0)] = alpha(x, y);
            }
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &advance);
        // x0 counts from the surface's left edge, which sits at minx when the glyph reaches left
        // of the pen. With ascent 15, a last inked row y1 = 14 gives 0, on the baseline; y1 = 17
        // gives -3, below it.
        g.offset = {static_cast<float>(x0 + std::min(minx, 0)), static_cast<float>(TTF_FontAscent(font) - (y1 + 1))};
        g.size = {static_cast<float>(w), static_cast<float>(h)};
        const glm::vec2 atlasSize(static_cast<float>(aw), static_cast<float>(atlasTexture->height()));
        g.uvMin = glm::vec2(at) / atlasSize;
        g.uvMax = glm::vec2(at + glm::ivec2(w, h)) / atlasSize;
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

glm::ivec2 Font::Allocate(int w, int h) {
    const int size = atlasTexture->width();
    // In a 512 atlas a cursor at 500 still takes w = 11 (500 + 11 + 1 = 512); w = 12 starts a new
    // row.
    if (cursor.x + w + PADDING > size) {
        cursor = {PADDING, cursor.y + rowHeight + PADDING};
        rowHeight = 0;
    }
    if (cursor.y + h + PADDING > size) {
        // Full: start again, bigger while we may; every glyph is drawn anew.
        atlasTexture->Resize(std::min(size * 2, ATLAS_MAX), std::min(size * 2, ATLAS_MAX));
        for (auto& [key, glyph] : glyphs) glyph.inAtlas = false;
        ++atlasGeneration;
        cursor = {PADDING, PADDING};
        rowHeight = 0;
    }
    const glm::ivec2 at = cursor;
    cursor.x += w + PADDING;
    rowHeight = std::max(rowHeight, h);
    return at;
}

}  // namespace engine
