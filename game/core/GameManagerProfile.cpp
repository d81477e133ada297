#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/services/Json.h"
#include "engine/services/PrefStore.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/core/ItemDataManager.h"
#include "game/core/Saturated.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// A saved text that does not parse counts as absent, so the game starts. The
// default soon overwrites it, so the text is first kept under a side key:
// it may hold the player's purchases.
template <class T>
std::optional<T> ReadSaved(std::string_view key) {
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    const std::string text = PlayerPrefs::GetString(key);
    auto value = engine::FromJson<T>(text);
    if (value || text.empty()) return value;
    const std::string aside = std::string(key) + ".damaged";
    PlayerPrefs::SetString(aside, text);
    engine::Debug::Log("saved \"%.*s\" does not parse; treated as absent, its text kept as \"%s\"",
                       static_cast<int>(key.size()), key.data(), aside.c_str());
    return value;
}

// A saved number outside what the game ever writes (a damaged or hand-edited
// save) reads as the key's default; the rest of the save stays as it is.
int32_t ReadWithin(std::string_view key, int32_t defaultValue, int32_t min, int32_t max) {
    const int32_t value = PlayerPrefs::GetInt(key, defaultValue);
    return value >= min && value <= max ? value : defaultValue;
}

std::optional<ListItemData> ReadSavedList(std::string_view key) {
    auto list = ReadSaved<ListItemData>(key);
    if (list)
        for (const auto& item : list->data) item->numAdsWatched = std::max(item->numAdsWatched, 0);
    return list;
}

void Merge(const ListItemData& shipped, ListItemData& saved) {
    for (size_t i = 0; i < shipped.data.size(); ++i) {
        if (i == saved.data.size()) {
            saved.data.push_back(shipped.data[i]);
            continue;
        }
        ItemData& item = *saved.data[i];
        item.price = shipped.data[i]->price;
        item.numAds = shipped.data[i]->numAds - item.numAdsWatched;
    }
}

// The level indexes the experience table, so a damaged or hand-edited save
// is brought back within it; a moved level takes that level's maxExp, as
// does one that no experience could reach or pass.
Weapon WithinTable(Weapon weapon) {
    const int32_t level = std::clamp(weapon.level, 1, Constant::MAX_LEVEL_WEAPON);
    if (level != weapon.level || weapon.maxExp <= 0) {
        weapon.level = level;
        weapon.maxExp = Constant::EXP_WEAPON[static_cast<size_t>(level)];
    }
    weapon.currentExp = std::max(weapon.currentExp, 0);
    return weapon;
}

template <class T>
void Write(std::string_view key, const T& record) {
    PlayerPrefs::SetString(key, engine::ToJson(record));
    PlayerPrefs::Save();
}

}  // namespace

void GameManager::LoadData() {
    // Money may be any amount; adding to it saturates.
    currentMoney = PlayerPrefs::GetInt(Constant::KEY_MONEY, 0);
    processBonus = ReadWithin(Constant::KEY_BONUS, 0, 0, Constant::FULL_BONUS - 1);
    // Any level outside the game's goes the way of the one past the last:
    // the start wraps it to the first.
    const int32_t level = PlayerPrefs::GetInt(Constant::KEY_LEVEL, 1);
    currentLevel = level >= 1 && level <= Constant::MAX_LEVEL + 1 ? level : Constant::MAX_LEVEL + 1;
    numKey = ReadWithin(Constant::KEY_KEY, 0, 0, Constant::MAX_KEY);
    // The key is shared with the upgrade screen's text marker, which reads
    // as the default here: Knife.
    currentWeapon = ReadWithin(Constant::KEY_CURRENT_WEAPON, 0, 0, static_cast<int32_t>(TypeWeapon::Gun));
    currentHat = PlayerPrefs::GetInt(Constant::KEY_HAT, 0);
    currentSkin = PlayerPrefs::GetInt(Constant::KEY_SKIN, 0);
    currentPet = PlayerPrefs::GetInt(Constant::KEY_PET, 0);
    currentItemBonus = PlayerPrefs::GetString(Constant::KEY_CURRENT_ITEM_BONUS, "");
    currentTypeItem = static_cast<TypeItem>(
        ReadWithin(Constant::KEY_CURRENT__TYPE_ITEM_BONUS, 0, 0, static_cast<int32_t>(TypeItem::Pet)));

    listHat = ReadSavedList(Constant::KEY_SAVE_HAT).value_or(ListItemData{});
    listSkin = ReadSavedList(Constant::KEY_SAVE_SKIN).value_or(ListItemData{});
    listPet = ReadSavedList(Constant::KEY_SAVE_PET).value_or(ListItemData{});
    LoadDataFromMainData();

    if (auto knife = ReadSaved<Weapon>(Constant::KEY_KNIFE)) {
        currentKnife = WithinTable(*knife);
    } else {
        currentKnife = Weapon{TypeWeapon::Knife};
        SaveKnife();
    }
    if (auto gun = ReadSaved<Weapon>(Constant::KEY_GUN)) {
        currentGun = WithinTable(*gun);
    } else {
        currentGun = Weapon{TypeWeapon::Gun};
        SaveGun();
    }

    if (currentItemBonus.empty()) GetRandomBonusReward();
    SaveHats();
    SavePets();
    SaveSkins();
}

void GameManager::LoadDataFromMainData() {
    const ItemDataManager* shipped = ItemDataManager::Instance;
    if (!shipped) return;
    Merge(shipped->listHat, listHat);
    Merge(shipped->listSkin, listSkin);
    Merge(shipped->listPet, listPet);
}

void GameManager::SaveInfo() {
    PlayerPrefs::SetInt(Constant::KEY_MONEY, currentMoney);
    PlayerPrefs::SetInt(Constant::KEY_LEVEL, currentLevel);
    PlayerPrefs::SetInt(Constant::KEY_BONUS, processBonus);
    PlayerPrefs::SetInt(Constant::KEY_KEY, numKey);
    PlayerPrefs::SetString(Constant::KEY_CURRENT_ITEM_BONUS, currentItemBonus);
    PlayerPrefs::SetInt(Constant::KEY_CURRENT__TYPE_ITEM_BONUS, static_cast<int>(currentTypeItem));
    PlayerPrefs::SetInt(Constant::KEY_HAT, currentHat);
    PlayerPrefs::SetInt(Constant::KEY_SKIN, currentSkin);
    PlayerPrefs::SetInt(Constant::KEY_PET, currentPet);
    PlayerPrefs::Save();
}

void GameManager::SaveHats() { Write(Constant::KEY_SAVE_HAT, listHat); }
void GameManager::SaveSkins() { Write(Constant::KEY_SAVE_SKIN, listSkin); }
void GameManager::SavePets() { Write(Constant::KEY_SAVE_PET, listPet); }
void GameManager::SaveKnife() { Write(Constant::KEY_KNIFE, currentKnife); }
void GameManager::SaveGun() { Write(Constant::KEY_GUN, currentGun); }

void GameManager::SaveCurrentWeapon() {
    PlayerPrefs::SetInt(Constant::KEY_CURRENT_WEAPON, currentWeapon);
    PlayerPrefs::Save();
}

void GameManager::GetMoney(int32_t money) {
    currentMoney = SaturatedAdd(currentMoney, money);
    SaveInfo();
}

}  // namespace game
