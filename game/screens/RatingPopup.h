#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

// The request to rate the game, opened by the level manager after some
// wins: a star pressed lights the stars up to it, thanks, and closes; four
// stars or more lead on to the store page.
class RatingPopup : public engine::Component {
public:
    static constexpr int STARS_FOR_STORE = 4;
    static constexpr float HIDE_DELAY = 0.5f;

    std::vector<engine::Ref<engine::GameObject>> stars;
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Image> imageRateMe;
    engine::Ref<engine::Image> imageThank;
    engine::Ref<engine::Transform> groupObj;

    // `_id`: the star pressed, counted from 1.
    void OnClickStar(int _id);
    void HidePopup();
};

}  // namespace game
