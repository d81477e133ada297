#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Resource.h"

namespace engine {

enum class FilterMode { Bilinear, Point };
enum class WrapMode { Clamp, Repeat };
// Coverage: one byte a pixel, read as white with that alpha (a font's
// glyphs), a quarter of the memory of RGBA on either side of the upload.
enum class TextureFormat { Rgba, Coverage };

// An RGBA8 (or coverage) image kept on the CPU; works without a GPU. Row 0 is the bottom
// row, so pixel (0, 0) is at UV (0, 0) and images read back from the screen
// need no flipping (an image decoded top row first wants FlipVertically).
// The renderer uploads it again whenever its version moves on. The bytes
// are only made when first read or written: a placeholder nobody paints or
// draws (most item icons in a level) costs no memory.
class Texture : public Resource {
public:
    Texture(int width, int height, std::string name = {}, TextureFormat format = TextureFormat::Rgba);

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

    int width() const { return w; }
    int height() const { return h; }
    TextureFormat format() const { return pixelFormat; }
    int BytesPerPixel() const { return pixelFormat == TextureFormat::Coverage ? 1 : 4; }
    const std::vector<uint8_t>& Pixels() const;
    // Write access to the raw bytes; counts as a change.
    std::vector<uint8_t>& EditPixels();

    // False for an image that lives on the GPU only (RenderTexture): it has
    // no pixels here, reads as transparent black and ignores writes.
    bool HasPixels() const { return onCpu; }

    // A coverage image keeps only the colour's alpha.
    glm::u8vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, glm::u8vec4 colour);
    void Fill(glm::u8vec4 colour);
    // Discards the contents; the new image is transparent black.
    void Resize(int width, int height);
    // Discards the contents; `paint` works out the bytes (of a transparent
    // black image) when they are first read or written, so an image nobody
    // draws or reads, as everything headless, is never painted. Until it is
    // written to, the GPU keeps the one copy: the bytes go once uploaded and
    // are painted again if read.
    void PaintLater(std::function<void(std::vector<uint8_t>&)> paint);
    // The renderer's word that the GPU holds the current image.
    void Uploaded() const;
    void FlipVertically();

protected:
    Texture(int width, int height, std::string name, bool onCpu);

private:
    int w;
    int h;
    TextureFormat pixelFormat;
    bool onCpu = true;
    // Empty until first wanted: then w * h transparent black pixels.
    mutable std::vector<uint8_t> pixels;
    std::function<void(std::vector<uint8_t>&)> painter;  // until the bytes are written to

    // The bytes, to be changed: from now on they are the image.
    std::vector<uint8_t>& Own();
};

}  // namespace engine
