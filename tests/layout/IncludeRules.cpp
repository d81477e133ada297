#include "IncludeRules.h"

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace layout {
namespace fs = std::filesystem;

namespace {

enum class Library { Std, Posix, Glm, Json, Sqlite, Sdl, Gl, Bullet, Recast, Png, Gtest, Benchmark, Unknown };

const char* NameOf(Library library) {
    switch (library) {
        case Library::Std: return "the standard library";
        case Library::Posix: return "the system's POSIX interface";
        case Library::Glm: return "glm";
        case Library::Json: return "nlohmann-json";
        case Library::Sqlite: return "SQLite";
        case Library::Sdl: return "SDL";
        case Library::Gl: return "GL";
        case Library::Bullet: return "Bullet";
        case Library::Recast: return "Recast/Detour";
        case Library::Png: return "libpng";
        case Library::Gtest: return "GoogleTest";
        case Library::Benchmark: return "Google Benchmark";
        case Library::Unknown: break;
    }
    return "a library the table does not know";
}

Library LibraryOf(std::string_view header) {
    auto starts = [&](std::string_view prefix) { return header.starts_with(prefix); };
    if (header.find_first_of("./") == std::string_view::npos) return Library::Std;
    if (header == "cxxabi.h") return Library::Std;  // the C++ runtime's own, for type names
    if (header == "malloc.h") return Library::Std;  // the C library's heap, trimmed before memory is read
    for (const char* posix : {"fcntl.h", "unistd.h", "signal.h", "poll.h", "spawn.h", "sys/"})
        if (starts(posix)) return Library::Posix;
    if (starts("glm/")) return Library::Glm;
    if (starts("nlohmann/")) return Library::Json;
    if (header == "sqlite3.h") return Library::Sqlite;
    if (starts("SDL")) return Library::Sdl;
    if (starts("epoxy/") || starts("GL/")) return Library::Gl;
    if (starts("bt") || starts("LinearMath/") || starts("BulletCollision/") || starts("BulletDynamics/"))
        return Library::Bullet;
    if (starts("Recast") || starts("Detour")) return Library::Recast;
    if (header == "png.h") return Library::Png;
    if (starts("gtest/") || starts("gmock/")) return Library::Gtest;
    if (starts("benchmark/")) return Library::Benchmark;
    return Library::Unknown;
}

struct Rule {
    std::set<std::string> parts;  // besides its own part
    std::set<Library> libraries;
    bool anyLibrary = false;
};

using Parts = std::set<std::string>;

Parts Join(std::initializer_list<Parts> sets) {
    Parts out;
    for (const Parts& set : sets) out.insert(set.begin(), set.end());
    return out;
}

// The allowed dependencies: app -> content -> game -> engine.
//
// Engine modules include what their libraries link in CMakeLists.txt, and a
// backend library only inside the module that wraps it.
//
// Inside game/ (each subsystem above reaches the ones below; a lower one
// reaches up only through an interface of its own, as the game manager
// reaches the HUD through IHud and the player reaches crewmates through
// IKillTarget):
//   core
//   hunt     -> core
//   crew     -> core, hunt
//   bonus    -> core, hunt
//   screens  -> core, hunt, bonus
//   ads      -> core, hunt, crew, bonus, screens
// Game code uses no backend library, not even through an engine header;
// JSON is part of the game's records (engine/services/Json.h).
const std::map<std::string, Rule>& Rules() {
    static const std::map<std::string, Rule> rules = [] {
        const Parts engine = {"engine/core",    "engine/input", "engine/services", "engine/physics",
                              "engine/nav",     "engine/render", "engine/audio",   "engine/ui"};
        const Parts game = {"game/core", "game/hunt", "game/crew", "game/bonus", "game/screens", "game/ads"};
        using enum Library;
        const std::set<Library> plain = {Std, Glm};
        const std::set<Library> records = {Std, Glm, Json};
        return std::map<std::string, Rule>{
            {"engine/core", {{}, plain}},
            {"engine/input", {{"engine/core"}, plain}},
            // Files, locks and processes of the profile and the services.
            {"engine/services", {{"engine/core"}, {Std, Posix, Glm, Json, Sqlite}}},
            {"engine/physics", {{"engine/core"}, {Std, Glm, Bullet}}},
            {"engine/nav", {{"engine/core"}, {Std, Glm, Recast}}},
            {"engine/render", {{"engine/core", "engine/input"}, {Std, Glm, Sdl, Gl, Png}}},
            {"engine/audio", {{"engine/core"}, {Std, Glm, Sdl}}},
            // Widgets tap when clicked.
            {"engine/ui", {{"engine/core", "engine/input", "engine/render", "engine/audio"}, {Std, Glm, Sdl}}},
            {"game/core", {engine, records}},
            {"game/hunt", {Join({engine, {"game/core"}}), records}},
            {"game/crew", {Join({engine, {"game/core", "game/hunt"}}), records}},
            {"game/bonus", {Join({engine, {"game/core", "game/hunt"}}), records}},
            // Screens ask the ad manager for rewarded videos, which pays
            // back through small interfaces of its own.
            {"game/ads", {Join({engine, {"game/core", "game/hunt"}}), records}},
            {"game/screens", {Join({engine, {"game/core", "game/hunt", "game/bonus", "game/ads"}}), records}},
            {"content", {Join({engine, game}), records}},
            {"app", {Join({engine, game, {"content"}}), records}},
            // The crash harness starts and kills the game and reads its save.
            {"tools", {Join({engine, game, {"content"}}), {Std, Posix, Glm, Json, Sqlite}}},
            // Benchmarks count the allocations of the backends, and share
            // the tests' scenes.
            {"bench", {Join({engine, game, {"content", "tests"}}), {Std, Posix, Glm, Json, Benchmark, Bullet, Recast, Gl}}},
            // Tests reach into backends to check what the engine hands them,
            // and the fuzz targets into the command line.
            {"tests", {Join({engine, game, {"content", "app"}}), {}, /*anyLibrary=*/true}},
        };
    }();
    return rules;
}

const char* const TOPS[] = {"app", "content", "game", "engine", "tools", "bench", "tests"};

// engine/<module> and game/<subsystem>; the top folder elsewhere.
std::string PartOf(const fs::path& relative) {
    auto it = relative.begin();
    std::string part = it->string();
    if ((part == "engine" || part == "game") && std::distance(relative.begin(), relative.end()) > 2)
        part += "/" + (++it)->string();
    return part;
}

struct Include {
    int line = 0;
    bool angled = false;
    std::string name;
};

// The include a line holds, if it is an #include directive.
std::optional<Include> ParseInclude(std::string_view text) {
    auto skipBlanks = [&] {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    };
    skipBlanks();
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    skipBlanks();
    if (!text.starts_with("include")) return std::nullopt;
    text.remove_prefix(std::string_view("include").size());
    skipBlanks();
    if (text.empty() || (text.front() != '<' && text.front() != '"')) return std::nullopt;
    const bool angled = text.front() == '<';
    const size_t end = text.find(angled ? '>' : '"', 1);
    if (end == std::string_view::npos) return std::nullopt;
    return Include{0, angled, std::string(text.substr(1, end - 1))};
}

std::vector<Include> IncludesOf(const fs::path& file) {
    std::vector<Include> out;
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (auto include = ParseInclude(text)) {
            include->line = line;
            out.push_back(*include);
        }
    }
    return out;
}

class Tree {
public:
    explicit Tree(fs::path root) : root(std::move(root)) {}

    std::vector<Breach> Check() {
        std::vector<Breach> breaches;
        for (const char* top : TOPS) {
            if (!fs::is_directory(root / top)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
                const std::string ext = entry.path().extension().string();
                if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                    CheckFile(entry.path().lexically_relative(root), breaches);
            }
        }
        return breaches;
    }

private:
    // The libraries a file reaches, each with a header through which it
    // does; only what its own part may use, so a breach shows once, where
    // it is written.
    using Reach = std::map<Library, std::string>;

    fs::path root;
    std::map<fs::path, Reach> reached;

    // Where a quoted include lives, as the compiler finds it: beside the
    // file, from the root, and for tests from tests/.
    std::optional<fs::path> Resolve(const fs::path& file, const std::string& name) const {
        std::vector<fs::path> candidates = {file.parent_path() / name, fs::path(name)};
        if (PartOf(file) == "tests") candidates.push_back(fs::path("tests") / name);
        for (const fs::path& candidate : candidates) {
            const fs::path normal = candidate.lexically_normal();
            if (fs::is_regular_file(root / normal)) return normal;
        }
        return std::nullopt;
    }

    static const Rule* RuleOf(const fs::path& file) {
        auto it = Rules().find(PartOf(file));
        return it == Rules().end() ? nullptr : &it->second;
    }

    static bool MayUse(const Rule& rule, Library library) {
        return rule.anyLibrary || rule.libraries.contains(library);
    }

    const Reach& ReachOf(const fs::path& file) {
        if (auto it = reached.find(file); it != reached.end()) return it->second;
        Reach& reach = reached[file];  // empty while it is being walked, which ends include cycles
        const Rule* rule = RuleOf(file);
        if (!rule) return reach;
        Reach found;
        for (const Include& include : IncludesOf(root / file)) {
            if (include.angled) {
                found.emplace(LibraryOf(include.name), "<" + include.name + ">");
            } else if (auto target = Resolve(file, include.name)) {
                for (const auto& [library, header] : ReachOf(*target)) found.emplace(library, header);
            }
        }
        for (const auto& [library, header] : found)
            if (MayUse(*rule, library)) reach.emplace(library, header);
        return reached[file];
    }

    void CheckFile(const fs::path& file, std::vector<Breach>& breaches) {
        const std::string part = PartOf(file);
        const Rule* rule = RuleOf(file);
        if (!rule) {
            breaches.push_back({file.string(), 0, "", "no rule for " + part + " in the table"});
            return;
        }
        for (const Include& include : IncludesOf(root / file)) {
            const std::string written = include.angled ? "<" + include.name + ">" : "\"" + include.name + "\"";
            auto breach = [&](std::string why) { breaches.push_back({file.string(), include.line, written, why}); };
            if (include.angled) {
                const Library library = LibraryOf(include.name);
                if (!MayUse(*rule, library)) breach(part + " may not use " + NameOf(library));
                continue;
            }
            const std::optional<fs::path> target = Resolve(file, include.name);
            if (!target) {
                breach("not found in the tree");
                continue;
            }
            const std::string targetPart = PartOf(*target);
            if (targetPart != part && !rule->parts.contains(targetPart)) {
                breach(part + " may not include " + targetPart);
                continue;
            }
            for (const auto& [library, header] : ReachOf(*target))
                if (!MayUse(*rule, library))
                    breach("brings in " + header + ", and " + part + " may not use " + NameOf(library));
        }
    }
};

}  // namespace

std::vector<Breach> FindBreaches(const fs::path& root) { return Tree(root).Check(); }

std::string Describe(const Breach& breach) {
    std::string out = breach.file;
    if (breach.line > 0) out += ":" + std::to_string(breach.line) + ": #include " + breach.include;
    return out + ": " + breach.why;
}

}  // namespace layout
