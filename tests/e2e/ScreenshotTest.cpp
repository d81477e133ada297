#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <png.h>

#include "e2e/GameRun.h"

namespace {

namespace fs = std::filesystem;

using Folder = e2e::TempFolder;

int Shoot(const Folder& profile, const std::string& size, const std::string& file,
          const std::string& scene = " --scene AppIcon") {
    return e2e::RunGame(scene + " --mute --frames 2 --size " + size + " --profile " + profile.path + " --screenshot '" +
                            file + "'",
                        ">/dev/null 2>&1")
        .exitCode;
}

struct Image {
    png_image header{};
    std::vector<uint8_t> rgb;
};

Image Read(const std::string& file) {
    Image image;
    image.header.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image.header, file.c_str())) return image;
    image.header.format = PNG_FORMAT_RGB;
    image.rgb.resize(PNG_IMAGE_SIZE(image.header));
    if (!png_image_finish_read(&image.header, nullptr, image.rgb.data(), 0, nullptr)) image.rgb.clear();
    return image;
}

// Rows are streamed a strip at a time: a height that is no multiple of the
// strip, and the picture the right way up (the night sky above the stage).
TEST(Screenshot, WritesTheFrameUprightAtItsSize) {
    Folder profile;
    const std::string file = profile.path + "/shot.png";
    ASSERT_EQ(Shoot(profile, "90x101", file), 0);
    const Image image = Read(file);
    ASSERT_FALSE(image.rgb.empty());
    EXPECT_EQ(image.header.width, 90u);
    EXPECT_EQ(image.header.height, 101u);
    auto brightness = [&](int row) {
        int sum = 0;
        for (int x = 0; x < 90; ++x)
            for (int c = 0; c < 3; ++c) sum += image.rgb[(static_cast<size_t>(row) * 90 + x) * 3 + c];
        return sum;
    };
    // The top row is dark sky; the stage near the bottom is lit.
    EXPECT_LT(brightness(0), brightness(95));
}

// The first frame after the game's first scene switch already shows that
// scene (the boot logo's red killer and caption): no fade covers a screenshot.
TEST(Screenshot, ShowsTheSceneJustSwitchedToAtOnce) {
    Folder profile;
    const std::string file = profile.path + "/boot.png";
    ASSERT_EQ(Shoot(profile, "108x192", file, ""), 0);
    const Image image = Read(file);
    ASSERT_FALSE(image.rgb.empty());
    size_t red = 0;
    for (size_t i = 0; i + 2 < image.rgb.size(); i += 3)
        red += image.rgb[i] > 170 && image.rgb[i + 1] < 90 && image.rgb[i + 2] < 90;
    EXPECT_GT(red, image.rgb.size() / 3 / 50);
}

TEST(Screenshot, UnwritablePathFailsAndLeavesNoFile) {
    Folder profile;
    const std::string file = profile.path + "/no/such/folder/shot.png";
    EXPECT_EQ(Shoot(profile, "64x64", file), 1);
    EXPECT_FALSE(fs::exists(file));
}

}  // namespace
