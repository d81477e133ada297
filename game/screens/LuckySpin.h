#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Tween.h"
#include "game/core/Enums.h"
#include "game/core/IRequiredRefs.h"
#include "game/core/ItemData.h"
#include "game/core/Singleton.h"
#include "game/screens/DailySpin.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class EffectDiamond;

// The prize wheel, reached from the start screen: a free spin a day draws an
// outcome, turns the wheel for five seconds onto that outcome's segment and
// pays it, money counted up by the flying diamonds or a locked item unlocked
// and shown. BACK, Escape and the gamepad's start button close it at any
// time; a wheel still turning then pays at once.
class LuckySpin : public Singleton<LuckySpin>, public IRequiredRefs {
public:
    static constexpr int32_t TOTAL_SEGMENTS = 7;
    static constexpr float SEGMENT_OFFSET = 25.0f;
    static constexpr float SPIN_SECONDS = 5.0f;
    // What the wheel shows, segment by segment from angle 0 in the direction
    // of increasing angle; every outcome has a segment of its own.
    static constexpr std::array<TypeSpin, TOTAL_SEGMENTS> SEGMENTS{
        TypeSpin::Skin, TypeSpin::SmallMoney, TypeSpin::Hat,      TypeSpin::MediumMoney,
        TypeSpin::Pet,  TypeSpin::TinyMoney,  TypeSpin::BigMoney,
    };

    int32_t roundNumber = 3;
    engine::Ref<engine::Transform> spinTransform;
    engine::Ref<EffectDiamond> effectDiamon;
    int32_t countJumpMoney = 0;
    engine::Ref<engine::Text> curentMoney;
    int32_t countMoney = 0;
    int32_t totaMoney = 0;
    TypeSpin typeSpin = TypeSpin::TinyMoney;
    engine::Ref<engine::GameObject> panelItem;
    engine::Ref<engine::Image> iconItem;
    std::shared_ptr<ItemData> itemData;
    engine::Ref<engine::GameObject> root;  // the screen, hidden while closed
    engine::Ref<engine::Button> buttonSpin;
    engine::Ref<engine::Text> txtNextSpin;
    engine::Ref<engine::Text> txtItem;  // on panelItem: the won item's name
    DailySpin dailySpin;

    // The segment that shows `type`; 0 for a value the wheel does not know.
    static int32_t SegmentOf(TypeSpin type);
    // The segment under the pointer when the wheel stands at `angle` degrees.
    static int32_t SegmentUnder(float angle);
    // The money an outcome pays; 0 for the items.
    static int32_t MoneyOf(TypeSpin type);

    void Start() override;
    void Update() override;
    void ListRequired(RequiredRefs& refs) const override;

    void Show();
    void OnClickClose();
    void OnClickSpin();
    void SpinWheel(int indexResult, int totalResult, float offset);
    void OnCompleteSpin();
    void ShowMoneyBonus(int32_t _money);
    void ShowPanelItem();
    void OnCountMoney();
    bool isOpen() const { return enabled() && root->activeSelf(); }
    bool isTurning() const { return turn.IsActive(); }

private:
    void ShowMoney(int32_t money);
    void EndCountUp();

    engine::Tween turn;
    int32_t landingsDue = 0;
};

}  // namespace game
