#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// PNG files through libpng, written a strip of rows at a time so a large
// frame is never copied whole.
class Png {
public:
    // Fills `count` rows of RGBA starting `first` rows from the top, top row first.
    using RowSource = std::function<void(int first, int count, uint8_t* rgba)>;
    static constexpr int STRIP_ROWS = 32;

    // An opaque RGB image; false when the file cannot be written.
    static bool Write(const std::string& path, int width, int height, const RowSource& rows);
};

}  // namespace engine
