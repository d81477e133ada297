#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/IItemReward.h"
#include "game/core/Enums.h"
#include "game/core/ItemData.h"

namespace game {

// One cell of the shop: a catalogue item with its price, its ads still to
// watch, and its buy, ad, equip and remove controls. The record is the
// catalogue's own, changed in place and saved with its list.
class ItemInShop : public engine::Component, public IItemReward {
public:
    engine::Ref<engine::GameObject> buyGroup;   // shown while locked
    engine::Ref<engine::GameObject> useGroup;   // shown once unlocked
    engine::Ref<engine::GameObject> lockGroup;
    engine::Ref<engine::GameObject> border;     // shown while tried on
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::Text> txtNumAd;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> buyButton;  // greyed while the money falls short of the price
    engine::Ref<engine::Button> adsButton;
    engine::Ref<engine::Button> equipButton;
    engine::Ref<engine::Button> removeButton;
    std::shared_ptr<ItemData> item;
    TypeItem type = TypeItem::Skin;
    float currentTime = 0.0f;

    void SetState(std::shared_ptr<ItemData> _item, TypeItem _type);
    void UpdateUI();
    void GetItem();
    void ShowEquipped(bool equipped);

    void OnClickBuy();
    void OnClickAds();
    void OnClickEquip();
    void OnClickRemove();
    void OnClickReview();
    void OnWatchAdsDone() override;

    void Update() override;

private:
    void RefreshAdsButton();
    void RefreshBuyButton();
};

}  // namespace game
