/*
 * Tints the body and backpack of a supporting figure, starts its pose, then keeps its display
 * turned to the camera; the main figure's materials are left as they are.
 */
#include "game/crew/CharReport.h"

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/hunt/Billboard.h"

namespace game {

void CharReport::Start() {
    if (!isMain) {
        if (bodyRender) {
            auto& copies = bodyRender->materials();
            if (!copies.empty()) copies[0]->SetColor(color);
        }
        if (backPack)
            if (engine::Material* m = backPack->material()) m->SetColor(color);
    }
    Scare();
}

void CharReport::Scare() {
    if (!bodyAnim) return;
    // Any typeScare other than 1 takes the surprised pose, so a figure left at the default 0 does
    // too.
    bodyAnim->SetBool(typeScare == TYPE_SCARE ? "Scare" : "Surprise", true);
}

void CharReport::Update() { FaceMainCamera(canvasHUD.Get()); }

void CharReport::ShowHUD() {
    if (canvasHUD) canvasHUD->gameObject()->SetActive(true);
}

void CharReport::HideHUD() {
    if (canvasHUD) canvasHUD->gameObject()->SetActive(false);
}

void CharReport::ShowHUDAnswer() { HideHUD(); }

}  // namespace game
