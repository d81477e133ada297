#pragma once
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/Enums.h"
#include "game/core/IShopScreen.h"
#include "game/core/Singleton.h"
#include "game/screens/ItemInShop.h"
#include "game/screens/PreviewScreen.h"

namespace game {

// The item shop: three scrolling lists of cells (hats, skins, pets) over
// the live preview. It lives in the persistent hierarchy; its cells are
// built once at start-up, one a frame, and rebound to the catalogue by
// position each time it opens, the special items first.
class ItemShopManager : public Singleton<ItemShopManager, PreviewScreen>, public IShopScreen {
public:
    // Makes one cell under a list's content; the scene's cell template.
    std::function<ItemInShop*(engine::Transform*)> itemTemplate;
    engine::Ref<engine::Transform> contentHats;
    engine::Ref<engine::Transform> contentSkins;
    engine::Ref<engine::Transform> contentPets;
    engine::Ref<ItemInShop> currentHat;
    engine::Ref<ItemInShop> currentSkin;
    engine::Ref<ItemInShop> currentPet;
    engine::Ref<ItemInShop> currentPreview;
    std::vector<engine::Ref<engine::GameObject>> pools;  // spare cell objects, used first

    void LoadItem() { InitItem(); }
    void InitItem() override;
    void Show() override;
    void SetState();
    void ChangeHat(ItemInShop* cell) { Change(TypeItem::Hat, cell); }
    void ChangeSkin(ItemInShop* cell) { Change(TypeItem::Skin, cell); }
    void ChangePet(ItemInShop* cell) { Change(TypeItem::Pet, cell); }
    void PreviewHats(ItemInShop* cell) { Preview(TypeItem::Hat, cell); }
    void PreviewSkin(ItemInShop* cell) { Preview(TypeItem::Skin, cell); }
    void PreviewPet(ItemInShop* cell) { Preview(TypeItem::Pet, cell); }

    // Equips a cell of the kind (nullptr takes the item off) on the preview.
    void Change(TypeItem type, ItemInShop* cell);
    void Preview(TypeItem type, ItemInShop* cell);
    // The cell of the item equipped now, found while binding.
    void Remember(ItemInShop* cell);


private:
    engine::Routine BuildCells();
    ItemInShop* TakeCell(engine::Transform* content);
    engine::Ref<ItemInShop>& Equipped(TypeItem type);
};

}  // namespace game
