#pragma once
#include <cstdint>
#include <functional>
#include <memory>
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

    // For an image that may never be shown (the lucky spin's wheel, built
    // with every level's menu): drops the pixels now; `paint` makes the same
    // image again when the renderer first uploads it, and the GPU then keeps
    // the one copy. Read here meanwhile, it is transparent black.
    void PaintWhenDrawn(std::function<std::shared_ptr<Texture>()> paint);
    // The renderer's: the bytes to upload (painted again if dropped), then
    // word that the GPU has them.
    const std::vector<uint8_t>& UploadPixels() const;
    void Uploaded() const;

    // A coverage image keeps only the colour's alpha.
    glm::u8vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, glm::u8vec4 colour);
    void Fill(glm::u8vec4 colour);
    // Discards the contents; the new image is transparent black.
    void Resize(int width, int height);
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
    std::function<std::shared_ptr<Texture>()> repaint;
};

}  // namespace engine
