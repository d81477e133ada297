/*
 * A press goes straight to OpenPrivacyPolicy; the button keeps no state.
 */
#include "game/screens/PolicyButton.h"

#include "game/screens/WebLinks.h"

namespace game {

void PolicyButton::OnClick() { OpenPrivacyPolicy(); }

}  // namespace game
