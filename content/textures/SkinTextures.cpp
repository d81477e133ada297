/*
 * Paints body textures by mixing two colours per texel. Build finds a Look by name, or picks one
 * by id, and gives the texture a painter that runs later; for each texel the painter asks Accent
 * how far to go from the base colour to the accent. Accent works in u round the body and v up it,
 * so patterns that repeat in u must close up where u returns from 1 to 0. HasLook shares the same
 * lookup, so it tells whether Build would use the fallback.
 */
#include "content/textures/SkinTextures.h"

#include <array>
#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace content {

namespace {

enum class Pattern { Solid, StripesH, StripesV, Diagonal, Dots, Checker, Blotches, Waves, Stars, Front, Cross, Panels, Fade, Band };

struct Look {
    std::string_view name;
    Pattern pattern;
    glm::vec3 base;
    glm::vec3 accent;
    float scale;  // repeats of the pattern around the body
};

// Takes 0xRRGGBB and returns channels in 0..1: 0xe23b3b has red 226 / 255, about 0.89.
constexpr glm::vec3 Rgb(uint32_t hex) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f};
}

// Position matters as well as name: Build indexes this table by id for unknown names, so
// inserting, removing or reordering rows changes which look those skins get.
constexpr std::array<Look, 18> LOOKS{{
    {"Plain Suit", Pattern::Solid, Rgb(0xe23b3b), Rgb(0xb82a2a), 1},
    {"Witch", Pattern::Stars, Rgb(0x5b2a86), Rgb(0xf7d046), 5},
    {"BiNgo", Pattern::Checker, Rgb(0x2b59c3), Rgb(0xffd23f), 4},
    {"GlassBiNgo", Pattern::Checker, Rgb(0x9ee7f5), Rgb(0xffffff), 4},
    {"Mint", Pattern::Dots, Rgb(0x7fdcb0), Rgb(0xe9fff4), 5},
    {"Lava", Pattern::Blotches, Rgb(0xd7261e), Rgb(0xffa62b), 3},
    {"Ocean", Pattern::Waves, Rgb(0x1e6fd9), Rgb(0x7fd4ff), 4},
    {"Camo", Pattern::Blotches, Rgb(0x5a6b3b), Rgb(0x2f3a1f), 4},
    {"Tuxedo", Pattern::Front, Rgb(0x22232b), Rgb(0xf4f4f4), 1},
    {"Doctor", Pattern::Cross, Rgb(0xf4f6f8), Rgb(0xe0303a), 1},
    {"Police", Pattern::Band, Rgb(0x1f3b8a), Rgb(0xf2c230), 1},
    {"Galaxy", Pattern::Stars, Rgb(0x1a1440), Rgb(0xd6c8ff), 7},
    {"Zebra", Pattern::StripesV, Rgb(0xf6f6f6), Rgb(0x1b1b1b), 6},
    {"Candy", Pattern::Diagonal, Rgb(0xff8fc7), Rgb(0xffffff), 6},
    {"Robot", Pattern::Panels, Rgb(0xa7b1bd), Rgb(0x59636f), 4},
    {"Ghostly", Pattern::Fade, Rgb(0xf2f0ff), Rgb(0xa89ff2), 1},
    {"Gold", Pattern::Fade, Rgb(0xffd54a), Rgb(0xc78a12), 1},
    {"Ninja", Pattern::Band, Rgb(0x1c1c22), Rgb(0xd3232f), 1},
}};

const Look* FindLook(std::string_view name) {
    for (const Look& look : LOOKS)
        if (look.name == name) return &look;
    return nullptr;
}

// Gives the same value in 0..1 for the same cell and seed, which keeps a skin's pattern stable
// between paints. The arithmetic is unsigned so that overflow wraps instead of being undefined.
float Hash(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// Smooth value noise that wraps around u, so the body's seam stays hidden.
float Noise(float u, float v, int period, int seed) {
    const float x = u * period, y = v * period;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = glm::smoothstep(0.0f, 1.0f, x - x0), fy = glm::smoothstep(0.0f, 1.0f, y - y0);
    // Only the column wraps: with a period of 6, column 6 reads column 0, and so the left and
    // right edges meet.
    auto at = [&](int i, int j) { return Hash(((i % period) + period) % period, j, seed); };
    return glm::mix(glm::mix(at(x0, y0), at(x0 + 1, y0), fx), glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx), fy);
}

