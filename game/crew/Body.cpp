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
    engine::Ref<Player> player = _player;
    engine::Ref<engine::Transform> body = transform();
    buttonBroom->OnClick = Action([player, body] {
        if (player && body) player->SetTargetToBroom(body.Get());
    });
}

void Body::HideButtonBroom() {
    if (!enabled()) return;
    canvasHUD->gameObject()->SetActive(false);
    buttonBroom->OnClick = nullptr;
}

}  // namespace game
