#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ShippedShip.h"
#include "content/data/DataFiles.h"
#include "content/levels/LevelChecker.h"
#include "content/levels/LevelCurve.h"
#include "content/levels/LevelData.h"
#include "content/levels/LevelFiles.h"
#include "content/levels/LevelGenerator.h"
#include "content/models/CrewFigure.h"
#include "content/ui/Palette.h"
#include "content/ship/RoomFrame.h"
#include "content/ship/ShipData.h"
#include "game/core/Constant.h"
#include "game/core/DataFolder.h"

using namespace content;

namespace {

LevelData Level(int n) {
    auto level = LevelData::Load(n);
    EXPECT_TRUE(level) << LevelPath(n);
    return level.value_or(LevelData{});
}

bool Mentions(const std::vector<std::string>& issues, const std::string& words) {
    for (const std::string& issue : issues)
        if (issue.find(words) != std::string::npos) return true;
    return false;
}

std::string Joined(const std::vector<std::string>& issues) {
    std::string text;
    for (const std::string& issue : issues) text += issue + "\n";
    return text;
}

class ShippedLevel : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevel, PassesEveryCheck) {
    const LevelData level = Level(GetParam());
    ASSERT_EQ(level.level, GetParam());
    const LevelChecker checker(Ship());
    const auto issues = checker.Check(level);
    EXPECT_TRUE(issues.empty()) << Joined(issues);
    if (GetParam() >= LevelChecker::CARELESS_LOSES_FROM) {
        ASSERT_TRUE(checker.LastCareless());
        EXPECT_FALSE(checker.LastCareless()->won) << "after " << checker.LastCareless()->time << " s";
    }
    // A level meant to start with a body has one, placed fairly.
    EXPECT_EQ(level.bodies.size(), LevelCurve::For(GetParam()).body ? 1u : 0u);
}

TEST_P(ShippedLevel, IsWhatTheGeneratorWritesFromItsSeed) {
    const auto text = game::DataFolder::ReadFile(LevelPath(GetParam()).string());
    ASSERT_TRUE(text);
    const auto again = LevelGenerator(Ship()).Generate(GetParam(), Level(GetParam()).seed);
    ASSERT_TRUE(again);
    EXPECT_EQ(LevelText(*again), *text);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, ShippedLevel, ::testing::Range(1, game::Constant::MAX_LEVEL + 1));

// A level with a body lying in wait keeps its crew small whatever its number:
// the sweep takes its first seconds, and a person needs a lone crewmate after.
TEST(LevelCurve, GrowsFromOneRoomToFiveAndEightCrewmates) {
    EXPECT_EQ(Level(1).listRoom.size(), 1u);
    EXPECT_LE(Level(1).numCrewmate, 3);
    EXPECT_EQ(Level(45).listRoom.size(), 5u);
    EXPECT_GE(Level(90).numCrewmate, 8);
    int rooms = 0, crew = 0, money = 0;
    for (int n = 1; n <= game::Constant::MAX_LEVEL; ++n) {
        const LevelData level = Level(n);
        SCOPED_TRACE(n);
        EXPECT_GE(static_cast<int>(level.listRoom.size()), rooms);
        EXPECT_GE(level.bonusMoney, money);
        rooms = static_cast<int>(level.listRoom.size());
        money = level.bonusMoney;
        if (!level.bodies.empty()) {
            EXPECT_LE(level.numCrewmate, 5);
            continue;
        }
        EXPECT_GE(level.numCrewmate, crew);
        crew = level.numCrewmate;
    }
}

