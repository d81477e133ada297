/*
 * Plays a fixed list of moments in order and, if asked, saves one picture of each. Each call of
 * Input advances one state machine: a moment is entered, a bot or scripted hands push the game on
 * until its condition holds, then its hold time runs out and the shot is taken. Moments share the
 * running game and the current bot, so many of them rely on what an earlier one left behind. A
 * moment that takes too long is noted as missed and skipped.
 */
#include "app/Showcase.h"

#include <cstdio>
#include <limits>

#include "app/Autoplay.h"
#include "app/AutoplaySense.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/crew/Body.h"
#include "game/crew/Crewmate.h"
#include "game/hunt/ButtonBroom.h"
#include "game/hunt/ButtonVent.h"
#include "game/hunt/LevelManager.h"
#include "game/hunt/Player.h"
#include "game/hunt/TreasureBox.h"
#include "game/hunt/Vent.h"
#include "game/screens/DiamondFly.h"
#include "game/screens/LuckySpin.h"
#include "game/screens/TreasureScreen.h"
#include "game/screens/UIManager.h"

namespace app {
namespace {

// A moment that has not come in this long (of the game's unscaled time) is
// missed; the walk goes on without it.
constexpr float PATIENCE = 120.0f;
// A person's pause between two taps.
constexpr float BEAT = 0.5f;

using Bot = CommandLine::Bot;

engine::World& World() { return *engine::World::Current(); }
// Null while no manager exists; Input and Begin check this before running a moment's functions.
game::GameManager* Manager() { return game::GameManager::Instance; }
bool SceneIs(const std::string& name) { return World().ActiveSceneName() == name; }

// The hunt level `number` is on screen and in `state`.
bool LevelIn(int number, game::GameState state) {
    const game::LevelManager* level = game::LevelManager::Instance;
    return level && level->level == number && SceneIs("Level_" + std::to_string(number)) && Manager() &&
           Manager()->gameState == state;
}

game::Player* ThePlayer() {
    const auto players = World().FindObjectsOfType<game::Player>();
    return players.empty() ? nullptr : players.front();
}

template <class T, class Test>
bool AnyOf(Test test) {
    for (const T* object : World().FindObjectsOfType<T>())
        if (test(*object)) return true;
    return false;
}

// A null reference counts as not shown, and so does an object that is active itself under an
// inactive parent.
bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

bool ChestsOpen() {
    const game::UIManager* hud = game::UIManager::Instance;
    return hud && hud->treasureScreen && hud->treasureScreen->gameObject()->activeInHierarchy();
}

// Null unless the wheel is open, so callers test for both with one pointer.
game::LuckySpin* Wheel() {
    game::LuckySpin* spin = game::LuckySpin::Instance;
    return spin && spin->isOpen() ? spin : nullptr;
}

}  // namespace

// The order matters: a moment without an enter step goes on from the state the one before it left,
// with the same bot still playing. The expert bot started for "kill", for instance, also plays on
// through the chests and the win.
std::vector<Showcase::Moment> Showcase::Script() {
    using S = Showcase&;
    // The bot goes first, so it gives no more input once the scene is asked for. Only the pointer
    // to the name is captured, which is fine for string literals.
    const auto load = [](const char* scene) {
        return [scene](S s) {
            s.DropBot();
            World().LoadScene(scene);
        };
    };
    const auto on = [](const char* scene) { return [scene](S) { return SceneIs(scene); }; };
    return {
        {"level1-start", nullptr, [](S) { return LevelIn(1, game::GameState::Start); }, 1.5f},
        // Three keys in hand, so the win opens the key chests first.
        {"kill",
         [](S s) {
             Manager()->numKey = game::Constant::MAX_KEY;
             if (game::UIManager::Instance) game::UIManager::Instance->UpdateNumberKey();
             // Counted before the bot starts, so the first kill shows as a lower number: 4 at
             // entry, 3 when reached.
             s.crewAtEnter = game::LevelManager::Instance->numCrewmate;
             s.PlayAs(Bot::Expert, 1);
         },
         [](S s) { return game::LevelManager::Instance && game::LevelManager::Instance->numCrewmate < s.crewAtEnter; },
         0.1f},
        {"chests", nullptr, [](S) { return ChestsOpen(); }, 1.0f, true},
        {"chest-open", nullptr, [](S) { return AnyOf<game::TreasureBox>([](auto& box) { return box.isOpen; }); }, 1.2f},
        {"win-popup", nullptr,
         [](S) { return game::UIManager::Instance && Shown(game::UIManager::Instance->winPopup); }, 1.0f, true},
        {"win-diamonds", nullptr,
         [](S) { return AnyOf<game::DiamondFly>([](auto& d) { return d.gameObject()->activeInHierarchy(); }); },
         0.3f},
        // The careless bot leaves its bodies lying, and the crew finds one.
        {"report", [](S s) { s.DropBot(); },
         [](S) { return AnyOf<game::Crewmate>([](auto& c) { return c.isSuprise; }); }, 0.3f, false,
         [](S s) {
             // Runs each frame, but PlayAs sets the bot, so the test for none lets it start just
             // once, when Level_2 is up.
             if (!s.bot && SceneIs("Level_2")) s.PlayAs(Bot::Careless, 4);
         }},
        {"eject-scene", [](S s) { s.DropBot(); }, on("EjectScene"), 2.0f},
        {"report-scene", load("ReportScene"), on("ReportScene"), 2.0f},
        // The broom comes with level 20.
        {"sweep", [](S s) { s.PlayAs(Bot::Expert, 30); },
         [](S) {
             return AnyOf<game::Body>([](auto& body) {
                 return ButtonShows(body.canvasHUD, body.buttonBroom.Get());
             });
         },
         0.0f, true},
        // Lights go out from level 50; a bot that only presses start keeps the level still.
        {"darkness", [](S s) { s.PlayAs(Bot::Idle, 50); }, [](S) { return Manager()->isLightOff; }, 1.5f, false,
         [](S) {
             // The drive goes on through the hold, so the lights are put out again on each of its
             // frames. The next moment's enter step turns them back on.
             if (LevelIn(50, game::GameState::Running)) Manager()->TurnOffElec(/*autoOn=*/false);
         }},
        {"vent-trip", [](S) { Manager()->TurnOnElec(); },
         [](S) {
             const game::Player* player = ThePlayer();
             return player && player->inVent;
         },
         0.8f, false, [](S s) { s.WalkIntoVent(); }},
        {"bonus",
         [](S s) {
             // The drive before this one steered with these hands, and the bot uses the same
             // input, so they let go first.
             s.hands.Let();
             s.PlayAs(Bot::Expert, 8);
         },
         on("Bonus"), 4.0f},
        {"shop-hats", load("Shop"), on("Shop"), 1.5f},
        {"shop-skins", load("ShopSkins"), on("ShopSkins"), 1.5f},
        {"shop-pets", load("ShopPets"), on("ShopPets"), 1.5f},
        {"upgrade", load("Upgrade"), on("Upgrade"), 1.5f},
        {"spin-turning",
         [](S s) { s.DropBot(); }, [](S) { return Wheel() && Wheel()->isTurning(); }, 1.5f, false, [](S s) { s.OpenSpin(); }},
        {"spin-stopped", nullptr, [](S) { return Wheel() && !Wheel()->isTurning(); }, 1.5f},
    };
}

// The parameter is moved from in the initialiser list and hides the member of the same name, hence
// this-> in the body.
Showcase::Showcase(engine::ScriptedInput& input, engine::RenderSystem& render, std::string shotsFolder)
    : input(input),
      render(render),
      shotsFolder(std::move(shotsFolder)),
      hands(input, std::numeric_limits<float>::infinity()),
      moments(Script()) {
    // Only the shots are drawn.
    if (!this->shotsFolder.empty()) render.drawFrames = false;
    Begin(0);
}

// Defined here, where Autoplay is a complete type; the header only declares it, and unique_ptr
// needs the whole type to delete it.
Showcase::~Showcase() = default;

void Showcase::Input() {
    // The shot was asked for on an earlier call, which switched drawing on; the picture is written
    // only now, once a frame could be drawn in between.
    if (!pendingShot.empty()) {
        if (!render.WriteScreen(pendingShot)) {
            std::fprintf(stderr, "showcase: cannot write %s\n", pendingShot.c_str());
            // A failed write is listed under its file path, not under the moment's name.
            missed.push_back(pendingShot);
        }
        render.drawFrames = false;
        pendingShot.clear();
        // Only now: the next moment's first steps must not show in this one's shot.
        Begin(step + 1);
        return;
    }
    // Time spent without a manager still counts towards PATIENCE, since enteredAt stays as it was.
    if (step >= moments.size() || !Manager()) return;
    const Moment& moment = moments[step];
    const float now = engine::Time::unscaledTime;
    // Read before the bot moves, so on the frame a moment is reached the bot has still acted; with
    // botWaits it stands still from the next frame on.
    const bool waiting = reachedAt >= 0.0f;
    if (bot && !(moment.botWaits && waiting)) bot->Input();
    if (moment.drive) moment.drive(*this);
    if (!waiting) {
        // Asked only until it first holds. A condition that lapses during the hold does not cancel
        // the shot.
        if (moment.reached(*this)) {
            reachedAt = now;
        } else if (now - enteredAt > PATIENCE) {
            std::fprintf(stderr, "showcase: %s never came\n", moment.name);
            missed.emplace_back(moment.name);
            Begin(step + 1);
            return;
        }
    }
    // Reached at 40.0 with a hold of 1.5, the shot comes on the first call at 41.5 or later; a
    // hold of 0 shoots on the same frame.
    if (reachedAt >= 0.0f && now - reachedAt >= moment.hold) {
        Shoot();
        // Without a shots folder nothing is pending and the next moment starts at once; otherwise
        // it waits for the write above.
        if (pendingShot.empty()) Begin(step + 1);
    }
}

// An index past the last moment is allowed and ends the run. Without a manager the enter step is
// skipped for good, not put off.
void Showcase::Begin(size_t index) {
    step = index;
    enteredAt = engine::Time::unscaledTime;
    reachedAt = -1.0f;
    if (step < moments.size() && moments[step].enter && Manager()) moments[step].enter(*this);
}

void Showcase::Shoot() {
    std::printf("showcase: %s\n", moments[step].name);
    std::fflush(stdout);
    if (shotsFolder.empty()) return;
    char number[8];
    std::snprintf(number, sizeof number, "%02zu", step + 1);
    // The first moment at 1280 by 720 gives "01-level1-start-1280x720.png"; the padded number
    // keeps the files in playing order.
    pendingShot = shotsFolder + "/" + number + "-" + moments[step].name + "-" + std::to_string(engine::Screen::width()) +
                  "x" + std::to_string(engine::Screen::height()) + ".png";
    render.drawFrames = true;
}

// Replaces any running bot, so two never drive the same input, and resets the options so nothing
// carries over from the last one.
void Showcase::PlayAs(Bot who, int level) {
    DropBot();
    botOptions = {};
    botOptions.autoplay = true;
    botOptions.bot = who;
    botOptions.level = level;
    bot = std::make_unique<Autoplay>(input, botOptions);
}

void Showcase::DropBot() { bot.reset(); }

// Back from the weapons to the start screen, its wheel's button, then the spin.
void Showcase::OpenSpin() {
    const float now = engine::Time::time;
    // Called every frame, so the pause keeps one tap from being followed by another before the
    // screen can answer it.
    if (now < nextTapAt || !hands.Idle() || !Manager() || Manager()->gameState != game::GameState::Start) return;
    const game::LuckySpin* wheel = Wheel();
    // The || stops at the first button that takes the tap, so a call taps one at most. A turning
    // wheel is left alone.
    const bool tapped = wheel ? !wheel->isTurning() && hands.TapButton("ButtonSpin")
                              : hands.TapButton("ButtonBack") || hands.TapButton("ButtonLuckySpin");
    if (tapped) nextTapAt = now + BEAT;
}

// To the nearest vent, and down it.
void Showcase::WalkIntoVent() {
    game::Player* player = ThePlayer();
    if (!player || player->inVent || !hands.Idle()) return;
    const glm::vec3 here = player->transform()->Position();
    game::Vent* nearest = nullptr;
    // The strict comparison keeps the first vent found when two are equally near.
    for (game::Vent* vent : World().FindObjectsOfType<game::Vent>())
        if (!nearest || Flat(vent->transform()->Position(), here) < Flat(nearest->transform()->Position(), here))
            nearest = vent;
    if (!nearest) return;
    // Touching the vent is not enough: until its button shows too, the hands keep steering towards
    // its middle.
    if (player->Touches(nearest) && ButtonShows(nearest->uiVentGroup->transform(), nearest->buttonVent.Get()))
        hands.TapWorld(*nearest->buttonVent);
    else
        hands.SteerTo(nearest->transform()->Position(), here);
}

}  // namespace app
