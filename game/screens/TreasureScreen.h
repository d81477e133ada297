#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ads/ITreasureKeyReward.h"
#include "game/core/Enums.h"
#include "game/core/ItemData.h"
#include "game/core/Singleton.h"
#include "game/hunt/IKeyChests.h"

namespace engine {
class Button;
class Camera;
class Image;
}  // namespace engine

namespace game {

class TreasureItem;

// The key-chest screen, opened in place of the win popup by a win with a
// full set of keys, which it spends on entering. Each key opens one chest:
// money, or from the second round on perhaps the visit's top prize. With
// the keys gone, one video buys a second round of keys; then the screen
// closes into the win popup, through the prize's panel when it was won.
class TreasureScreen : public Singleton<TreasureScreen>, public IKeyChests, public ITreasureKeyReward {
public:
    // A chest of the second round holds the prize when a draw in [0, 1000)
    // reaches this, until it is won.
    static constexpr int32_t TOP_PRIZE_FROM = 501;

    std::vector<engine::Ref<TreasureItem>> listTreasureItem;
    engine::Ref<engine::GameObject> panelKey;
    std::vector<engine::Ref<engine::GameObject>> keysActive;
    std::vector<engine::Ref<engine::GameObject>> effectKeys;
    engine::Ref<engine::Button> buttonReward;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Image> topPrizeImage;
    engine::Ref<engine::Image> topPrizeImageGacha;
    std::shared_ptr<ItemData> itemTopPrize;
    int32_t numOpen = 1;
    bool isGetItem = false;
    int32_t numKey = 0;
    engine::Ref<engine::GameObject> confetiMoney;
    engine::Ref<engine::Camera> mCam;
    engine::Ref<engine::GameObject> gacha;

    void OnOpenChest(int32_t _id, TypeTreasureKey _type);
    void UpdateNumberKey();
    void ShowButton();
    void OnClickReward();
    void OnClose();
    void ShowGacha();
    void OnUseIt();

    // IKeyChests
    void Show() override;
    int32_t KeysLeft() const override { return numKey; }
    bool TakeKey() override;
    void GetItemInTreasure(int32_t _id) override;

    // ITreasureKeyReward
    void OnWatchReward() override;

    void Start() override;
    void Update() override;

private:
    // Back to the win popup, showing the total before the level's own money.
    void LeaveToWinPopup();

    int32_t opening = 0;  // chests whose keys are taken and contents not yet shown
};

}  // namespace game