// How much of the accent colour a point gets, 0..1.
float Accent(const Look& look, float u, float v, int seed) {
    const float s = look.scale;
    const float pi = 3.14159265f;
    // Distance from the front of the body, in turns (front at u = 0.25).
    const float front = std::abs(std::remainder(u - 0.25f, 1.0f));
    switch (look.pattern) {
        case Pattern::Solid: return 0.15f * v;  // a hint of shading towards the top
        case Pattern::StripesH: return std::fmod(v * s * 2.0f, 1.0f) < 0.5f ? 1.0f : 0.0f;
        // The inner sine makes the stripes waver with height. The threshold of 0.2 leaves the
        // accent slightly less than half of each repeat. The scale must be whole for the stripes
        // to meet at the seam.
        case Pattern::StripesV: return std::sin((u * s + 0.15f * std::sin(v * 9.0f)) * 2.0f * pi) > 0.2f ? 1.0f : 0.0f;
        case Pattern::Diagonal: return std::fmod(u * s + v * s, 1.0f) < 0.5f ? 1.0f : 0.0f;
        case Pattern::Dots: {
            // Cells repeat twice as often in v as in u: a scale of 5 gives 5 dots round and 10 up.
            const glm::vec2 cell = glm::fract(glm::vec2(u * s, v * s * 2.0f)) - 0.5f;
            return glm::length(cell) < 0.22f ? 1.0f : 0.0f;
        }
        case Pattern::Checker:
            // The scale must be even here. With 4, column 3 meets column 0 at the seam and the
            // colours still alternate; an odd count would put two equal squares side by side.
            return (static_cast<int>(u * s) + static_cast<int>(v * s * 2.0f)) % 2 ? 1.0f : 0.0f;
        case Pattern::Blotches: return Noise(u, v, static_cast<int>(s * 2), seed) > 0.55f ? 1.0f : 0.0f;
        case Pattern::Waves: return std::sin((v * s * 2.0f + 0.08f * std::sin(u * 2.0f * pi * 6.0f)) * 2.0f * pi) > 0.5f ? 1.0f : 0.0f;
        // Hashes whole texels, so each star is one texel. The scale sets density rather than
        // repeats: 5 lights about 6 percent of them.
        case Pattern::Stars: return Hash(static_cast<int>(u * SkinTextures::SIZE), static_cast<int>(v * SkinTextures::SIZE), seed) > 1.0f - 0.012f * s ? 1.0f : 0.0f;
        case Pattern::Front: return front < 0.09f && v > 0.35f ? 1.0f : 0.0f;  // a shirt front
        case Pattern::Cross: {
            // Scaled so that each bar reaches 1 from the centre and is 0.35 to either side: an arm
            // spans an eighth of a turn each way round the body.
            const float dx = front * 8.0f, dy = std::abs(v - 0.47f) * 9.0f;
            return (dx < 0.35f && dy < 1.0f) || (dy < 0.35f && dx < 1.0f) ? 1.0f : 0.0f;
        }
        case Pattern::Panels: {
            const glm::vec2 cell = glm::fract(glm::vec2(u * s, v * s));
            // The lines lie along the low edge of each cell in both directions.
            return cell.x < 0.08f || cell.y < 0.08f ? 1.0f : 0.0f;
        }
        // Full accent up to v 0.1 at the feet, none from 0.8 upwards.
        case Pattern::Fade: return glm::smoothstep(0.2f, 0.9f, 1.0f - v);
        case Pattern::Band: return std::abs(v - 0.45f) < 0.06f ? 1.0f : 0.0f;  // a belt round the middle
    }
    return 0.0f;
}

}  // namespace

bool SkinTextures::HasLook(std::string_view name) { return FindLook(name) != nullptr; }

std::shared_ptr<engine::Texture> SkinTextures::Build(int32_t id, std::string_view name) {
    const Look* look = FindLook(name);
    // An unknown name takes its row from the id: 20 % 18 is 2, the third look. The cast makes a
    // negative id a large unsigned value, so the index stays within the table.
    if (!look) look = &LOOKS[static_cast<size_t>(id) % LOOKS.size()];
    auto texture = std::make_shared<engine::Texture>(SIZE, SIZE, std::to_string(id));
    // Painted when first drawn or read: a level dresses few of the skins it stocks.
    texture->PaintLater([look, id](std::vector<uint8_t>& pixels) {
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) {
                const float u = (x + 0.5f) / SIZE, v = (y + 0.5f) / SIZE;
                // The seed comes from the id, so two skins sharing a Stars or Blotches look still
                // differ in detail.
                const glm::vec3 c = glm::mix(look->base, look->accent, Accent(*look, u, v, id + 1));
                // Four bytes per texel, row by row, with row 0 at the feet.
                uint8_t* p = &pixels[static_cast<size_t>((y * SIZE + x) * 4)];
                for (int k = 0; k < 3; ++k)
                    p[k] = static_cast<uint8_t>(std::lround(glm::clamp(c[k], 0.0f, 1.0f) * 255.0f));
                p[3] = 255;
            }
    });
    return texture;
}

}  // namespace content
