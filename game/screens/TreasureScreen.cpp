/*
 * Runs the chest room: keys buy chests, a chest pays money or the single top prize, and the ways
 * out appear after the last one has opened. A tap takes its key through TakeKey and the chest's
 * content follows through GetItemInTreasure; between the two the chest is counted in opening. A
 * watched video allows one second round of keys. Leaving passes through the gacha panel if the
 * prize was won, and ends at the win popup.
 */
#include "game/screens/TreasureScreen.h"

#include <array>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/hunt/LevelManager.h"
#include "game/screens/TreasureItem.h"
#include "game/screens/UIManager.h"

namespace game {
namespace {

// The enumerator's numeric value is the amount paid, as the cast in OnOpenChest shows, so changing
// one in the enum changes the payout.
constexpr std::array MONEY{TypeTreasureKey::Money_1, TypeTreasureKey::Money_2, TypeTreasureKey::Money_3,
                           TypeTreasureKey::Money_4, TypeTreasureKey::Money_5, TypeTreasureKey::Money_6,
                           TypeTreasureKey::Money_7, TypeTreasureKey::Money_8};

bool IsMoney(TypeTreasureKey type) { return std::find(MONEY.begin(), MONEY.end(), type) != MONEY.end(); }

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

template <class T>
void SetShown(const engine::Ref<T>& widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

template <class T>
bool Shown(const engine::Ref<T>& widget) {
    return widget && widget->gameObject()->activeInHierarchy();
}

// Decided by which list holds the item; whatever is in neither the skin nor the hat list counts as
// a pet.
TypeItem KindOf(const GameManager& gm, const std::shared_ptr<ItemData>& item) {
    if (Contains(gm.listSkin, item)) return TypeItem::Skin;
    if (Contains(gm.listHat, item)) return TypeItem::Hat;
    return TypeItem::Pet;
}

}  // namespace

void TreasureScreen::Show() {
    gameObject()->SetActive(true);
    // The level's play texts step back, as they do for the win popup.
    if (UIManager* ui = UIManager::Instance) {
        SetActive(ui->inGameUI, false);
        SetActive(ui->gameStartText, false);
    }
}

void TreasureScreen::Start() {
    GameManager* gm = GameManager::Instance;
    numOpen = 1;
    numKey = Constant::MAX_KEY;
    // Drawn once per visit. A null result means there is no prize to win: its image is hidden and
    // the chests pay only money.
    itemTopPrize = gm->GetRandomItemTreasureKey();
    if (itemTopPrize) {
        const auto sprite = gm->GetSprite(itemTopPrize->name, KindOf(*gm, itemTopPrize));
        if (topPrizeImage) topPrizeImage->sprite = sprite;
        if (topPrizeImageGacha) topPrizeImageGacha->sprite = sprite;
    } else {
        SetShown(topPrizeImage, false);
    }
    UpdateNumberKey();
    // The saved keys are spent on entering, even if the player leaves at once.
    gm->numKey = 0;
    gm->SaveInfo();
}

void TreasureScreen::Update() {
    // The video's button works only while a video is there to come.
    if (Shown(buttonReward)) {
        const AdManager* ads = AdManager::Instance;
        buttonReward->interactable = ads && ads->HasReward();
    }
    if (!engine::Input::GetKeyDown(engine::Key::Escape) && !engine::Input::GetKeyDown(engine::Key::GamepadStart))
        return;
    // Back takes the way out that is on the screen.
    if (gacha && gacha->activeInHierarchy())
        OnUseIt();
    else if (Shown(nextButton) || Shown(closeButton))
        OnClose();
}

// A true result commits the caller to opening a chest: opening stays raised until OnOpenChest
// lowers it, and the ways out stay hidden meanwhile.
bool TreasureScreen::TakeKey() {
    if (numKey < 1) return false;
    numKey -= 1;
    opening += 1;
    UpdateNumberKey();
    return true;
}

void TreasureScreen::GetItemInTreasure(int32_t _id) {
    GameManager* gm = GameManager::Instance;
    // The prize can come only in the second round, when numOpen is 2, only once per visit, and
    // only if the draw reaches TOP_PRIZE_FROM.
    if (numOpen != 1 && gm->randomRange(0, Constant::MAX_RANDOM) >= TOP_PRIZE_FROM && !isGetItem && itemTopPrize) {
        OnOpenChest(_id, TypeTreasureKey::Item);
        // OnClose reads this to send the player through the gacha panel first.
        isGetItem = true;
        return;
    }
    // The draw has to stay below MONEY.size(), so from 0 to 7, because it indexes the array
    // directly.
    OnOpenChest(_id, MONEY[static_cast<size_t>(gm->randomRange(0, static_cast<int>(MONEY.size())))]);
}

void TreasureScreen::OnOpenChest(int32_t _id, TypeTreasureKey _type) {
    // An _id outside the list leaves this null; the chest still pays, but shows no content of its
    // own.
    TreasureItem* reveal = _id >= 0 && static_cast<size_t>(_id) < listTreasureItem.size()
                               ? listTreasureItem[static_cast<size_t>(_id)].Get()
                               : nullptr;
    GameManager* gm = GameManager::Instance;
    if (IsMoney(_type)) {
        const int32_t amount = static_cast<int32_t>(_type);
        gm->GetMoney(amount);
        if (reveal) {
            SetShown(reveal->moneyText, true);
            if (reveal->moneyText) reveal->moneyText->text = std::to_string(amount);
            // Going from inactive to active runs TreasureItem::OnEnable, which starts the pop.
            reveal->gameObject()->SetActive(true);
            SetActive(reveal->iconMoney, true);
            SetShown(reveal->iconItem, false);
        }
        SetActive(confetiMoney, true);
    } else if (_type == TypeTreasureKey::Item && itemTopPrize) {
        gm->UnlockItemTreasure(itemTopPrize);
        if (reveal) {
            reveal->gameObject()->SetActive(true);
            SetActive(reveal->iconMoney, false);
            SetShown(reveal->moneyText, false);
            SetShown(reveal->iconItem, true);
            // Reuses the sprite that Start put on topPrizeImage rather than looking it up again.
            if (reveal->iconItem && topPrizeImage) reveal->iconItem->sprite = topPrizeImage->sprite;
        }
    }
    // The key went with the tap; the way on shows once the last chest has shown its content.
    if (opening > 0) opening -= 1;
    // Both counts matter when chests overlap. With the last key spent and two chests still
    // opening, numKey is 0 and opening 2; the first to finish leaves 1 and nothing shows, the
    // second leaves 0 and brings the buttons.
    if (numKey == 0 && opening == 0) ShowButton();
}

void TreasureScreen::UpdateNumberKey() {
    for (size_t i = 0; i < keysActive.size(); ++i) {
        const auto slot = static_cast<int32_t>(i);
        SetActive(keysActive[i], slot < numKey);
        // The slot just past the remaining keys is the one last spent. With 2 keys left, slots 0
        // and 1 stay lit and slot 2 plays its effect; when numKey equals the number of slots, none
        // matches.
        if (slot == numKey && i < effectKeys.size()) SetActive(effectKeys[i], true);
    }
}

void TreasureScreen::ShowButton() {
    SetActive(panelKey, false);
    // After the first round the player may watch a video or go on; after the second only closing
    // is left.
    if (numOpen == 1) {
        SetShown(buttonReward, true);
        SetShown(nextButton, true);
    } else {
        SetShown(closeButton, true);
    }
}

void TreasureScreen::OnClickReward() {
    // Only asks for the video; the keys themselves are given in OnWatchReward.
    if (AdManager* ads = AdManager::Instance) ads->ShowRewardAd(TypeReward::TreasureKey);
}

void TreasureScreen::OnWatchReward() {
    // One round of extra keys per visit, and only once the first is spent.
    if (numOpen != 1 || numKey != 0 || opening != 0) return;
    numKey = Constant::MAX_KEY;
    UpdateNumberKey();
    numOpen += 1;
    SetActive(panelKey, true);
    // The ways out are withdrawn while there are new keys to spend. ShowButton brings back
    // closeButton alone, since numOpen is now 2.
    SetShown(buttonReward, false);
    SetShown(nextButton, false);
    SetShown(closeButton, false);
}

void TreasureScreen::OnClose() {
    if (isGetItem) return ShowGacha();
    LeaveToWinPopup();
}

void TreasureScreen::ShowGacha() { SetActive(gacha, true); }

// Puts the prize on by storing its id in the current field of its kind, then saves and leaves.
void TreasureScreen::OnUseIt() {
    GameManager* gm = GameManager::Instance;
    if (itemTopPrize) {
        switch (KindOf(*gm, itemTopPrize)) {
            case TypeItem::Skin: gm->currentSkin = itemTopPrize->id; break;
            case TypeItem::Hat:
                gm->currentHat = itemTopPrize->id;
                // The figure on the win popup wears it at once.
                if (gm->mPlayer) {
                    gm->mPlayer->HideHat();
                    gm->mPlayer->LoadLayout();
                    gm->mPlayer->ReturnObject();
                }
                break;
            case TypeItem::Pet: gm->currentPet = itemTopPrize->id; break;
        }
    }
    // Comes after the switch so that the newly worn item is part of what is saved.
    gm->SaveInfo();
    LeaveToWinPopup();
}

void TreasureScreen::LeaveToWinPopup() {
    SetActive(gacha, false);
    gameObject()->SetActive(false);
    UIManager* ui = UIManager::Instance;
    if (!ui) return;
    ui->ShowWinPopup();
    // The level's money was paid at the win; the popup counts it up again.
    // The chests' money stays in the total.
    const int32_t bonus = LevelManager::Instance ? LevelManager::Instance->bonusMoney : 0;
    // Takes the level's payment back out of the displayed total only; currentMoney is untouched.
    // With 500 in hand, a bonus of 40 and a multiplier of, say, 3, the text starts at 380. Without
    // a LevelManager the bonus is 0 and the full amount shows.
    ui->totaMoney = GameManager::Instance->currentMoney - LevelManager::MONEY_MULTIPLIER * bonus;
    if (ui->curentMoney) ui->curentMoney->text = std::to_string(ui->totaMoney);
}

}  // namespace game
