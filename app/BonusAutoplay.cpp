/*
 * Plays the bonus level one frame at a time, led by the game state: it taps the start button,
 * steers with a held finger while the level runs, then lifts the finger, prints the result and
 * claims the reward. Buttons are tapped through the shared hands, while the dragging finger goes
 * straight to the input. `nextTapAt` spaces the taps, and `holding` tells whether the finger is
 * down, so each press is matched by one release.
 */
#include "app/BonusAutoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/AutoplayHands.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "game/bonus/Fruit.h"
#include "game/bonus/LevelBonus.h"
#include "game/bonus/PlayerBonus.h"
#include "game/core/GameManager.h"
#include "game/screens/UIManagerBonus.h"

namespace app {
namespace {

// A person's pause before pressing a button that just showed.
constexpr float REACTION = 0.5f;
// How fast a thumb slides the player, in units per second.
constexpr float THUMB_SPEED = 10.0f;
// How far from its middle the reach still takes a fruit, sideways.
constexpr float CATCH = 0.6f;
// Fruit further off than this are not worth a look yet.
constexpr float LOOK_AHEAD = 3.0f;

}  // namespace

BonusAutoplay::BonusAutoplay(engine::ScriptedInput& input, AutoplayHands& hands) : input(input), hands(hands) {}

void BonusAutoplay::Play(int nextLevel) {
    game::LevelBonus* live = game::LevelBonus::Instance;
    if (!live) return;
    // A new level object resets everything remembered about the one before.
    if (bonus != live) Begin(*live);
    const float now = engine::Time::time;
    switch (game::GameManager::Instance->gameState) {
        case game::GameState::Start:
        case game::GameState::Pause:
            begun = true;
            // The pause starts only when a tap succeeded; until then the button is tried again on
            // each frame.
            if (now >= nextTapAt && hands.Idle() && Tap("ButtonStart")) nextTapAt = now + REACTION;
            return;
        case game::GameState::Running:
            if (startedAt < 0.0f) startedAt = now;
            if (player && hands.Idle()) Steer(*player);
            return;
        case game::GameState::GameOver:
            // Until the bonus level starts, the state is still the last level's end.
            if (!begun) return;
            break;
    }
    // Runs once per level: it lifts the finger and fixes the end time, however long the popup
    // takes to show.
    if (endedAt < 0.0f) {
        Let();
        endedAt = now;
    }
    const game::UIManagerBonus* hud = game::UIManagerBonus::Instance;
    if (!hud || !hud->winPopup || !hud->winPopup->activeInHierarchy()) return;
    if (!reported) {
        Report(nextLevel, *live);
        reported = true;
        nextTapAt = now + REACTION;
    }
    // The long wait keeps the claim from being tapped again while the screen is still closing.
    if (now >= nextTapAt && hands.Idle() && Tap("ButtonRewardClaim")) nextTapAt = now + 3.0f;
}

void BonusAutoplay::Begin(game::LevelBonus& live) {
    bonus = &live;
    engine::World* world = engine::World::Current();
    player = world->FindObjectOfType<game::PlayerBonus>();
    fruit.clear();
    // Inactive fruit is taken too, because the list is not rebuilt during the level and GoalX
    // skips whatever is not in play at that moment.
    for (game::Fruit* f : world->FindObjectsOfType<game::Fruit>(/*includeInactive=*/true)) fruit.push_back(f);
    nextTapAt = engine::Time::time + REACTION;
    startedAt = endedAt = -1.0f;
    reported = holding = begun = false;
}

// Picks the fruit with the shortest time to the player's line among those the thumb can still
// reach. Starting `bestTime` at LOOK_AHEAD drops the later ones, and with no candidate the player
// stays where it is.
float BonusAutoplay::GoalX(const game::PlayerBonus& player) const {
    const glm::vec3 here = player.transform()->Position();
    float bestTime = LOOK_AHEAD;
    float goal = here.x;
    for (const auto& ref : fruit) {
        const game::Fruit* f = ref.Get();
        if (!f || !f->gameObject()->activeInHierarchy() || !f->isActive || f->isDead || f->speed <= 0.0f) continue;
        const glm::vec3 p = f->transform()->Position();
        const glm::vec3 heading = f->transform()->Forward();
        // Fruit heading sideways or away never comes to the lane, and a zero here would divide by
        // zero below.
        if (heading.z >= 0.0f) continue;
        // When it crosses the lane, and where.
        const float t = (here.z - p.z) / (heading.z * f->speed);
        // A negative time means it has already passed: with the player at z 0, a fruit at z 6
        // heading -1 at speed 4 gives 1.5 seconds, one at z -2 gives -0.5.
        if (t < 0.0f || t >= bestTime) continue;
        const float x = std::clamp(p.x + heading.x * f->speed * t, -game::PlayerBonus::LANE_HALF_WIDTH,
                                   game::PlayerBonus::LANE_HALF_WIDTH);
        // With 0.2 seconds left the thumb covers 2 units, so a fruit up to 2.6 units aside still
        // counts.
        if (std::abs(x - here.x) > THUMB_SPEED * t + CATCH) continue;  // out of reach in time
        bestTime = t;
        goal = x;
    }
    return goal;
}

void BonusAutoplay::Steer(const game::PlayerBonus& player) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const glm::vec3 here = player.transform()->Position();
    const float step = THUMB_SPEED * engine::Time::deltaTime;
    // Moves at most one frame's worth of thumb travel, so the player is not thrown across the lane
    // at once.
    const float goal = here.x + std::clamp(GoalX(player) - here.x, -step, step);
    const glm::vec2 at(camera->WorldToScreenPoint(here));
    const glm::vec2 to(camera->WorldToScreenPoint({goal, here.y, here.z}));
    // The finger goes down on the player and slides as far as it should go.
    if (!holding) {
        finger = at;
        input.Press(finger);
        holding = true;
        return;
    }
    if (std::abs(to.x - at.x) < 0.5f) return;
    // The finger moves by the difference on screen, not to the player's own spot, so any gap
    // between the two does not turn into a jump.
    finger.x += to.x - at.x;
    input.MoveTo(finger);
}

bool BonusAutoplay::Tap(const char* objectName) {
    Let();
    return hands.TapButton(objectName);
}

void BonusAutoplay::Let() {
    // Lets callers lift the finger without knowing whether it is down.
    if (!holding) return;
    input.Release(finger);
    holding = false;
}

// Needs `endedAt` set first, as Play does. A level that never ran counts as 0 seconds.
void BonusAutoplay::Report(int nextLevel, const game::LevelBonus& live) const {
    const float seconds = startedAt < 0.0f ? 0.0f : endedAt - startedAt;
    std::printf(
        "{\"level\":%d,\"bonus\":true,\"attempt\":1,\"result\":\"win\",\"seconds\":%.1f,\"kills\":0,\"money\":%d,"
        "\"fruit\":%d}\n",
        nextLevel, static_cast<double>(seconds), game::GameManager::Instance->currentMoney, live.numFruit);
    // Sends the line out at once even when standard output is a pipe.
    std::fflush(stdout);
}

}  // namespace app
