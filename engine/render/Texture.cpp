/*
 * Keeps an image's bytes lazily: the vector stays empty until Pixels allocates it zeroed and runs
 * the painter, if there is one. Writers go through Own, which makes the bytes exist and then drops
 * the painter, and they call Touch to mark the change. As long as a painter remains, the bytes can
 * be thrown away and made again.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

namespace engine {

Texture::Texture(int width, int height, std::string textureName, TextureFormat format)
    : name(std::move(textureName)), w(std::max(width, 1)), h(std::max(height, 1)), pixelFormat(format) {}

Texture::Texture(int width, int height, std::string textureName, bool cpu)
    : name(std::move(textureName)), w(std::max(width, 1)), h(std::max(height, 1)), pixelFormat(TextureFormat::Rgba),
      onCpu(cpu) {}

const std::vector<uint8_t>& Texture::Pixels() const {
    if (onCpu && pixels.empty()) {
        pixels.assign(static_cast<size_t>(w) * h * BytesPerPixel(), 0);
        if (painter) painter(pixels);
    }
    return pixels;
}

std::vector<uint8_t>& Texture::Own() {
    // The painter has to run before it is cleared, or its picture would be lost and the caller
    // would edit a blank image.
    Pixels();
    painter = nullptr;
    return pixels;
}

std::vector<uint8_t>& Texture::EditPixels() {
    Own();
    Touch();
    return pixels;
}

void Texture::Uploaded() const {
    // Swapping with an empty vector gives the memory back, which clear() need not do. Without a
    // painter the bytes cannot be remade, so they stay.
    if (painter) std::vector<uint8_t>().swap(pixels);
}

glm::u8vec4 Texture::GetPixel(int x, int y) const {
    const bool coverage = pixelFormat == TextureFormat::Coverage;
    if (!onCpu) return glm::u8vec4(0);
    // An empty image without a painter is answered by the next line and allocates nothing.
    if (painter) Pixels();
    if (pixels.empty()) return coverage ? glm::u8vec4(255, 255, 255, 0) : glm::u8vec4(0);
    // Reads outside the image take the nearest edge pixel, whereas SetPixel ignores such
    // positions.
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    // In an RGBA image 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * w + x) * BytesPerPixel()];
    return coverage ? glm::u8vec4(255, 255, 255, p[0]) : glm::u8vec4(p[0], p[1], p[2], p[3]);
}

void Texture::SetPixel(int x, int y, glm::u8vec4 colour) {
    if (!onCpu || x < 0 || y < 0 || x >= w || y >= h) return;
    Own();
    uint8_t* p = &pixels[(static_cast<size_t>(y) * w + x) * BytesPerPixel()];
    Touch();
    if (pixelFormat == TextureFormat::Coverage) {
        p[0] = colour.a;
        return;
    }
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

void Texture::Fill(glm::u8vec4 colour) {
    if (!onCpu) return;
    Own();
    if (pixelFormat == TextureFormat::Coverage) {
        std::fill(pixels.begin(), pixels.end(), colour.a);
        Touch();
        return;
    }
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = colour.r;
        pixels[i + 1] = colour.g;
        pixels[i + 2] = colour.b;
        pixels[i + 3] = colour.a;
    }
    Touch();
}

void Texture::Resize(int width, int height) {
    w = std::max(width, 1);
    h = std::max(height, 1);
    // No new allocation is needed: the next Pixels call zero-fills at the new size.
    std::vector<uint8_t>().swap(pixels);
    painter = nullptr;
    Touch();
}

void Texture::PaintLater(std::function<void(std::vector<uint8_t>&)> paint) {
    std::vector<uint8_t>().swap(pixels);
    painter = std::move(paint);
    Touch();
}

void Texture::FlipVertically() {
    if (!onCpu) return;
    Own();
    const size_t row = static_cast<size_t>(w) * BytesPerPixel();
    // Half the height is enough, as each step swaps two rows: with h = 5, rows 0 and 4, then 1 and
    // 3, and the middle one stays.
    for (int y = 0; y < h / 2; ++y)
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                         pixels.begin() + (h - 1 - y) * row);
    Touch();
}

}  // namespace engine
