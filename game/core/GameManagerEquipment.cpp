/*
 * Lends out the models for weapons, hats and pets, finds their pictures and raises weapon levels.
 * A model is looked up in its pool first and built by the matching make function only when absent;
 * the Return methods put it back under the pool's root for the next use. Weapon progress lives in
 * currentKnife and currentGun, and each change to it is followed by a save of that weapon.
 */
#include <string>

#include "game/core/Constant.h"
#include "game/core/FindByName.h"
#include "game/core/FindInstance.h"
#include "game/core/GameManager.h"
#include "game/core/Saturated.h"

namespace game {
namespace {

engine::GameObject* At(const std::vector<engine::Ref<engine::GameObject>>& list, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)].Get();
}

// The index is the slot, so the pool may have gaps: asking for 5 in a pool of 3 grows it to 6 and
// leaves slots 3 and 4 empty until they are asked for. A negative index or a failed make gives
// null and leaves the pool as it was.
engine::GameObject* AtOrMake(std::vector<engine::Ref<engine::GameObject>>& pool,
                             const std::function<engine::GameObject*(int32_t)>& make, int32_t index) {
    if (engine::GameObject* found = At(pool, index)) return found;
    engine::GameObject* made = index >= 0 && make ? make(index) : nullptr;
    if (!made) return nullptr;
    if (static_cast<size_t>(index) >= pool.size()) pool.resize(static_cast<size_t>(index) + 1);
    pool[static_cast<size_t>(index)] = made;
    return made;
}

// Here the position in the pool means nothing and the model's name is the key. The make function
// must therefore name its model after the id, or the next call would not find it and would build
// another.
engine::GameObject* FindOrMake(std::vector<engine::Ref<engine::GameObject>>& pool,
                               const std::function<engine::GameObject*(int32_t)>& make, int32_t id) {
    if (engine::GameObject* found = FindByName(pool, std::to_string(id)).Get()) return found;
    engine::GameObject* made = make ? make(id) : nullptr;
    if (made) pool.push_back(made);
    return made;
}

// Back under its pool's root; deactivating is the caller's choice, since an
// idle hat keeps whatever state its figure left it in.
void Park(engine::Transform* model, const engine::Ref<engine::Transform>& root, bool deactivate) {
    if (!model) return;
    model->SetParent(root.Get(), /*worldPositionStays=*/true);
    if (deactivate) model->gameObject()->SetActive(false);
}

}  // namespace

engine::GameObject* GameManager::GetKnife(int32_t index) { return AtOrMake(listKnife, makeKnife, index); }
engine::GameObject* GameManager::GetGun(int32_t index) { return AtOrMake(listGun, makeGun, index); }

engine::GameObject* GameManager::GetHat(int32_t id) { return FindOrMake(listHatsModels, makeHat, id); }
engine::GameObject* GameManager::GetPet(int32_t id) { return FindOrMake(listPetsModels, makePet, id); }

// Textures are only looked up; unlike the models, a missing one is not made.
std::shared_ptr<engine::Texture> GameManager::GetTexture(int32_t index) {
    return FindByName(listTextureSkin, std::to_string(index));
}

void GameManager::ReturnKnife(engine::Transform* knife) { Park(knife, rootKnife, true); }
void GameManager::ReturnGun(engine::Transform* gun) { Park(gun, rootGun, true); }
void GameManager::ReturnHat(engine::Transform* hat) { Park(hat, rootHats, false); }
void GameManager::ReturnPet(engine::Transform* pet) { Park(pet, rootPets, true); }

std::shared_ptr<engine::Sprite> GameManager::GetSprite(std::string_view name, TypeItem type) {
    switch (type) {
        case TypeItem::Skin: return SkinsSpriteAtlas.GetSprite(name);
        case TypeItem::Hat: return hatsSpriteAtlas.GetSprite(name);
        case TypeItem::Pet: return petsSpriteAtlas.GetSprite(name);
    }
    return nullptr;
}

// An item carries no type that is read here, so the list holding it decides which atlas is asked.
std::shared_ptr<engine::Sprite> GameManager::GetSprite(const std::shared_ptr<ItemData>& item) {
    if (!item) return nullptr;
    if (Contains(listSkin, item)) return SkinsSpriteAtlas.GetSprite(item->name);
    if (Contains(listHat, item)) return hatsSpriteAtlas.GetSprite(item->name);
    if (Contains(listPet, item)) return petsSpriteAtlas.GetSprite(item->name);
    return nullptr;
}

std::shared_ptr<engine::Sprite> GameManager::GetSpriteWeapon(TypeWeapon type, int32_t level) {
    switch (type) {
        case TypeWeapon::Gun: return gunSpriteAtlas.GetSprite("Gun_" + std::to_string(level));
        case TypeWeapon::Knife: return knifeSpriteAtlas.GetSprite("Knife_" + std::to_string(level));
    }
    return nullptr;
}

void GameManager::UpdateWeapon(TypeWeapon type, int32_t exp) {
    if (type == TypeWeapon::Knife)
        UpdateKnife(exp);
    else if (type == TypeWeapon::Gun)
        UpdateGun(exp);
}

void GameManager::UpdateKnife(int32_t exp) {
    AddExperience(currentKnife, exp);
    SaveKnife();
}

void GameManager::UpdateGun(int32_t exp) {
    AddExperience(currentGun, exp);
    SaveGun();
}

// A gain raises the weapon by one level at most, and the surplus is kept: 90 of 100 plus 30 makes
// 120, which leaves 20 towards the next level. The caller must save afterwards, as UpdateKnife and
// UpdateGun do.
void GameManager::AddExperience(Weapon& weapon, int32_t exp) {
    weapon.currentExp = SaturatedAdd(weapon.currentExp, exp);
    // The top level's maxExp is out of reach; the level check keeps the
    // table index in bounds should it ever be reached.
    if (weapon.currentExp < weapon.maxExp || weapon.level >= Constant::MAX_LEVEL_WEAPON) return;
    weapon.currentExp -= weapon.maxExp;
    weapon.level += 1;
    weapon.maxExp = Constant::EXP_WEAPON[static_cast<size_t>(weapon.level)];
    if (auto* screen = FindInstance<IUpgradeScreen>()) screen->OnItemLevelUp(weapon.type);
}

// Grants a whole level regardless of experience, so what was collected towards it is reset to 0
// rather than carried over. At the top level nothing changes and the screen is not told.
void GameManager::UpLevelWeapon(TypeWeapon type) {
    Weapon* weapon = type == TypeWeapon::Knife ? &currentKnife : type == TypeWeapon::Gun ? &currentGun : nullptr;
    if (!weapon || weapon->level >= Constant::MAX_LEVEL_WEAPON) return;
    weapon->level += 1;
    weapon->currentExp = 0;
    weapon->maxExp = Constant::EXP_WEAPON[static_cast<size_t>(weapon->level)];
    if (auto* screen = FindInstance<IUpgradeScreen>()) screen->OnItemLevelUp(type);
    if (type == TypeWeapon::Knife)
        SaveKnife();
    else
        SaveGun();
}

}  // namespace game