TEST(LevelCurve, SwitchFromFiftyExceptAFewAndBodiesOnlyOnceTheyCanBeSwept) {
    int withoutSwitch = 0, withBody = 0;
    for (int n = 1; n <= game::Constant::MAX_LEVEL; ++n) {
        const LevelData level = Level(n);
        int switches = 0;
        for (const auto& room : level.listRoom) switches += !Ship().rooms[size_t(room.index)].lightSwitch.empty();
        SCOPED_TRACE(n);
        if (n < game::Constant::LEVEL_UNLOCK_LIGHT_OFF) {
            EXPECT_EQ(switches, 0);
        } else {
            EXPECT_EQ(switches, level.hasLightOff ? 1 : 0);
            withoutSwitch += !level.hasLightOff;
        }
        if (n < game::Constant::LEVEL_UNLOCK_BROOM) {
            EXPECT_TRUE(level.bodies.empty());
        }
        withBody += !level.bodies.empty();
    }
    EXPECT_GE(withoutSwitch, 1);
    EXPECT_LE(withoutSwitch, 5);
    EXPECT_GE(withBody, 5);
}

// Where a crewmate works, as the level places its stations.
glm::vec3 StationAt(const LevelData& level, int task) {
    const StationInfo& station = level.stations[size_t(task)];
    const game::RoomInfo& room = level.listRoom[size_t(station.room)];
    return RoomFrame(room).ToWorld(Ship().rooms[size_t(room.index)].tasks[size_t(station.station)].pos);
}

// Nearest two stations of different crewmates come to each other.
float ClosestStationsOfTwo(const LevelData& level) {
    float closest = 1e9f;
    for (size_t a = 0; a < level.crewmates.size(); ++a)
        for (size_t b = a + 1; b < level.crewmates.size(); ++b)
            for (int i : level.crewmates[a].listTask)
                for (int j : level.crewmates[b].listTask)
                    closest = std::min(closest, glm::distance(StationAt(level, i), StationAt(level, j)));
    return closest;
}

// Levels 1 to 5 add one idea each (see LevelCurve.cpp): a lone crewmate;
// two who part ways, so one dies out of the other's sight; a second room; a
// third crewmate; a crew that is done sooner.
TEST(LevelCurve, TheFirstFiveLevelsTeachOneIdeaEach) {
    struct Lesson {
        size_t rooms;
        int crew;
        bool apart;
    };
    const Lesson lessons[] = {{1, 1, true}, {1, 2, true}, {2, 2, true}, {2, 3, false}, {2, 3, false}};
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const LevelData level = Level(n);
        const Lesson& lesson = lessons[n - 1];
        EXPECT_EQ(level.listRoom.size(), lesson.rooms);
        EXPECT_EQ(level.numCrewmate, lesson.crew);
        if (lesson.apart) {
            EXPECT_GT(ClosestStationsOfTwo(level), LevelChecker::BODY_SIGHT);
        }
    }
    const LevelChecker checker(Ship());
    auto fullTime = [&](int n) {
        EXPECT_TRUE(checker.Check(Level(n)).empty());
        return checker.LastTimeToFull().value_or(0.0f);
    };
    const float clock = fullTime(5);
    EXPECT_LT(clock, 0.8f * fullTime(4));
    EXPECT_LT(clock, 0.8f * fullTime(6));
}

TEST(LevelGenerator, SameSeedSameLevelOtherSeedOtherLevel) {
    const LevelGenerator generator(Ship());
    const auto a = generator.Generate(30, 7), b = generator.Generate(30, 7), c = generator.Generate(30, 8);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(LevelText(*a), LevelText(*b));
    EXPECT_NE(LevelText(*a), LevelText(*c));
}

