#include <limits>
#include <string>
#include <vector>

#include "FakeMediation.h"
#include "OneTimeNotes.h"
#include "app/AutoplayHands.h"
#include "app/AutoplaySense.h"
#include "app/ExpertBot.h"
#include "content/levels/LevelData.h"
#include "content/scenes/HuntScene.h"
#include "content/scenes/ShipRooms.h"
#include "engine/render/Screen.h"
#include "game/ads/AdManager.h"
#include "game/crew/Crewmate.h"
#include "game/hunt/BonusTreasure.h"
#include "game/hunt/LevelManager.h"
#include "game/hunt/Player.h"
#include "game/hunt/Room.h"
#include "game/hunt/Vent.h"
#include "hunt/HuntTest.h"

namespace {

using game::Crewmate;
using game::Vent;

// The ship's rooms used here, by their index in the ship file; each has one vent.
constexpr int REACTOR = 2, LAUNDRY = 5, GREENHOUSE = 6;
constexpr float ROOM_STEP = 12.0f;

// The expert bot on small levels built by the game's own scene builder, its
// crew standing still where the test puts it, its hands on the test's input.
class ExpertBotTest : public HuntTest {
protected:
    content::LevelData next;
    app::AutoplayHands hands{input, std::numeric_limits<float>::infinity()};
    app::ExpertBot bot{hands};
    game::Player* player = nullptr;
    bool wentDown = false;   // the player was in a vent at some frame
    bool wentDark = false;   // the lights were off at some frame
    float started = 0.0f;

    ExpertBotTest() {
        engine::Screen::SetSize(540, 960);
        engine::Destroy(camera->gameObject());  // the level brings its own
        content::ShipRooms::Build(*manager, manager->transform());
        world.RegisterScene("BotLevel", [this] { content::HuntScene::Build(next); });
    }

    // The rooms side by side; the player and the crew where given, in the world.
    void Load(int number, std::vector<int> rooms, glm::vec3 spawn, std::vector<glm::vec3> crew) {
        next.level = number;
        for (size_t i = 0; i < rooms.size(); ++i)
            next.listRoom.push_back(
                {rooms[i], {ROOM_STEP * static_cast<float>(i), 0, 0}, glm::vec3(0.0f), glm::vec3(1.0f)});
        next.player.pos = spawn;
        next.numCrewmate = static_cast<int32_t>(crew.size());
        for (size_t i = 0; i < crew.size(); ++i) {
            content::CrewmateInfo c;
            c.pos = crew[i];
            next.crewmates.push_back(c);
            next.colorCrewmates.push_back({0.2f + 0.1f * static_cast<float>(i), 0.5f, 0.8f, 1.0f});
        }
        manager->currentLevelTakeKey = number;  // no key to fetch
        world.LoadScene("BotLevel");
        Step(2);
        player = world.FindObjectOfType<game::Player>();
        ASSERT_TRUE(player);
        CloseOneTimeNotes(world);
        bot.Begin(1);
    }
    void Start() {
        manager->StartGame();
        Step();
        started = engine::Time::time;
    }

