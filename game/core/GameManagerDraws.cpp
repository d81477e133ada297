/*
 * Draws the game's random rewards and pays them out: the progress bonus, spin prizes, the treasure
 * in a vent and the key. Item draws filter the hat, skin and pet lists through Candidates and let
 * PickOne choose, so a drawn item is the very object in its list. Bonus and treasure take two
 * steps: the draw is remembered first, and UnlockItemBonus or OnTakeTreasure hands it over later.
 */
#include <algorithm>
#include <array>
#include <climits>

#include "engine/core/Debug.h"
#include "game/core/Constant.h"
#include "game/core/FindInstance.h"
#include "game/core/GameManager.h"
#include "game/core/IHud.h"
#include "game/core/ILevel.h"
#include "game/core/ITreasurePopup.h"

namespace game {
namespace {

// Band limits of a 0..100 scale, as draw limits of 0..1000.
constexpr int Limit(auto band) { return static_cast<int>(band) * Constant::RATE_MULTI; }

}  // namespace

// Both ends of a band are inclusive. After loading, numAds is the shipped count less the ads
// already watched, so an item shipped with 3 and watched twice counts as 1 and fits the bonus band
// of 1 to 1.
std::vector<std::shared_ptr<ItemData>> GameManager::Candidates(std::initializer_list<ItemBand> bands) {
    std::vector<std::shared_ptr<ItemData>> out;
    for (const ItemBand& band : bands)
        for (const auto& item : band.list->data)
            if (!item->unlocked && item->numAds >= band.minAds && item->numAds <= band.maxAds)
                out.push_back(item);
    return out;
}

std::shared_ptr<ItemData> GameManager::PickOne(const std::vector<std::shared_ptr<ItemData>>& candidates) {
    if (candidates.empty()) return nullptr;
    // The draw serves directly as an index, so randomRange must exclude its upper bound: 3
    // candidates allow 0, 1 or 2.
    return candidates[static_cast<size_t>(randomRange(0, static_cast<int>(candidates.size())))];
}

// Only the name and type are kept, and UnlockItemBonus finds the item again by both. With nothing
// left to draw, the previous bonus stays and nothing is saved.
void GameManager::GetRandomBonusReward() {
    const auto item = PickOne(Candidates({{&listHat, 1, 1}, {&listSkin, 1, 1}, {&listPet, 1, 1}}));
    if (!item) return;
    currentItemBonus = item->name;
    if (Contains(listSkin, item))
        currentTypeItem = TypeItem::Skin;
    else if (Contains(listHat, item))
        currentTypeItem = TypeItem::Hat;
    else
        currentTypeItem = TypeItem::Pet;
    SaveInfo();
}

// Progress past the limit is dropped, not carried over, because GetBonus sets it back to 0. The
// save comes last so that it stores the value after that reset.
void GameManager::GetProcessBonus(int32_t percent) {
    processBonus += percent;
    if (processBonus >= Constant::FULL_BONUS) GetBonus();
    SaveInfo();
}

void GameManager::GetBonus() {
    processBonus = 0;
    if (auto* hud = FindInstance<IHud>()) hud->OnFullBonus();
}

// Unlocks the remembered bonus and equips it at once. Two saves are needed: the list's own keeps
// the unlocked flag, and SaveInfo keeps the equipped id. A name not found in its list unlocks
// nothing.
void GameManager::UnlockItemBonus() {
    ListItemData* list = currentTypeItem == TypeItem::Skin  ? &listSkin
                         : currentTypeItem == TypeItem::Hat ? &listHat
                         : currentTypeItem == TypeItem::Pet ? &listPet
                                                            : nullptr;
    std::shared_ptr<ItemData> item;
    if (list) {
        auto it = std::find_if(list->data.begin(), list->data.end(),
                               [&](const auto& candidate) { return candidate->name == currentItemBonus; });
        if (it != list->data.end()) item = *it;
    }
    if (item) {
        item->unlocked = true;
        switch (currentTypeItem) {
            case TypeItem::Skin:
                currentSkin = item->id;
                SaveSkins();
                break;
            case TypeItem::Pet:
                currentPet = item->id;
                SavePets();
                break;
            case TypeItem::Hat:
                currentHat = item->id;
                // Dress the player in the new hat, then hand every pooled
                // model back: the next scene follows.
                if (mPlayer) {
                    mPlayer->HideHat();
                    mPlayer->LoadLayout();
                    mPlayer->ReturnObject();
                }
                SaveHats();
                break;
        }
    }
    SaveInfo();
}

TypeSpin GameManager::RandomBonusSpin() {
    // The enum values serve as cumulative upper limits, so they must ascend in this order: the
    // first limit not below the draw wins. A draw above the last one falls back to TinyMoney.
    static constexpr std::array BANDS{TypeSpin::TinyMoney, TypeSpin::SmallMoney, TypeSpin::MediumMoney,
                                      TypeSpin::BigMoney,  TypeSpin::Hat,        TypeSpin::Skin,
                                      TypeSpin::Pet};
    const int a = randomRange(0, Constant::MAX_RANDOM);
    for (TypeSpin band : BANDS)
        if (a <= Limit(band)) return band;
    return TypeSpin::TinyMoney;
}

// INT_MIN as the lower end also admits items whose numAds has gone below zero through watched ads.
// The prize is unlocked and saved but not equipped; null means nothing was left to win.
std::shared_ptr<ItemData> GameManager::UnlockForSpin(ListItemData& list, void (GameManager::*save)()) {
    const auto item = PickOne(Candidates({{&list, INT_MIN, 10}}));
    if (!item) return nullptr;
    item->unlocked = true;
    (this->*save)();
    return item;
}

std::shared_ptr<ItemData> GameManager::GetRandomHatForSpin() { return UnlockForSpin(listHat, &GameManager::SaveHats); }
std::shared_ptr<ItemData> GameManager::GetRandomSkinForSpin() { return UnlockForSpin(listSkin, &GameManager::SaveSkins); }
std::shared_ptr<ItemData> GameManager::GetRandomPetForSpin() { return UnlockForSpin(listPet, &GameManager::SavePets); }

void GameManager::RandomBonusTreasure() {
    const ILevel* level = FindInstance<ILevel>();
    if (!level || level->GetLevel() < 4) return;
    const int r = randomRange(0, Constant::MAX_RANDOM);
    const bool hasItem = HasSkinToRandom(2);
    if (Constant::RATE_TO_BONUS_TREAsURE * Constant::RATE_MULTI < static_cast<float>(r)) return;

    const int c = randomRange(0, Constant::MAX_RANDOM);
    // Without an item to win, the Skin branch is skipped and its draws pass to Speed and Electric,
    // with Speed ending at 75 instead of 85. A draw of 800 that gets this far is thus Speed with
    // an item and Electric without.
    const int speedLimit = (hasItem ? 85 : 75) * Constant::RATE_MULTI;
    if (c <= Limit(TypeTreasure::TinyMoney)) {
        typeTreasure = TypeTreasure::TinyMoney;
    } else if (c <= Limit(TypeTreasure::SmallMoney)) {
        typeTreasure = TypeTreasure::SmallMoney;
    } else if (c <= Limit(TypeTreasure::MediumMoney)) {
        typeTreasure = TypeTreasure::MediumMoney;
    } else if (c <= Limit(TypeTreasure::BigMoney)) {
        typeTreasure = TypeTreasure::BigMoney;
    } else if (hasItem && c <= Limit(TypeTreasure::Skin)) {
        typeTreasure = TypeTreasure::Skin;
        // HasSkinToRandom(2) checked the same bands and nothing was unlocked since, so this pick
        // is not null. OnTakeTreasure later asks the popup for the item.
        const auto item = GetRandomItemTreasure();
        if (auto* popup = FindInstance<ITreasurePopup>()) popup->SetItemInTreasure(item);
    } else if (c <= speedLimit) {
        typeTreasure = TypeTreasure::Speed;
    } else {
        typeTreasure = TypeTreasure::Electric;
    }
    RandomVentHasBonus();
}

bool GameManager::HasSkinToRandom(int32_t maxStar) {
    return !Candidates({{&listHat, INT_MIN, maxStar}, {&listSkin, INT_MIN, maxStar}}).empty();
}

std::shared_ptr<ItemData> GameManager::GetRandomItemTreasure() {
    return PickOne(Candidates({{&listHat, INT_MIN, 2}, {&listSkin, INT_MIN, 2}}));
}

void GameManager::RandomVentHasBonus() {
    if (listVents.empty()) return;
    IVent* vent = listVents[static_cast<size_t>(randomRange(0, static_cast<int>(listVents.size())))].Get();
    if (!vent) return;
    vent->ShowBonus();
    vent->SetHasTreasure(true);
}

void GameManager::OnTakeTreasure() {
    switch (typeTreasure) {
        case TypeTreasure::TinyMoney: GetMoney(Constant::TINY_MONEY_IN_TREASURE); break;
        case TypeTreasure::SmallMoney: GetMoney(Constant::SMALL_MONEY_IN_TREASURE); break;
        case TypeTreasure::MediumMoney: GetMoney(Constant::MEDIUM_MONEY_IN_TREASURE); break;
        case TypeTreasure::BigMoney: GetMoney(Constant::BIG_MONEY_IN_TREASURE); break;
        case TypeTreasure::Skin:
            if (auto* popup = FindInstance<ITreasurePopup>()) UnlockItemTreasure(popup->GetItemInTreasure());
            break;
        case TypeTreasure::Speed: SlowTime(); break;
        case TypeTreasure::Electric: TurnOffElec(true); break;
        case TypeTreasure::None: break;
    }
}

void GameManager::UnlockItemTreasure(const std::shared_ptr<ItemData>& item) {
    if (!item) return;
    item->unlocked = true;
    if (Contains(listSkin, item))
        SaveSkins();
    else if (Contains(listHat, item))
        SaveHats();
    else if (Contains(listPet, item))
        SavePets();
}

// Hats and skins start at 3 ads, just above the limit of 2 in GetRandomItemTreasure. The item is
// only chosen here, not unlocked.
std::shared_ptr<ItemData> GameManager::GetRandomItemTreasureKey() {
    return PickOne(Candidates({{&listHat, 3, INT_MAX}, {&listSkin, 3, INT_MAX}, {&listPet, 5, INT_MAX}}));
}

void GameManager::InitKeyTreasure() {
    const int k = randomRange(0, Constant::MAX_RANDOM);
    engine::Debug::Log("key draw %d", k);
    // Draws of 0 to 500 place no key; 501 is the first that does.
    if (k < 501) return;
    std::vector<engine::Transform*> points;
    for (const auto& point : pointSpawnKey)
        if (point && point->gameObject()->activeInHierarchy()) points.push_back(point.Get());
    if (points.empty() || !keyObject) return;
    engine::Transform* point = points[static_cast<size_t>(randomRange(0, static_cast<int>(points.size())))];
    keyObject->transform()->SetPosition(point->Position());
    keyObject->SetActive(true);
}

}  // namespace game
