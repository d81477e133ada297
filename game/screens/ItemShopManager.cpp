/*
 * Fills the three shop lists and keeps the equipped and tried-on cells in step with the preview.
 * InitItem builds the cells over many frames; Show later rebinds them through SetState. Each
 * binding runs ItemInShop::SetState, which calls Remember for the equipped item, so Change knows
 * which cell to reset when another is chosen.
 */
#include "game/screens/ItemShopManager.h"

#include <array>
#include <string_view>

#include "game/ads/AdManager.h"
#include "game/core/GameManager.h"

namespace game {
namespace {

// Moved to the front of their list each time the shop opens.
constexpr std::array<std::string_view, 3> FEATURED = {"Witch", "BiNgo", "GlassBiNgo"};
constexpr std::array<std::string_view, 1> FEATURED_PETS = {"GlassBiNgo"};

template <size_t N>
bool IsFeatured(const std::array<std::string_view, N>& names, const std::string& name) {
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}

// Binds the cells by position; a featured record's cell moves to the front,
// which shifts only cells already visited.
template <size_t N>
void Bind(engine::Transform* content, const ListItemData& list, TypeItem type,
          const std::array<std::string_view, N>& featured) {
    if (!content) return;
    // The shorter of cells and records sets the limit, so a list still being built binds what it
    // has.
    for (size_t i = 0; i < content->ChildCount() && i < list.data.size(); ++i) {
        engine::Transform* child = content->GetChild(i);
        if (auto* cell = child->gameObject()->GetComponent<ItemInShop>()) cell->SetState(list.data[i], type);
        // With cells A B C and the record at index 1 featured, B moves to the front, giving B A C,
        // and index 2 is still C. Several featured records end up in reverse order, the last one
        // found standing first.
        if (IsFeatured(featured, list.data[i]->name)) child->SetSiblingIndex(0);
    }
}

}  // namespace

void ItemShopManager::InitItem() { StartCoroutine(BuildCells()); }

engine::Routine ItemShopManager::BuildCells() {
    GameManager* gm = GameManager::Instance;
    if (!gm) co_return;
    const std::array<std::pair<const ListItemData*, TypeItem>, 3> kinds = {
        {{&gm->listHat, TypeItem::Hat}, {&gm->listSkin, TypeItem::Skin}, {&gm->listPet, TypeItem::Pet}}};
    for (const auto& [list, type] : kinds) {
        engine::Transform* content = type == TypeItem::Hat    ? contentHats.Get()
                                     : type == TypeItem::Skin ? contentSkins.Get()
                                                              : contentPets.Get();
        // The size is read again on each pass, since a frame goes by between passes.
        for (size_t i = 0; i < list->data.size(); ++i) {
            if (ItemInShop* cell = TakeCell(content)) {
                cell->transform()->SetLocalScale(glm::vec3(1.0f));
                cell->SetState(list->data[i], type);
            }
            co_await engine::NextFrame{};
        }
    }
}

// Takes spares from the front of the pool, skipping empty references, and falls back to the
// template once the pool runs out. The result is nullptr without a content or a template, and
// BuildCells then skips that record.
ItemInShop* ItemShopManager::TakeCell(engine::Transform* content) {
    if (!content) return nullptr;
    while (!pools.empty()) {
        engine::GameObject* spare = pools.front().Get();
        pools.erase(pools.begin());
        if (!spare) continue;
        spare->transform()->SetParent(content, false);
        spare->SetActive(true);
        if (auto* cell = spare->GetComponent<ItemInShop>()) return cell;
    }
    return itemTemplate ? itemTemplate(content) : nullptr;
}

void ItemShopManager::Show() {
    // Rebinding comes before the root is shown, so the lists appear with current prices and locks.
    SetState();
    if (root) root->SetActive(true);
    if (AdManager::Instance) AdManager::Instance->ShowBanner();
}

void ItemShopManager::SetState() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    Bind(contentHats.Get(), gm->listHat, TypeItem::Hat, FEATURED);
    Bind(contentSkins.Get(), gm->listSkin, TypeItem::Skin, FEATURED);
    Bind(contentPets.Get(), gm->listPet, TypeItem::Pet, FEATURED_PETS);
    if (previewModel) previewModel->LoadCurrentLayout();
}

// Returns a reference so that Remember and Change can reassign the slot.
engine::Ref<ItemInShop>& ItemShopManager::Equipped(TypeItem type) {
    switch (type) {
        case TypeItem::Hat: return currentHat;
        case TypeItem::Pet: return currentPet;
        case TypeItem::Skin: break;
    }
    return currentSkin;
}

void ItemShopManager::Remember(ItemInShop* cell) {
    if (cell) Equipped(cell->type) = cell;
}

// A null cell loads id 0 on the preview and leaves the equipped slot as it is; the cell whose item
// was removed resets its own buttons in OnClickRemove.
void ItemShopManager::Change(TypeItem type, ItemInShop* cell) {
    int id = 0;
    if (cell) {
        if (ItemInShop* before = Equipped(type).Get(); before && before != cell) before->ShowEquipped(false);
        Equipped(type) = cell;
        id = cell->item ? cell->item->id : 0;
    }
    if (!previewModel) return;
    switch (type) {
        case TypeItem::Hat: previewModel->LoadHat(id); break;
        case TypeItem::Skin: previewModel->LoadSkin(id); break;
        case TypeItem::Pet: previewModel->LoadPet(id); break;
    }
}

// Unlike Change, this leaves the equipped slot alone: only the model on the preview and the framed
// cell change.
void ItemShopManager::Preview(TypeItem type, ItemInShop* cell) {
    if (!cell || !cell->item) return;
    // Trying the same cell on again keeps its frame.
    if (ItemInShop* before = currentPreview.Get(); before && before != cell && before->border)
        before->border->SetActive(false);
    if (previewModel) {
        const int id = cell->item->id;
        switch (type) {
            case TypeItem::Hat: previewModel->LoadHat(id); break;
            case TypeItem::Skin: previewModel->LoadSkin(id); break;
            case TypeItem::Pet: previewModel->LoadPet(id); break;
        }
    }
    currentPreview = cell;
}

}  // namespace game