    // Lets the bot play as Autoplay does, until `done` or the time is up.
    template <class Done>
    void Play(float seconds, Done done) {
        const float until = engine::Time::unscaledTime + seconds;
        while (engine::Time::unscaledTime < until && manager->gameState == game::GameState::Running && !done()) {
            bot.Play(*game::LevelManager::Instance, engine::Time::time, engine::Time::time - started);
            Step();
            wentDown = wentDown || player->inVent;
            wentDark = wentDark || manager->isLightOff;
        }
    }
    std::vector<Crewmate*> Crew() const { return world.FindObjectsOfType<Crewmate>(/*includeInactive=*/true); }
    Crewmate* Named(const std::string& name) const {
        for (Crewmate* c : Crew())
            if (c->gameObject()->name == name) return c;
        return nullptr;
    }
    bool Reported() const {
        for (const Crewmate* c : Crew())
            if (c->isSuprise) return true;
        return false;
    }
    static bool Alive(const Crewmate* c) { return c->gameObject()->activeSelf(); }
    Vent* VentOf(int room) const {
        return manager->listRoom[static_cast<size_t>(room)]->GetComponentsInChildren<Vent>(true).front();
    }
};

// Two crewmates stand together beside the player: a kill there is seen at
// once. The one alone two rooms on is reached by the vent ("TO CREW" has
// only its room to go to), not by the long walk.
TEST_F(ExpertBotTest, LeavesAWatchedPairByTheVentForTheCrewmateAloneElsewhere) {
    const glm::vec3 lone{2.0f * ROOM_STEP + 2.5f, 0.0f, 2.5f};
    Load(3, {REACTOR, LAUNDRY, GREENHOUSE}, {-0.5f, 0.0f, -0.5f}, {{-3.0f, 0.0f, 1.0f}, {-2.2f, 0.0f, 1.6f}, lone});
    Start();
    const auto arrived = [&] { return app::Flat(player->transform()->Position(), lone) < 4.0f && !player->inVent; };
    Play(3.0f, arrived);
    EXPECT_TRUE(wentDown);
    EXPECT_TRUE(arrived()) << "the walk there takes over five seconds";
    EXPECT_FALSE(Reported());
}

// Two crewmates two and a half apart: in the light a body by either is seen
// by the other. From level 50 the bot switches the lights off, kills the
// one unseen in the dark and the last after it.
TEST_F(ExpertBotTest, SwitchesTheLightsOffAndKillsUnseenInTheDark) {
    Load(game::Constant::LEVEL_UNLOCK_LIGHT_OFF, {REACTOR}, {0.0f, 0.0f, -3.0f},
         {{-2.5f, 0.0f, -1.0f}, {-2.5f, 0.0f, 1.5f}});
    Start();
    Play(20.0f, [&] { return game::LevelManager::Instance->numCrewmate == 0; });
    EXPECT_TRUE(wentDark);
    EXPECT_EQ(game::LevelManager::Instance->numCrewmate, 0);
    EXPECT_FALSE(Reported());
}

// Below level 50 the switch is not the bot's to use: the pair stands.
TEST_F(ExpertBotTest, LeavesTheLightsOnBelowLevelFifty) {
    Load(game::Constant::LEVEL_UNLOCK_LIGHT_OFF - 1, {REACTOR}, {0.0f, 0.0f, -3.0f},
         {{-2.5f, 0.0f, -1.0f}, {-2.5f, 0.0f, 1.5f}});
    Start();
    Play(10.0f, [] { return false; });
    EXPECT_FALSE(wentDark);
    EXPECT_EQ(game::LevelManager::Instance->numCrewmate, 2);
}

struct TreasureCase {
    const char* name;
    bool videoReady;
};

class ExpertTreasure : public ExpertBotTest, public ::testing::WithParamInterface<TreasureCase> {};

// The treasure glows in the vent a few steps from the player while the only crew, a
// pair, cannot be killed unseen: with a video ready the bot drops in and
// asks for it; with none it leaves the treasure where it is.
TEST_P(ExpertTreasure, IsClaimedOnlyWithAVideoReady) {
    Load(3, {REACTOR, GREENHOUSE}, {2.0f, 0.0f, -3.0f},
         {{ROOM_STEP - 2.5f, 0.0f, 2.0f}, {ROOM_STEP - 1.7f, 0.0f, 2.6f}});
    engine::GameObject* ads = engine::GameObject::Create("Ads");
    auto* mediation = ads->AddComponent<FakeMediation>();
    mediation->rewardedReady = GetParam().videoReady;
    ads->AddComponent<game::AdManager>()->mediation = mediation;
    Vent* vent = VentOf(REACTOR);
    vent->SetHasTreasure(true);
    vent->ShowBonus();
    manager->typeTreasure = game::TypeTreasure::SmallMoney;
    Start();
    const auto asked = [&] {
        for (const std::string& call : mediation->calls)
            if (call.rfind("ShowRewardedAd", 0) == 0) return true;
        return false;
    };
    Play(6.0f, asked);
    EXPECT_EQ(asked(), GetParam().videoReady);
    EXPECT_EQ(game::BonusTreasure::Instance->isClicked, GetParam().videoReady);
    EXPECT_EQ(wentDown, GetParam().videoReady);
    EXPECT_TRUE(vent->hasTreasure) << "paid only when the video ends";
}

INSTANTIATE_TEST_SUITE_P(Ads, ExpertTreasure,
                         ::testing::Values(TreasureCase{"Ready", true}, TreasureCase{"None", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
