/*
 * Plays the Showcase scene from the command line and judges each run by its exit code, its output
 * and the files it leaves. Both output streams are merged, so one search finds progress lines and
 * errors alike. Shots go to a temporary folder, which the test inspects once the run is over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <png.h>

#include "e2e/GameRun.h"

namespace {

namespace fs = std::filesystem;

using e2e::Outcome;
using Folder = e2e::TempFolder;

// Standard output, then standard error.
Outcome Launch(const std::string& arguments) { return e2e::RunGame(arguments, "2>&1"); }

// Every moment comes, the last one (the wheel at rest) included; a moment
// that never comes would be named on standard error and fail the run.
TEST(Showcase, RunsHeadlessToItsLastMoment) {
    const Outcome run = Launch("--scene Showcase --headless --mute");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("never came"), std::string::npos) << run.output;
    // The newline is part of the pattern, so a moment whose name merely starts the same way is not
    // taken for this one.
    const size_t first = run.output.find("showcase: level1-start\n");
    const size_t last = run.output.find("showcase: spin-stopped\n");
    EXPECT_NE(first, std::string::npos) << run.output;
    EXPECT_NE(last, std::string::npos) << run.output;
    // npos is the largest size_t, so a missing last moment would pass this comparison; the check
    // against npos above is what catches it.
    EXPECT_LT(first, last);
}

// Cut short, the run leaves the shots of the moments it reached, each at
// the window's size, named by its place and its moment.
TEST(Showcase, WritesEachMomentReachedAsAShot) {
    Folder shots;
    const Outcome run = Launch("--scene Showcase --size 90x160 --seconds 7.5 --showcase-shots " + shots.path);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* name : {"01-level1-start-90x160.png", "02-kill-90x160.png"}) {
        png_image image{};
        // libpng's simplified API refuses an image whose version is not set before the read.
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&image, (shots.path + "/" + name).c_str())) << name;
        EXPECT_EQ(image.width, 90u) << name;
        EXPECT_EQ(image.height, 160u) << name;
        // Only the header is read, so no finishing read releases what libpng allocated; this call
        // does.
        png_image_free(&image);
    }
    for (const auto& entry : fs::directory_iterator(shots.path))
        EXPECT_TRUE(entry.path().filename().string().ends_with("-90x160.png")) << entry.path();
}

TEST(Showcase, TheCommandLineRefusesWhatTheShowcaseCannotHonour) {
    struct Case {
        const char* arguments;
        const char* error;
    };
    const Case refused[] = {
        {"--showcase-shots /tmp", "--showcase-shots goes with --scene Showcase"},
        {"--scene Showcase --showcase-shots", "--showcase-shots wants a folder"},
        {"--scene Showcase --profile /tmp", "--scene Showcase plays on a fresh profile"},
        {"--scene Showcase --autoplay", "--scene Showcase plays on a fresh profile"},
        {"--scene Showcase --screenshot a.png", "--scene Showcase plays on a fresh profile"},
        {"--scene Showcase --level 3", "--level and --scene do not go together"},
        {"--scene Showcase --report", "--report plays by itself"},
    };
    for (const Case& c : refused) {
        // The case's arguments come last, so the test itself puts no value after a bare
        // --showcase-shots.
        const Outcome run = Launch(std::string("--headless --mute ") + c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_NE(run.output.find(c.error), std::string::npos) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find("usage: stowaway"), std::string::npos) << c.arguments;
    }
    const Outcome help = Launch("--help");
    EXPECT_NE(help.output.find("--scene Showcase [--showcase-shots DIR]"), std::string::npos) << help.output;
}

}  // namespace
