#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/screens/PreviewModel.h"

namespace game {

// What the shop and the weapon screen share: a screen over the level with
// the dressed figure of the preview, a not-enough-money popup, and the way
// back to the level (BACK, Escape, the gamepad's B or start, which close
// the popup first).
class PreviewScreen : public engine::Component {
public:
    engine::Ref<PreviewModel> previewModel;
    engine::Ref<engine::GameObject> shopObj;  // the not-enough-money popup
    engine::Ref<engine::GameObject> root;

    void ShowNotEnoughMoney();
    // Back to the level: the figure hands back what it borrowed, and the
    // player wears what was chosen.
    void OnClickBack();
    bool isOpen() const { return root && root->activeSelf(); }

    void Update() override;
};

}  // namespace game
