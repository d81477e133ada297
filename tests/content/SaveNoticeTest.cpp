/*
 * Steps a world holding the save notice and reads back the labels drawn in the last step. One test
 * opens the same profile twice so that the second store cannot save, then follows the notice from
 * appearing to staying away; the other expects no label while saving works.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/ui/SaveNotice.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "engine/ui/Gui.h"
#include "engine/ui/UiSystem.h"

namespace {

using content::ui::SaveNotice;

std::vector<std::string> Shown() {
    std::vector<std::string> texts;
    for (const engine::Gui::LabelCall& label : engine::Gui::Labels()) texts.push_back(label.text);
    return texts;
}

// Found in use by another copy, the profile cannot be saved: the player is
// told why at the top of the screen for a while, and only once.
TEST(SaveNotice, TellsOnceWhyProgressCannotBeSaved) {
    std::string pattern = testing::TempDir() + "notice-XXXXXX";
    // mkdtemp creates the folder and writes its real name over the X's, so pattern is the path
    // from here on.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // Must stay open through the whole test: holding the profile is what makes the second open
    // find it in use.
    const auto first = engine::PrefStore::Open(pattern);
    {
        testing::internal::CaptureStderr();
        engine::ScopedPlayerPrefs second(engine::PrefStore::Open(pattern));
        testing::internal::GetCapturedStderr();
        engine::World world;
        world.AddSystem<engine::UiSystem>().draw = false;
        world.AddSystem<SaveNotice>();

        const std::vector<std::string> notice{std::string(SaveNotice::HEADLINE),
                                              std::string(SaveNotice::Reason(engine::PrefStore::SaveProblem::InUse))};
        world.Step(1.0f / 60.0f);
        EXPECT_EQ(Shown(), notice);
        // The two runs straddle the end of the notice, from half a second before it to half a
        // second after.
        world.RunSeconds(SaveNotice::SHOW_SECONDS - 0.5f);
        EXPECT_EQ(Shown(), notice);
        world.RunSeconds(1.0f);
        EXPECT_TRUE(Shown().empty());
        // A new change and another save must not bring the notice back.
        engine::PlayerPrefs::SetInt("Money", 5);
        engine::PlayerPrefs::Save();
        world.RunSeconds(1.0f);
        EXPECT_TRUE(Shown().empty());
    }
    // Runs after the inner block has destroyed the world, so the next test starts with a fresh
    // clock.
    engine::Time::Reset();
    std::filesystem::remove_all(pattern);
}

TEST(SaveNotice, ShowsNothingWhileSavingWorks) {
    engine::ScopedPlayerPrefs prefs(engine::PrefStore::Open(""));
    engine::World world;
    world.AddSystem<engine::UiSystem>().draw = false;
    world.AddSystem<SaveNotice>();
    world.RunSeconds(1.0f);
    EXPECT_TRUE(Shown().empty());
    engine::Time::Reset();
}

}  // namespace
