#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// What an opened chest held, popping up over it: an amount of money or the
// top prize's icon.
class TreasureItem : public engine::Component {
public:
    static constexpr float POP_SECONDS = 0.3f;

    engine::Ref<engine::GameObject> iconMoney;
    engine::Ref<engine::Image> iconItem;
    engine::Ref<engine::Text> moneyText;

    void OnEnable() override;
};

}  // namespace game
