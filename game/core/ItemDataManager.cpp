#include "game/core/ItemDataManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

namespace game {
namespace {

// A shipped list that does not parse is left empty so the game still starts.
ListItemData ParseShipped(const std::string& text, const char* kind) {
    if (auto list = engine::FromJson<ListItemData>(text)) return std::move(*list);
    engine::Debug::Log("shipped %s list does not parse; using none", kind);
    return {};
}

}  // namespace

void ItemDataManager::LoadData() {
    listHat = ParseShipped(hatData, "hat");
    listSkin = ParseShipped(skinData, "skin");
    listPet = ParseShipped(petData, "pet");
    if (GameManager::Instance) GameManager::Instance->LoadData();
}

}  // namespace game
