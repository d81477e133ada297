#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture;

// A TrueType font through SDL2_ttf, opened per pixel size, with the glyphs
// drawn so far packed into one coverage atlas texture.
// Measuring needs no atlas, so headless runs lay text out without drawing.
class Font {
public:
    // DejaVu Sans Bold: the game's own copy once the program names it,
    // else the system's from fonts-dejavu-core.
    static Font& Default();
    // Before the first Default(); a file that is not there is ignored.
    static void UseDefaultFile(const std::string& file);

    explicit Font(std::string path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    struct LineMetrics {
        float ascent = 0.0f;
        float lineSkip = 0.0f;
    };
    // All in pixels at the given size; offset is the glyph image's bottom-left
    // from the pen on the baseline.
    struct Glyph {
        float advance = 0.0f;
        glm::vec2 offset{0.0f};
        glm::vec2 size{0.0f};
        glm::vec2 uvMin{0.0f}, uvMax{0.0f};
        bool inAtlas = false;
    };

    // False when the font file does not open (then nothing is drawn).
    bool available();
    // The font has a glyph of its own for the character (not the blank box).
    bool Provides(char32_t c);
    LineMetrics Metrics(int pixelSize);
    // nullptr without a font. With `draw`, the glyph's image is in the atlas.
    const Glyph* GetGlyph(char32_t c, int pixelSize, bool draw);
    float Kerning(char32_t previous, char32_t c, int pixelSize);

    const std::shared_ptr<Texture>& atlas() const { return atlasTexture; }
    // Moves on whenever the atlas is rebuilt, which moves every glyph.
    uint32_t generation() const { return atlasGeneration; }

private:
    TTF_Font* Sized(int pixelSize);
    void Draw(Glyph& glyph, char32_t c, int pixelSize);
    // A free spot of w × h in the atlas; grows (and empties) it when full.
    glm::ivec2 Allocate(int w, int h);

    std::string path;
    bool failed = false;
    std::map<int, TTF_Font*> sizes;
    std::unordered_map<uint64_t, Glyph> glyphs;  // by (pixel size << 32) | code point
    std::shared_ptr<Texture> atlasTexture;
    uint32_t atlasGeneration = 0;
    glm::ivec2 cursor{1, 1};
    int rowHeight = 0;
};

}  // namespace engine