// Each fault a level file could have, made on a good level, and the words
// the check must answer with.
struct Fault {
    const char* name;
    int level;
    std::function<void(LevelData&)> spoil;
    const char* words;
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

glm::vec3 FarthestCrewSpawn(const LevelData& level, const glm::vec3& from) {
    glm::vec3 farthest = from;
    for (const CrewmateInfo& crew : level.crewmates)
        if (glm::distance(crew.pos, from) > glm::distance(farthest, from)) farthest = crew.pos;
    return farthest;
}

class LevelFault : public ::testing::TestWithParam<Fault> {};

TEST_P(LevelFault, IsCaught) {
    LevelData level = Level(GetParam().level);
    ASSERT_TRUE(LevelChecker(Ship()).Check(level).empty());
    GetParam().spoil(level);
    const auto issues = LevelChecker(Ship()).Check(level);
    EXPECT_TRUE(Mentions(issues, GetParam().words)) << Joined(issues);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LevelFault,
    ::testing::Values(
        Fault{"IndexOutOfRange", 12, [](LevelData& l) { l.listRoom[1].index = 99; }, "not a room of the ship"},
        Fault{"PieceTwice", 12, [](LevelData& l) { l.listRoom[1].index = l.listRoom[0].index; }, "used twice"},
        Fault{"Overlap", 12, [](LevelData& l) { l.listRoom[1].pos = l.listRoom[0].pos + glm::vec3(3, 0, 0); }, "overlap"},
        Fault{"OpeningToNowhere", 12, [](LevelData& l) { l.listRoom[1].pos += glm::vec3(0, 0, 40); }, "leads outside"},
        Fault{"TurnedRoom", 12, [](LevelData& l) { l.listRoom[1].rotate.y += 30; }, "quarter turn"},
        Fault{"CountOff", 12, [](LevelData& l) { l.numCrewmate += 1; }, "numCrewmate"},
        Fault{"TooFewColours", 12, [](LevelData& l) { l.colorCrewmates.pop_back(); }, "colours for"},
        Fault{"SharesTooSmall", 12, [](LevelData& l) { for (auto& s : l.stations) s.percent *= 0.1f; }, "never reach 100"},
        Fault{"SharesTooBig", 12, [](LevelData& l) { for (auto& s : l.stations) s.percent = 0.5f; }, "implausibly fast"},
        Fault{"SharedStation", 12, [](LevelData& l) { l.crewmates[1].listTask.push_back(l.crewmates[0].listTask[0]); }, "shared"},
        Fault{"NoTasks", 12, [](LevelData& l) { l.crewmates[0].listTask.clear(); }, "no tasks"},
        Fault{"SpawnOffTheShip", 12, [](LevelData& l) { l.crewmates[0].pos = glm::vec3(500, 0, 500); }, "off the navigation mesh"},
        Fault{"CrewInThePlayersRed", 12, [](LevelData& l) { l.colorCrewmates[1] = {0.9f, 0.16f, 0.16f, 1.0f}; }, "too close to the player's"},
        Fault{"BodyInThePlayersRed", 26, [](LevelData& l) { l.bodies[0].color = ui::Palette::KILLER; }, "too close to the player's"},
        Fault{"CrewInTheFloorsColour", 12,
              [](LevelData& l) { l.colorCrewmates[1] = Ship().rooms[size_t(l.listRoom[0].index)].floorColor; },
              "hard to tell from the floor of"},
        Fault{"BodyInTheFloorsColour", 26,
              [](LevelData& l) { l.bodies[0].color = Ship().rooms[size_t(l.listRoom[1].index)].floorColor * 0.9f; },
              "hard to tell from the floor of"},
        Fault{"BodyAtACrewmate", 26, [](LevelData& l) { l.bodies[0].pos = l.crewmates[0].pos + glm::vec3(1, 0, 0); }, "is seen"},
        // The crew finds it no sooner than before, but the player now starts
        // too far away to walk there and sweep it in time.
        Fault{"BodyTooFarToSweep", 68, [](LevelData& l) { l.player.pos = FarthestCrewSpawn(l, l.bodies[0].pos); },
              "before a person can sweep it"},
        Fault{"KeyInReachOfTheStart", 12,
              [](LevelData& l) {
                  const game::RoomInfo& room = l.listRoom[1];
                  l.player.pos = RoomFrame(room).ToWorld(Ship().rooms[size_t(room.index)].keySpawns[0]) +
                                 glm::vec3(1.5f, -0.6f, 1.0f);
              },
              "within the player's reach at the start"}),
    [](const auto& info) { return std::string(info.param.name); });

// Level 12's three rooms in a row with a crew of our own: crewmate c stands
// at station c, working it for a long while, so the crew keeps its places.
LevelData StandingCrew(int number, const std::vector<StationInfo>& posts) {
    LevelData level = Level(12);
    level.level = number;
    level.stations = posts;
    level.crewmates.clear();
    for (size_t c = 0; c < posts.size(); ++c) {
        level.stations[c].timeToDone = 90.0f;
        level.stations[c].percent = 0.5f;
        const glm::vec3 post = StationAt(level, int(c));
        const glm::vec3 roomCentre = level.listRoom[size_t(posts[c].room)].pos;
        CrewmateInfo crew;
        crew.pos = post + glm::normalize(roomCentre - post) * 0.6f;
        crew.listTask = {int32_t(c)};
        level.crewmates.push_back(crew);
    }
    level.numCrewmate = int32_t(posts.size());
    return level;
}

struct CarelessCase {
    const char* name;
    int level;
    std::vector<StationInfo> posts;  // room and station of each crewmate
    bool refused;
};

void PrintTo(const CarelessCase& c, std::ostream* out) { *out << c.name; }

class CarelessCheck : public ::testing::TestWithParam<CarelessCase> {};

TEST_P(CarelessCheck, RefusesALateLevelACarelessPlayerWins) {
    const LevelData level = StandingCrew(GetParam().level, GetParam().posts);
    const LevelChecker checker(Ship());
    const auto issues = checker.Check(level);
    EXPECT_EQ(Mentions(issues, "a careless player wins"), GetParam().refused) << Joined(issues);
    ASSERT_TRUE(checker.LastCareless());
    // Apart, the three die one by one unseen; together, the first body is in
    // the others' sight at once.
    const bool apart = ClosestStationsOfTwo(level) > LevelChecker::BODY_SIGHT;
    EXPECT_EQ(checker.LastCareless()->won, apart);
    EXPECT_EQ(checker.LastCareless()->kills, apart ? 3 : 1);
}

// Comms (room 0) has three stations in a row along one wall, 3 apart; its
// far corner, the laundry's and the observatory's stations lie rooms apart.
const std::vector<StationInfo> ONE_PER_ROOM{{0, 4}, {1, 2}, {2, 0}};
const std::vector<StationInfo> SIDE_BY_SIDE{{0, 0}, {0, 1}, {0, 2}};

INSTANTIATE_TEST_SUITE_P(
    Crews, CarelessCheck,
    ::testing::Values(CarelessCase{"SpreadOnePerRoom", 40, ONE_PER_ROOM, true},
                      CarelessCase{"InSightOfEachOther", 40, SIDE_BY_SIDE, false},
                      CarelessCase{"SpreadOnATeachingLevel", LevelChecker::CARELESS_LOSES_FROM - 1, ONE_PER_ROOM, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelChecker, ARoomWithItsDoorwayBlockedIsUnreachable) {
    // A two-room level whose second piece gets a crate in its only doorway:
    // the data still fits together, but nothing in there can be walked to.
    ShipData ship = Ship();
    const LevelData level = Level(4);
    ASSERT_EQ(level.listRoom.size(), 2u);
    RoomData& piece = ship.rooms[size_t(level.listRoom[1].index)];
    ASSERT_EQ(piece.openings.size(), 1u);
    const glm::vec3 d = RoomFrame::SideDirection(piece.openings[0]);
    const glm::vec3 size = std::abs(d.x) > 0.5f ? glm::vec3(1.0f, 1.0f, 3.2f) : glm::vec3(3.2f, 1.0f, 1.0f);
    piece.props.push_back({"Crate", d * 4.2f, size, 0.0f});
    const LevelChecker checker(ship);
    EXPECT_TRUE(checker.CheckLayout(level).empty());
    const auto issues = checker.CheckWalks(level);
    EXPECT_TRUE(Mentions(issues, "cannot be reached from the player's spawn")) << Joined(issues);
}

}  // namespace
