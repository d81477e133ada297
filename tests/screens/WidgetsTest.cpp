/*
 * Drives the smaller screen widgets through the ScreensTest fixture and checks what a player would
 * see, what is stored in PlayerPrefs and which web pages are opened. The rating tests build a
 * whole hunt level and win it, so the popup appears by the game's own route. The other tests put a
 * single component on a bare object. Time passes only when a test steps the world, so a widget's
 * state must be read after enough frames have run. The saved "Rated" and "Mute" entries link one
 * part of a test to the next.
 */
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "DebugLines.h"
#include "ScreensTest.h"
#include "content/scenes/HuntHud.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/hunt/LevelManager.h"
#include "game/screens/CounterText.h"
#include "game/screens/CurrentMoney.h"
#include "game/screens/PolicyButton.h"
#include "game/screens/RateButton.h"
#include "game/screens/RatingPopup.h"
#include "game/screens/RotateObject.h"
#include "game/screens/ToogleSound.h"
#include "game/screens/UIManager.h"

namespace {

using engine::PlayerPrefs;

// ---- the rating request ----

class RatingTest : public ScreensTest {
protected:
    // Null until the first Win; each further Win builds the scene again and points both at the new
    // objects.
    game::LevelManager* level = nullptr;
    game::UIManager* ui = nullptr;

