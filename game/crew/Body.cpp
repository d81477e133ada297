#include "game/crew/Body.h"

#include "game/core/RequiredRefs.h"
#include "game/hunt/Billboard.h"
#include "game/hunt/ButtonBroom.h"
#include "game/hunt/Player.h"

namespace game {

void Body::Start() { RequiredRefs::Check(*this); }

void Body::ListRequired(RequiredRefs& refs) const {
    refs.Require(canvasHUD, "canvasHUD");
    refs.Require(buttonBroom, "buttonBroom");
}

void Body::Update() { FaceMainCamera(canvasHUD.Get()); }

// A body turned off by its check offers no broom.
void Body::ShowButtonBroom(Player* _player) {
    if (!enabled()) return;
    canvasHUD->gameObject()->SetActive(true);
    sweeper = _player;
    // The button goes with this body, so its handler may hold `this`.
    buttonBroom->OnClick.Set([this] {
        if (sweeper) sweeper->SetTargetToBroom(transform());
    });
}

void Body::HideButtonBroom() {
    if (!enabled()) return;
    canvasHUD->gameObject()->SetActive(false);
    buttonBroom->OnClick.Clear();
    sweeper = nullptr;
}

}  // namespace game
