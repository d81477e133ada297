/*
 * Each frame it picks the nearest crewmate still in play, taps its kill button if that shows, and
 * otherwise walks towards it. Begin must run first in every attempt, because Play looks only at
 * the player and crew found there.
 */
#include "app/CarelessBot.h"

#include "app/AutoplayHands.h"
#include "app/AutoplaySense.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/crew/Crewmate.h"
#include "game/hunt/ButtonKill.h"
#include "game/hunt/Player.h"

namespace app {

void CarelessBot::Begin(int) {
    engine::World* world = engine::World::Current();
    player = world->FindObjectOfType<game::Player>();
    crew.clear();
    for (game::Crewmate* c : world->FindObjectsOfType<game::Crewmate>(/*includeInactive=*/true)) crew.push_back(c);
}

void CarelessBot::Play(game::LevelManager&, float, float) {
    if (!hands.Idle()) return;
    // While a kill is under way the finger is let go, so steering does not interfere with it.
    if (!player || player->isAttack || player->target) {
        hands.Let();
        return;
    }
    const glm::vec3 here = player->transform()->Position();
    game::Crewmate* nearest = nullptr;
    for (const auto& ref : crew) {
        game::Crewmate* c = ref.Get();
        if (!c || !c->gameObject()->activeInHierarchy() || !c->isActived || c->isSuprise) continue;
        if (!nearest || Flat(c->transform()->Position(), here) < Flat(nearest->transform()->Position(), here))
            nearest = c;
    }
    if (!nearest) {
        hands.Let();
        return;
    }
    // If the tap does not go through, the bot keeps walking.
    if (ButtonShows(nearest->canvasHUD, nearest->buttonKill.Get()) && hands.TapWorld(*nearest->buttonKill)) return;
    hands.SteerTo(nearest->transform()->Position(), here);
}

}  // namespace app