    // A hunt level won, with its HUD, up to the popup.
    void Win(int number) {
        // With one crewmate in the level, a single CrewmateDie is enough to win it. The two frames
        // after loading come before the state is set to Running and the crewmate falls. The wait
        // then runs 0.05 s past the result delay, so the popup has had its chance to open.
        manager->currentLevel = number;
        manager->currentLevelTakeKey = number;
        world.RegisterScene("Test", [this, number] {
            level = engine::GameObject::Create("LevelManager")->AddComponent<game::LevelManager>();
            level->level = number;
            level->numCrewmate = 1;
            ui = content::HuntHud::BuildScreen(number);
        });
        world.LoadScene("Test");
        Step(2);
        manager->gameState = game::GameState::Running;
        level->CrewmateDie();
        Seconds(game::LevelManager::TIME_SHOW_RESULT + 0.05f);
    }
    static game::RatingPopup* Popup() { return engine::World::Current()->FindObjectOfType<game::RatingPopup>(true); }
    // The chain stops at a missing popup or root, so a scene without either counts as not asking.
    static bool Asking() { return Popup() && Popup()->root && Popup()->root->activeInHierarchy(); }
};

// Every third level's win asks, until the player has rated.
TEST_F(RatingTest, AsksOnEveryThirdWinUntilRated) {
    // Levels 3 and 6 should ask, 4 and 5 should not. The list has to end on a level that asks,
    // because the star tapped below belongs to the popup still open from level 6.
    for (const int number : {3, 4, 5, 6}) {
        SCOPED_TRACE(number);
        Win(number);
        EXPECT_EQ(Asking(), number % game::Constant::NUM_SHOW_RATE == 0);
    }
    ASSERT_TRUE(Tap("Star2"));
    EXPECT_EQ(PlayerPrefs::GetString("Rated"), "Rated");
    // Level 9 is a multiple of three as well, so only the stored rating can keep the popup away
    // here.
    Win(9);
    EXPECT_FALSE(Asking());
}

// The star counts from 1, matching the button names.
struct StarCase {
    int star;
    bool toTheStore;
};

class StarTest : public RatingTest, public ::testing::WithParamInterface<StarCase> {};

// The stars up to the one pressed light up, the thanks show for half a
// second, and four stars or more lead to the store page.
TEST_P(StarTest, LightsTheStarsThanksAndClosesWithTheStoreForFourOrMore) {
    // The popup's array counts from 0 while the star counts from 1. For star 3, indices 0, 1 and 2
    // must be lit and 3 and 4 dark.
    const StarCase& c = GetParam();
    Win(3);
    ASSERT_TRUE(Asking());
    game::RatingPopup* popup = Popup();
    ASSERT_TRUE(Tap(("Star" + std::to_string(c.star)).c_str()));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(popup->stars[static_cast<size_t>(i)]->activeSelf(), i < c.star) << i;
    EXPECT_FALSE(popup->imageRateMe->gameObject()->activeSelf());
    EXPECT_TRUE(popup->imageThank->gameObject()->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetString("Rated"), "Rated");
    // The whole list is compared, so a low rating must open nothing and a high one must open the
    // store page exactly once.
    EXPECT_EQ(opened, c.toTheStore ? std::vector<std::string>{settings.storePageUrl} : std::vector<std::string>{});
    // The two waits bracket the half second: at 0.4 s the thanks are still up, at 0.6 s they are
    // gone.
    Seconds(0.4f);
    EXPECT_TRUE(Asking());
    Seconds(0.2f);
    EXPECT_FALSE(Asking());
}

// Three and four stars sit on either side of the limit for the store page; one and five are the
// ends of the range.
INSTANTIATE_TEST_SUITE_P(Stars, StarTest,
                         ::testing::Values(StarCase{1, false}, StarCase{3, false}, StarCase{4, true},
                                           StarCase{5, true}),
                         [](const auto& info) { return "Star" + std::to_string(info.param.star); });

// Putting the request off must leave no "Rated" entry at all, since a stored rating would silence
// the popup at level 6.
TEST_F(RatingTest, LaterClosesTheRequestAndItAsksAgainThreeWinsOn) {
    Win(3);
    ASSERT_TRUE(Tap("ButtonLater"));
    EXPECT_FALSE(Asking());
    EXPECT_FALSE(PlayerPrefs::HasKey("Rated"));
    Win(6);
    EXPECT_TRUE(Asking());
}

// ---- web links ----

TEST_F(ScreensTest, TheLinksOpenTheAddressesOfTheSettings) {
    // The two clicks share one list of opened pages, so their order here is the order expected
    // below. The rate button stores the rating without any popup.
    engine::GameObject* buttons = engine::GameObject::Create("Buttons");
    buttons->AddComponent<game::RateButton>()->OnClick();
    EXPECT_EQ(PlayerPrefs::GetString("Rated"), "Rated");
    buttons->AddComponent<game::PolicyButton>()->OnClick();
    EXPECT_EQ(opened, (std::vector<std::string>{settings.storePageUrl, settings.privacyPolicyUrl}));
}

TEST_F(ScreensTest, WithoutABrowserALinkLeavesOneDebugLine) {
    engine::WebBrowser::SetOpener(nullptr);
    // The capture has to exist before the click. Its whole text is compared, so a second line
    // would fail the test too.
    DebugLines lines;
    engine::GameObject::Create("Policy")->AddComponent<game::PolicyButton>()->OnClick();
    EXPECT_EQ(lines.Text(), "[debug] web link " + settings.privacyPolicyUrl + ": no browser to open it\n");
}

// ---- the sound switch ----

class SoundTest : public ScreensTest {
protected:
    // The build scope stays open until the return, so the toggle reference and the listener are
    // both set before it closes. Callers step a frame before they read the switch.
    game::ToogleSound* Switch() {
        engine::World::BuildScope scope;
        engine::GameObject* object = engine::GameObject::Create("ToggleSound");
        auto* toggle = object->AddComponent<engine::Toggle>();
        auto* sound = object->AddComponent<game::ToogleSound>();
        sound->toggleOff = toggle;
        toggle->onValueChanged.AddListener([sound](bool on) { sound->OnToogleChange(on); });
        return sound;
    }
    // The volume is static and outlives each test; without this reset a muted test would leave the
    // next one silent.
    ~SoundTest() override { engine::AudioListener::volume = 1.0f; }
};

// On means sound on, as the switch opens and as it is switched; the choice
// is in the saved profile for the next start.
TEST_F(SoundTest, OnMeansSoundOnAndTheChoiceSurvivesARestart) {
    const std::string folder = testing::TempDir() + "sound-switch";
    // Anything left by an earlier run that stopped halfway could hold a saved mute and spoil the
    // fresh start.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        // This inner block is the first session. The switch is destroyed and a frame run while the
        // store is still in place, then the block's end releases it before the same folder is
        // opened again.
        const engine::ScopedPlayerPrefs saved(engine::PrefStore::Open(folder));
        game::ToogleSound* sound = Switch();
        Step();
        EXPECT_TRUE(sound->toggleOff->isOn());  // a fresh profile plays sound
        sound->toggleOff->SetIsOn(false);
        EXPECT_EQ(engine::AudioListener::volume, 0.0f);
        // The stored value is the reverse of the switch: off saves 1, on saves 0.
        EXPECT_EQ(PlayerPrefs::GetInt("Mute"), 1);
        engine::Destroy(sound->gameObject());
        Step();
    }
    const engine::ScopedPlayerPrefs reopened(engine::PrefStore::Open(folder));
    EXPECT_EQ(PlayerPrefs::GetInt("Mute"), 1);
    game::ToogleSound* sound = Switch();
    Step();
    EXPECT_FALSE(sound->toggleOff->isOn());
    sound->toggleOff->SetIsOn(true);
    EXPECT_EQ(engine::AudioListener::volume, 1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("Mute"), 0);
    std::filesystem::remove_all(folder);
}

