/*
 * Turns the program's arguments into the fields of CommandLine. Parse first walks the arguments,
 * checking each value by itself, then checks which options go together, and last rewrites scene
 * names that stand for something else. It stops at the first mistake and returns its message; an
 * empty string means success. Fields set before a mistake keep their values, so the caller must
 * look at the message before using them.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace app {
namespace {

// Succeeds only when the number fills the whole text: "12" passes, while "12x", " 12", "+12" and
// an empty text fail. A number too large for T fails as well, and on an error from from_chars
// `out` keeps its old value.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Longer runs are mistakes, and the frame counts they make would overflow.
constexpr float MAX_SECONDS = 1e6f;
constexpr int MAX_FRAMES = 60'000'000;
constexpr int MAX_ATTEMPTS = 1000;

}  // namespace

const char* CommandLine::Usage() {
    return "usage: stowaway [--level N | --scene NAME] [--profile DIR] [--seed N] [--size WxH]\n"
           "                [--headless] [--frames N | --seconds S]\n"
           "                [--autoplay [--bot expert|person|careless|idle] [--levels A-B] [--attempts K]]\n"
           "                [--report [--levels A-B] [--seed N]]\n"
           "                [--ads ready|none|flaky] [--screenshot FILE.png] [--mute] [--fps]\n"
           "                [--safe-area] [--verbose] [--help] [--version]\n"
           "       stowaway --scene Showcase [--showcase-shots DIR] [--size WxH] [--headless] [--seed N]\n"
           "  --ads ready|none|flaky  the local ad service for this run: every load filled at once,\n"
           "                          none ever filled, or half of them failing\n"
           "  --showcase-shots DIR    draws each moment of the showcase to DIR/NN-name-WxH.png\n";
}

std::string CommandLine::Parse(const std::vector<std::string>& args) {
    bool botChosen = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves `i` past it, so the loop does not read it as an
        // option. It is taken whatever it looks like: "--scene --mute" names a scene "--mute".
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--version") {
            version = true;
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--autoplay") {
            autoplay = true;
        } else if (a == "--report") {
            report = true;
        } else if (a == "--mute") {
            mute = true;
        } else if (a == "--verbose") {
            verbose = true;
        } else if (a == "--fps") {
            fps = true;
        } else if (a == "--safe-area") {
            safeArea = true;
        } else if (a == "--level") {
            int n = 0;
            // The order of the tests matters: `n` is compared only after it has been read.
            if (!value(v) || !ParseNumber(v, n) || n < 1 || n > 90) return "--level wants 1 to 90";
            level = n;
        } else if (a == "--scene") {
            if (!value(scene) || scene.empty()) return "--scene wants a name";
        } else if (a == "--profile") {
            if (!value(profile) || profile.empty()) return "--profile wants a folder";
        } else if (a == "--seed") {
            unsigned n = 0;
            // Reading into an unsigned refuses "-1" and 4294967296 by itself. The seed is
            // optional, so a given 0 differs from none.
            if (!value(v) || !ParseNumber(v, n)) return "--seed wants 0 to 4294967295";
            seed = n;
        } else if (a == "--size") {
            // "540x960" splits at index 3 into 540 and 960. A missing value and a missing "x" both
            // end as npos, and "1x2x3" fails because "2x3" is not a whole number.
            const size_t x = value(v) ? v.find('x') : std::string::npos;
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), width) ||
                !ParseNumber(v.substr(x + 1), height) || width < 64 || height < 64 || width > 8192 ||
                height > 8192)
                return "--size wants WxH, for example 540x960";
        } else if (a == "--frames") {
            int n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0 || n > MAX_FRAMES)
                return "--frames wants 0 to " + std::to_string(MAX_FRAMES);
            frames = n;
        } else if (a == "--seconds") {
            float s = 0;
            // Written as a negated range so that "nan", which from_chars accepts for a float, is
            // refused too: every comparison with it is false.
            if (!value(v) || !ParseNumber(v, s) || !(s >= 0 && s <= MAX_SECONDS))
                return "--seconds wants 0 to " + std::to_string(static_cast<int>(MAX_SECONDS));
            seconds = s;
        } else if (a == "--levels") {
            // Both ends are required, so a single level is written "5-5", the form BalanceReport
            // passes to its runs.
            const size_t dash = value(v) ? v.find('-') : std::string::npos;
            if (dash == std::string::npos || !ParseNumber(v.substr(0, dash), levelsFrom) ||
                !ParseNumber(v.substr(dash + 1), levelsTo) || levelsFrom < 1 || levelsTo > 90 ||
                levelsFrom > levelsTo)
                return "--levels wants A-B within 1-90";
        } else if (a == "--bot") {
            if (!value(v)) return "--bot wants expert, person, careless or idle";
            if (v == "expert") bot = Bot::Expert;
            else if (v == "person") bot = Bot::Person;
            else if (v == "careless") bot = Bot::Careless;
            else if (v == "idle") bot = Bot::Idle;
            else return "--bot wants expert, person, careless or idle";
            // `bot` alone cannot show whether the option was given, since expert may be chosen by
            // name; the check after the loop needs to know.
            botChosen = true;
        } else if (a == "--attempts") {
            if (!value(v) || !ParseNumber(v, attempts) || attempts < 1 || attempts > MAX_ATTEMPTS)
                return "--attempts wants 1 to " + std::to_string(MAX_ATTEMPTS);
        } else if (a == "--ads") {
            if (!value(ads) || (ads != "ready" && ads != "none" && ads != "flaky"))
                return "--ads wants ready, none or flaky";
        } else if (a == "--screenshot") {
            if (!value(screenshot) || screenshot.empty()) return "--screenshot wants a file";
        } else if (a == "--showcase-shots") {
            if (!value(showcaseShots) || showcaseShots.empty()) return "--showcase-shots wants a folder";
        } else {
            return "unknown option " + a;
        }
    }
    // The checks on combinations wait until all arguments are read, so the order in which options
    // are given makes no difference. This one must come before `scene` is cleared below, or
    // --level with --scene Showcase would pass.
    if (level && !scene.empty()) return "--level and --scene do not go together";
    if (frames && seconds) return "--frames and --seconds do not go together";
    if (report && (autoplay || level || !scene.empty() || !screenshot.empty()))
        return "--report plays by itself: no --autoplay, --level, --scene or --screenshot";
    // Showcase is a mode here, not a scene to load, so the name becomes a flag and is removed.
    if (scene == "Showcase") {
        showcase = true;
        scene.clear();
        if (!profile.empty() || autoplay || !screenshot.empty())
            return "--scene Showcase plays on a fresh profile with its own bots: no --profile, --autoplay or --screenshot";
    }
    // Relies on `showcase`, which is set just above.
    if (!showcaseShots.empty() && !showcase) return "--showcase-shots goes with --scene Showcase";
    // `levelsFrom` is at least 1 once --levels was accepted, so it serves as the sign that the
    // option was given.
    if (levelsFrom && !autoplay && !report) return "--levels goes with --autoplay or --report";
    if (botChosen && !autoplay) return "--bot goes with --autoplay";
    // A hunt level stands on what the boot builds, so it is reached the way
    // --level reaches it.
    if (int n = 0; scene.rfind("Level_", 0) == 0 && ParseNumber(scene.substr(6), n) &&
                   scene == "Level_" + std::to_string(n) && n >= 1 && n <= 90) {
        // Comparing with the rebuilt name lets only the plain spelling through: "Level_7" becomes
        // level 7, while "Level_07" also reads as 7 but stays a scene name. No level given by
        // --level can be overwritten, because the two options together were refused above.
        level = n;
        scene.clear();
    }
    return {};
}

}  // namespace app
