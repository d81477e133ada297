/*
 * Shows one catalogue record and turns its buttons into purchases, ad progress and equipping.
 * SetState must bind a record first, since the buy and equip handlers return without one. Money
 * and equipped ids live in GameManager, where the handlers change and save them. ItemShopManager
 * hears of equipping and try-ons, so it can update the preview and the cell used before.
 */
#include "game/screens/ItemInShop.h"

#include <string>

#include "engine/core/Time.h"
#include "game/ads/AdManager.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/screens/ItemShopManager.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class W>
void Show(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

// Returns a reference, so one lookup serves the read in SetState and the writes in OnClickEquip
// and OnClickRemove.
int32_t& EquippedId(GameManager& gm, TypeItem type) {
    switch (type) {
        case TypeItem::Hat: return gm.currentHat;
        case TypeItem::Pet: return gm.currentPet;
        case TypeItem::Skin: break;
    }
    return gm.currentSkin;
}

void SaveList(GameManager& gm, TypeItem type) {
    switch (type) {
        case TypeItem::Skin: gm.SaveSkins(); break;
        case TypeItem::Hat: gm.SaveHats(); break;
        case TypeItem::Pet: gm.SavePets(); break;
    }
}

}  // namespace

void ItemInShop::SetState(std::shared_ptr<ItemData> _item, TypeItem _type) {
    item = std::move(_item);
    type = _type;
    GameManager* gm = GameManager::Instance;
    if (!item || !gm) return;
    if (txtPrice) txtPrice->text = std::to_string(item->price);
    UpdateUI();
    if (icon) icon->sprite = gm->GetSprite(item->name, type);
    const bool equipped = item->id == EquippedId(*gm, type);
    ShowEquipped(equipped);
    // Lets the manager reset this cell's buttons when another is equipped.
    if (equipped && ItemShopManager::Instance) ItemShopManager::Instance->Remember(this);
}

void ItemInShop::UpdateUI() {
    if (!item) return;
    if (txtNumAd) txtNumAd->text = std::to_string(item->numAds);
    Show(buyGroup, !item->unlocked);
    Show(useGroup, item->unlocked);
    RefreshAdsButton();
    RefreshBuyButton();
}

void ItemInShop::ShowEquipped(bool equipped) {
    Show(equipButton, !equipped);
    Show(removeButton, equipped);
}

void ItemInShop::RefreshAdsButton() {
    if (adsButton) adsButton->interactable = AdManager::Instance && AdManager::Instance->HasReward();
}

void ItemInShop::RefreshBuyButton() {
    const GameManager* gm = GameManager::Instance;
    if (buyButton && item && gm) buyButton->interactable = gm->currentMoney >= item->price;
}

void ItemInShop::Update() {
    // Every frame: a purchase in one cell, or money won anywhere, changes what the others can buy.
    RefreshBuyButton();
    const float now = engine::Time::unscaledTime;
    // The ad check runs at most once per TIME_CHECK_REWARD, unlike the money check above; unscaled
    // time keeps it going while game time stands still.
    if (now <= currentTime + Constant::TIME_CHECK_REWARD) return;
    RefreshAdsButton();
    currentTime = now;
}

// Unlocks for both ways of paying, money and ads. It neither charges nor redraws the cell; the
// callers do that.
void ItemInShop::GetItem() {
    GameManager* gm = GameManager::Instance;
    if (!gm || !item) return;
    item->unlocked = true;
    SaveList(*gm, type);
    // The bonus item must stay a locked one; names repeat across kinds, so
    // only the same kind and name is the bonus item.
    if (gm->currentTypeItem == type && gm->currentItemBonus == item->name) gm->GetRandomBonusReward();
}

void ItemInShop::OnClickBuy() {
    GameManager* gm = GameManager::Instance;
    if (!gm || !item) return;
    // The button is greyed in this case, but its state dates from the last refresh, so the price
    // is checked again.
    if (gm->currentMoney < item->price) {
        if (ItemShopManager::Instance) ItemShopManager::Instance->ShowNotEnoughMoney();
        return;
    }
    gm->currentMoney -= item->price;
    GetItem();
    UpdateUI();
    gm->SaveInfo();
}

void ItemInShop::OnClickAds() {
    if (AdManager::Instance) AdManager::Instance->ShowRewardAd(TypeReward::Item, this);
}

// With numAds at 2, the first video saves 1 and the second reaches 0 and unlocks. GetItem saves
// the list itself, so only the other branch has to.
void ItemInShop::OnWatchAdsDone() {
    GameManager* gm = GameManager::Instance;
    if (!gm || !item) return;
    item->numAds -= 1;
    item->numAdsWatched += 1;
    if (item->numAds <= 0)
        GetItem();
    else
        SaveList(*gm, type);
    UpdateUI();
}

void ItemInShop::OnClickEquip() {
    GameManager* gm = GameManager::Instance;
    if (!gm || !item) return;
    if (ItemShopManager::Instance) ItemShopManager::Instance->Change(type, this);
    EquippedId(*gm, type) = item->id;
    ShowEquipped(true);
    gm->SaveInfo();
}

void ItemInShop::OnClickRemove() {
    GameManager* gm = GameManager::Instance;
    if (!gm || !item) return;
    if (ItemShopManager::Instance) ItemShopManager::Instance->Change(type, nullptr);
    // Id 0 means nothing is worn, matching the 0 that Change loads on the preview for a null cell.
    EquippedId(*gm, type) = 0;
    ShowEquipped(false);
    gm->SaveInfo();
}

void ItemInShop::OnClickReview() {
    // The cell lights its own frame; the manager puts out the one on the cell tried before.
    Show(border, true);
    if (ItemShopManager::Instance) ItemShopManager::Instance->Preview(type, this);
}

}  // namespace game
