#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace content {

// The shipped data folder (see game::DataFolder).
std::filesystem::path DataDir();

bool WriteText(const std::filesystem::path& path, const std::string& text);

// The shipped files' text form: two-space indents, short arrays of numbers on
// one line, reals rounded to 1e-4 so float fields print as written.
std::string DumpData(const nlohmann::ordered_json& json);

}  // namespace content
