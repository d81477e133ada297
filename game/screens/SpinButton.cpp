/*
 * Rewrites the label each frame from the wheel's dailySpin, so the countdown gives way to FREE
 * TODAY without a press.
 */
#include "game/screens/SpinButton.h"

#include "engine/ui/Text.h"
#include "game/screens/LuckySpin.h"

namespace game {

void SpinButton::Update() {
    const LuckySpin* spin = LuckySpin::Instance;
    if (!txtState || !spin) return;
    txtState->text = spin->dailySpin.IsFree() ? "FREE TODAY" : "NEXT IN " + spin->dailySpin.WaitText();
}

void SpinButton::OnClick() {
    if (LuckySpin::Instance) LuckySpin::Instance->Show();
}

}  // namespace game
