/*
 * Turns a star press into a saved rating mark and a brief thank-you before the popup hides.
 */
#include "game/screens/RatingPopup.h"

#include "engine/services/PrefStore.h"
#include "engine/ui/Image.h"
#include "game/core/Constant.h"
#include "game/screens/WebLinks.h"

namespace game {

void RatingPopup::OnClickStar(int _id) {
    // Stars count from 1 and the list from 0: _id 3 lights indices 0, 1 and 2. The size check
    // covers an _id beyond the list.
    for (int i = 0; i < _id && i < static_cast<int>(stars.size()); ++i)
        if (stars[static_cast<size_t>(i)]) stars[static_cast<size_t>(i)]->SetActive(true);
    engine::PlayerPrefs::SetString(Constant::KEY_RATED, Constant::KEY_RATED);
    engine::PlayerPrefs::Save();
    if (imageRateMe) imageRateMe->gameObject()->SetActive(false);
    if (imageThank) imageThank->gameObject()->SetActive(true);
    if (_id >= STARS_FOR_STORE) OpenStorePage();
    Invoke("HidePopup", HIDE_DELAY, [this] { HidePopup(); });
}

void RatingPopup::HidePopup() {
    if (root) root->SetActive(false);
}

}  // namespace game
