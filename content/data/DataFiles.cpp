/*
 * Turns JSON into the text layout of the data files and writes text to disk. DumpData starts the
 * recursive Write, which breaks objects and nested arrays over lines and leaves single values to
 * Scalar, so numbers are formatted in one place.
 */
#include "content/data/DataFiles.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "game/core/DataFolder.h"

namespace content {

std::filesystem::path DataDir() { return game::DataFolder::Path(); }

// Binary mode keeps "\n" as it is on Windows too. The old content is dropped on opening; a missing
// folder is not created and gives false.
bool WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

namespace {

using Json = nlohmann::ordered_json;

std::string Scalar(const Json& value) {
    if (value.is_number_float()) {
        // A float 0.1 widened to double is 0.100000001..., which becomes 1000 / 1e4 and prints as
        // 0.1.
        double v = std::round(value.get<double>() * 1e4) / 1e4;
        if (v == 0.0) v = 0.0;  // no "-0.0"
        return Json(v).dump();
    }
    return value.dump();
}

bool IsFlat(const Json& value) {
    for (const Json& item : value)
        if (item.is_structured()) return false;
    return true;
}

void Write(std::ostringstream& out, const Json& value, int depth) {
    // Items sit one level deeper than their closing bracket: at depth 1, four spaces against two.
    const std::string indent(static_cast<size_t>(depth + 1) * 2, ' ');
    const std::string close(static_cast<size_t>(depth) * 2, ' ');
    if (value.is_object()) {
        if (value.empty()) {
            out << "{}";
            return;
        }
        out << "{\n";
        size_t i = 0;
        for (const auto& [key, item] : value.items()) {
            out << indent << Json(key).dump() << ": ";
            Write(out, item, depth + 1);
            out << (++i < value.size() ? ",\n" : "\n");
        }
        out << close << "}";
    } else if (value.is_array()) {
        // A list of positions breaks into lines with each [x, y, z] kept whole; an empty array is
        // flat and gives "[]".
        if (IsFlat(value)) {
            out << "[";
            for (size_t i = 0; i < value.size(); ++i) out << (i ? ", " : "") << Scalar(value[i]);
            out << "]";
            return;
        }
        out << "[\n";
        for (size_t i = 0; i < value.size(); ++i) {
            out << indent;
            Write(out, value[i], depth + 1);
            out << (i + 1 < value.size() ? ",\n" : "\n");
        }
        out << close << "]";
    } else {
        out << Scalar(value);
    }
}

}  // namespace

std::string DumpData(const Json& json) {
    std::ostringstream out;
    Write(out, json, 0);
    out << "\n";
    return out.str();
}

}  // namespace content
