#pragma once
#include <string>

#include "game/core/ListItemData.h"
#include "game/core/Singleton.h"

namespace game {

// Holds the shipped catalogue: the three list texts as the scene gives them
// and their parsed form, which the profile merge reads.
class ItemDataManager : public Singleton<ItemDataManager> {
public:
    std::string hatData;
    std::string skinData;
    std::string petData;
    ListItemData listHat;
    ListItemData listSkin;
    ListItemData listPet;

    // Parses the three texts, then loads the profile through GameManager.
    void LoadData();
};

}  // namespace game
