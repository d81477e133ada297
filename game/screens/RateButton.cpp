/*
 * Opens the store page, then saves KEY_RATED at once, with the key's own text as its value.
 */
#include "game/screens/RateButton.h"

#include "engine/services/PrefStore.h"
#include "game/core/Constant.h"
#include "game/screens/WebLinks.h"

namespace game {

void RateButton::OnClick() {
    OpenStorePage();
    engine::PlayerPrefs::SetString(Constant::KEY_RATED, Constant::KEY_RATED);
    engine::PlayerPrefs::Save();
}

}  // namespace game
