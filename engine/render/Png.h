#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Texture;

// PNG files of RGBA images. Written uncompressed (stored deflate blocks),
// which every reader accepts and which needs no compression library.
class Png {
public:
    static std::vector<uint8_t> Encode(const Texture& image);
    // False when the file cannot be written.
    static bool Write(const Texture& image, const std::string& path);
};

}  // namespace engine
