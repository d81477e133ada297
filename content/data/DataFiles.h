#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace content {

// Where the shipped JSON lives (data/ of the source tree unless
// STOWAWAY_DATA overrides it).
std::filesystem::path DataDir();

std::optional<std::string> ReadText(const std::filesystem::path& path);
bool WriteText(const std::filesystem::path& path, const std::string& text);

// The shipped files' text form: two-space indents, short arrays of numbers on
// one line, reals rounded to 1e-4 so float fields print as written.
std::string DumpData(const nlohmann::ordered_json& json);

}  // namespace content
