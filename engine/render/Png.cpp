#include "engine/render/Png.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <png.h>

namespace engine {
namespace {

// libpng reports a failure by a long jump back here; only libpng's own
// frames lie between, and every object of ours outlives the jump.
bool WriteRows(png_structp png, png_infop info, FILE* file, int width, int height, const Png::RowSource& rows,
               std::vector<uint8_t>& strip) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_filler(png, 0, PNG_FILLER_AFTER);  // the rows come as RGBA; alpha is dropped
    const size_t stride = static_cast<size_t>(width) * 4;
    for (int first = 0; first < height; first += Png::STRIP_ROWS) {
        const int count = std::min(Png::STRIP_ROWS, height - first);
        rows(first, count, strip.data());
        for (int r = 0; r < count; ++r) png_write_row(png, strip.data() + r * stride);
    }
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool Png::Write(const std::string& path, int width, int height, const RowSource& rows) {
    if (width <= 0 || height <= 0) return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::vector<uint8_t> strip(static_cast<size_t>(width) * 4 * STRIP_ROWS);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written = info && WriteRows(png, info, file, width, height, rows, strip);
    png_destroy_write_struct(&png, &info);
    written = std::fclose(file) == 0 && written;
    if (!written) std::remove(path.c_str());
    return written;
}

}  // namespace engine
