/*
 * Loads a regular file whole, checking its kind before opening it and its size both before and
 * while reading; the first check that fails sets the reason and gives no text.
 */
#include "engine/services/SmallFile.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace engine {
namespace fs = std::filesystem;

std::optional<std::string> SmallFile::Read(const std::string& path, uintmax_t maxBytes, std::string* problem) {
    const auto fail = [problem](std::string why) {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    std::error_code error;
    const fs::file_status status = fs::status(path, error);  // through links, to what would be read
    if (error || !fs::exists(status)) return fail("no such file");
    if (!fs::is_regular_file(status)) return fail("not a regular file");
    const auto tooLarge = [&fail, maxBytes] {
        return fail("larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MiB");
    };
    // A failed size query is not fatal: it only skips the early refusal and the reserve, and the
    // count in the loop still keeps the limit.
    const uintmax_t size = fs::file_size(path, error);
    if (!error && size > maxBytes) return tooLarge();
    std::ifstream file(path, std::ios::binary);
    if (!file) return fail("cannot be opened");
    // Counted as it is read too, so a file that grows meanwhile is refused.
    std::string text;
    if (!error) text.reserve(static_cast<size_t>(size));
    std::vector<char> chunk(64 * 1024);
    // The last, short chunk makes read() fail although it delivered bytes, so gcount() decides
    // whether there is more to append.
    while (file.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || file.gcount() > 0) {
        text.append(chunk.data(), static_cast<size_t>(file.gcount()));
        if (text.size() > maxBytes) return tooLarge();
    }
    if (file.bad()) return fail("cannot be read");
    return text;
}

}  // namespace engine
