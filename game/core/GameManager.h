#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/core/Enums.h"
#include "game/core/ICrewmate.h"
#include "game/core/IEjectedPlayer.h"
#include "game/core/ILightSwitch.h"
#include "game/core/IPlayer.h"
#include "game/core/IShopScreen.h"
#include "game/core/IUpgradeScreen.h"
#include "game/core/IVent.h"
#include "game/core/ItemData.h"
#include "game/core/Link.h"
#include "game/core/ListItemData.h"
#include "game/core/Singleton.h"
#include "game/core/Weapon.h"

namespace game {

class PlayerBonus;

// The one object that lives for the whole run: the profile, the start of
// the game and the scene flow, the pooled equipment, the lists through which
// level objects find each other, the lights and slow-crew effects, and the
// reward draws. Its operations are split by concern over GameManager*.cpp.
class GameManager : public Singleton<GameManager> {
public:
    Link<IPlayer> mPlayer;
    Link<IEjectedPlayer> mEjectPlayer;
    engine::Ref<PlayerBonus> mplayerBonus;
    std::vector<Link<ICrewmate>> listCrewmate;
    Link<IShopScreen> itemShopManager;
    Link<IUpgradeScreen> upgradeWeapon;
    GameState gameState = GameState::Start;
    int32_t currentMoney = 0;
    int32_t processBonus = 0;
    int32_t currentLevel = 1;
    int32_t currentSkin = 0;
    int32_t currentHat = 0;
    int32_t currentPet = 0;
    int32_t numKey = 0;
    int32_t currentLevelTakeKey = 0;
    Weapon currentKnife;
    Weapon currentGun{TypeWeapon::Gun};
    int32_t currentWeapon = 0;
    std::string currentItemBonus;
    TypeItem currentTypeItem = TypeItem::Skin;
    TypeTreasure typeTreasure = TypeTreasure::None;
    std::vector<std::shared_ptr<engine::Texture>> listTextureSkin;
    std::vector<engine::Ref<engine::GameObject>> listGun;
    engine::Ref<engine::Transform> rootGun;
    std::vector<engine::Ref<engine::GameObject>> listKnife;
    engine::Ref<engine::Transform> rootKnife;
    std::vector<engine::Ref<engine::GameObject>> listHatsModels;
    engine::Ref<engine::Transform> rootHats;
    std::vector<engine::Ref<engine::GameObject>> listPetsModels;
    engine::Ref<engine::Transform> rootPets;
    // Make the pooled model of a hat or pet id, or of a weapon's level index,
    // the first time it is looked up, so only what is worn, held or shown is
    // ever built; null where there is no model. Unset, the lists alone count.
    std::function<engine::GameObject*(int32_t key)> makeHat, makePet, makeKnife, makeGun;
    engine::SpriteAtlas hatsSpriteAtlas;
    engine::SpriteAtlas SkinsSpriteAtlas;
    engine::SpriteAtlas petsSpriteAtlas;
    std::vector<engine::Ref<engine::GameObject>> listRoom;
    engine::SpriteAtlas gunSpriteAtlas;
    engine::SpriteAtlas knifeSpriteAtlas;
    ListItemData listHat;
    ListItemData listSkin;
    ListItemData listPet;
    std::vector<Link<IVent>> listVents;

private:
    int32_t isPlayedBonus = 0;

public:
    bool isLightOff = false;
    int32_t countGameOver = 0;
    bool hasRetryReward = false;
    std::shared_ptr<engine::Material> skyboxLightOn;
    std::shared_ptr<engine::Material> skyboxLightOff;
    Link<ILightSwitch> lightOff;
    std::vector<engine::Ref<engine::Transform>> pointSpawnKey;
    engine::Ref<engine::GameObject> keyObject;

    // Every draw goes through here: an integer uniform in [min, max). Tests
    // replace it to script the numbers.
    std::function<int(int, int)> randomRange = [](int min, int max) {
        return engine::Random::Range(min, max);
    };

    void Start() override;

    // ---- profile (GameManagerProfile.cpp) ----
    void LoadData();
    void LoadDataFromMainData();
    void SaveInfo();
    void SaveHats();
    void SaveSkins();
    void SavePets();
    void SaveKnife();
    void SaveGun();
    void SaveCurrentWeapon();
    void GetMoney(int32_t money);

    // ---- flow (GameManagerFlow.cpp) ----
    void StartGame();
    void LoadScenenAsync();
    void ShowSkinScene();
    void ShowUpgradeScene();
    void ShowShopScene();
    void HideRoom();
    void HideVent();
    IVent* GetRandomVent(const IVent* currentVent);
    void TurnOffElec(bool autoOn);
    void TurnOnElec();
    // A crewmate joins listCrewmate, seeing as dark or as light as the rest.
    void AddCrewmate(ICrewmate* crewmate);
    void SlowTime();
    void NormalTime();

    // ---- reward draws (GameManagerDraws.cpp) ----
    void GetRandomBonusReward();
    void GetProcessBonus(int32_t percent);
    void GetBonus();
    void UnlockItemBonus();
    TypeSpin RandomBonusSpin();
    std::shared_ptr<ItemData> GetRandomHatForSpin();
    std::shared_ptr<ItemData> GetRandomSkinForSpin();
    std::shared_ptr<ItemData> GetRandomPetForSpin();
    void RandomBonusTreasure();
    bool HasSkinToRandom(int32_t maxStar);
    std::shared_ptr<ItemData> GetRandomItemTreasure();
    void RandomVentHasBonus();
    void OnTakeTreasure();
    void UnlockItemTreasure(const std::shared_ptr<ItemData>& item);
    std::shared_ptr<ItemData> GetRandomItemTreasureKey();
    void InitKeyTreasure();

    // ---- equipment (GameManagerEquipment.cpp) ----
    engine::GameObject* GetKnife(int32_t index);
    engine::GameObject* GetGun(int32_t index);
    engine::GameObject* GetHat(int32_t id);
    engine::GameObject* GetPet(int32_t id);
    std::shared_ptr<engine::Texture> GetTexture(int32_t index);
    void ReturnKnife(engine::Transform* knife);
    void ReturnGun(engine::Transform* gun);
    void ReturnHat(engine::Transform* hat);
    void ReturnPet(engine::Transform* pet);
    std::shared_ptr<engine::Sprite> GetSprite(std::string_view name, TypeItem type);
    std::shared_ptr<engine::Sprite> GetSprite(const std::shared_ptr<ItemData>& item);
    std::shared_ptr<engine::Sprite> GetSpriteWeapon(TypeWeapon type, int32_t level);
    void UpdateWeapon(TypeWeapon type, int32_t exp);
    void UpdateKnife(int32_t exp);
    void UpdateGun(int32_t exp);
    void UpLevelWeapon(TypeWeapon type);

private:
    // Items of one list whose numAds lies in [minAds, maxAds].
    struct ItemBand {
        const ListItemData* list;
        int32_t minAds;
        int32_t maxAds;
    };

    engine::Routine StartRoutine();
    // The locked items of the bands, walking the bands in order.
    static std::vector<std::shared_ptr<ItemData>> Candidates(std::initializer_list<ItemBand> bands);
    std::shared_ptr<ItemData> PickOne(const std::vector<std::shared_ptr<ItemData>>& candidates);
    std::shared_ptr<ItemData> UnlockForSpin(ListItemData& list, void (GameManager::*save)());
    void AddExperience(Weapon& weapon, int32_t exp);
    void ApplyLights(bool off);
    static void ApplyLights(ICrewmate& crewmate, bool off);
};

}  // namespace game
