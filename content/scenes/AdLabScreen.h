#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/IItemReward.h"
#include "game/ads/IMoneyReward.h"
#include "game/ads/ITreasureKeyReward.h"
#include "game/ads/IWeaponReward.h"
#include "game/core/ITreasureReward.h"

namespace engine {
class Text;
}

namespace content {

// The ad lab's screen: shows the ad service's state and the last recorded
// events, and stands in for every screen a rewarded video pays into, saying
// what it was paid. On opening it shows the medium rectangle and, after a
// moment, asks for a money video, so one look shows each flow.
class AdLabScreen : public engine::Component,
                    public game::IMoneyReward,
                    public game::IItemReward,
                    public game::IWeaponReward,
                    public game::ITreasureReward,
                    public game::ITreasureKeyReward {
public:
    static constexpr float REFRESH = 0.2f;
    static constexpr float DEMO_VIDEO_AT = 2.0f;
    static constexpr int32_t LAB_BONUS_MONEY = 100;

    engine::Ref<engine::Text> state;
    engine::Ref<engine::Text> outcome;
    engine::Ref<engine::Text> paid;
    engine::Ref<engine::Text> events;

    // What a button says happened, shown on the outcome line.
    void Note(std::string text);
    // A reward button was pressed: the last payout line goes.
    void Asking(bool videoReady);

    int32_t LevelBonusMoney() const override { return LAB_BONUS_MONEY; }
    void ShowMoneyBonus(int32_t money) override;
    void OnWatchAdsDone() override;
    void OnWatchAds(game::TypeWeapon _type) override;
    void OnTakeTreasure() override;
    void OnWatchReward() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Paid(std::string text);
    void Refresh();

    float nextRefresh = 0.0f;
    int earnedSeen = 0;
    int closedSeen = 0;
};

}  // namespace content
