#include "game/crew/Body.h"

#include "game/hunt/Billboard.h"
#include "game/hunt/ButtonBroom.h"
#include "game/hunt/Player.h"

namespace game {

void Body::Update() { FaceMainCamera(canvasHUD.Get()); }

void Body::ShowButtonBroom(Player* _player) {
    canvasHUD->gameObject()->SetActive(true);
    engine::Ref<Player> player = _player;
    engine::Ref<engine::Transform> body = transform();
    buttonBroom->OnClick = Action([player, body] {
        if (player && body) player->SetTargetToBroom(body.Get());
    });
}

void Body::HideButtonBroom() {
    canvasHUD->gameObject()->SetActive(false);
    buttonBroom->OnClick = nullptr;
}

}  // namespace game
