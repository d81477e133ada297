#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/core/ListItemData.h"

namespace game {

// Holds the shipped catalogue: the three list texts as the scene gives them
// and their parsed form, which the profile merge reads.
class ItemDataManager : public engine::Component {
public:
    static inline ItemDataManager* Instance = nullptr;

    std::string hatData;
    std::string skinData;
    std::string petData;
    ListItemData listHat;
    ListItemData listSkin;
    ListItemData listPet;

    void Awake() override;
    void OnDestroy() override;

    // Parses the three texts, then loads the profile through GameManager.
    void LoadData();
};

}  // namespace game