// ---- small widgets ----

TEST_F(ScreensTest, TheMoneyLabelFollowsTheMoneyWithinATenthOfASecond) {
    manager->currentMoney = 1200;
    engine::GameObject* object = engine::GameObject::Create("Money");
    auto* label = object->AddComponent<engine::Text>();
    object->AddComponent<game::CurrentMoney>()->txtCurrentMoney = label;
    Step();
    EXPECT_EQ(label->text, "1200");
    // The field is changed directly with no call to the label, which must notice by itself; 0.12 s
    // is just over the tenth it is allowed.
    manager->currentMoney += 500;
    Seconds(0.12f);
    EXPECT_EQ(label->text, "1700");
}

// The parameter is the frame rate.
class RotateTest : public ScreensTest, public ::testing::WithParamInterface<int> {};

// A second of turning is the same turn at 60 and at 300 frames a second.
TEST_P(RotateTest, TurnsBySpeedDegreesPerSecond) {
    auto* spinner = engine::GameObject::Create("Rays")->AddComponent<game::RotateObject>();
    // One second at -90 degrees per second takes the x axis (1, 0, 0) to (0, -1, 0). A frame at 60
    // a second turns 1.5 degrees, which shifts x by about 0.026, so the tolerance of 0.03 forgives
    // one frame too many or too few.
    spinner->speed = -90.0f;
    world.RunSeconds(1.0f, 1.0f / static_cast<float>(GetParam()));
    const glm::vec3 turned = spinner->transform()->LocalRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    EXPECT_NEAR(turned.x, 0.0f, 0.03f);
    EXPECT_NEAR(turned.y, -1.0f, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, RotateTest, ::testing::Values(60, 300));

// Typed out one character every tenth of a second.
TEST_F(ScreensTest, ACounterTextTypesItsContentLetterByLetter) {
    engine::GameObject* object = engine::GameObject::Create("Title");
    auto* text = object->AddComponent<engine::Text>();
    auto* counter = object->AddComponent<game::CounterText>();
    counter->content = "TOO LATE";
    counter->txtContent = text;
    // The first letter comes with the first frame. The next 0.35 s add three more, at 0.1, 0.2 and
    // 0.3 s, and the space counts as one of them. The last second is ample for the remaining four.
    Step();
    EXPECT_EQ(text->text, "T");
    Seconds(0.35f);
    EXPECT_EQ(text->text, "TOO ");
    Seconds(1.0f);
    EXPECT_EQ(text->text, "TOO LATE");
}

TEST_F(ScreensTest, ACounterTextWhoseTextIsThereAlreadyDoesNothing) {
    engine::GameObject* object = engine::GameObject::Create("Title");
    auto* text = object->AddComponent<engine::Text>();
    // The label is filled before the counter is added, so the counter meets the finished text from
    // its first frame.
    text->text = "TOO LATE";
    auto* counter = object->AddComponent<game::CounterText>();
    counter->content = "TOO LATE";
    counter->txtContent = text;
    Seconds(1.0f);
    EXPECT_EQ(text->text, "TOO LATE");
}

}  // namespace
