#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Enums.h"
#include "game/core/IRequiredRefs.h"
#include "game/core/ITreasurePopup.h"
#include "game/core/ITreasureReward.h"
#include "game/core/Singleton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Vent;

// The vent treasure popup. Once play starts in a level whose vents can be
// used, it has the level's treasure drawn and placed in a vent; dropping
// into that vent opens it, holding game time still, with two ways out:
// claim the treasure with a rewarded video, or decline and keep looking.
class BonusTreasure : public Singleton<BonusTreasure>,
                      public ITreasurePopup,
                      public ITreasureReward,
                      public IRequiredRefs {
public:
    engine::Ref<engine::Image> iconSkin;
    engine::Ref<engine::GameObject> iconMoney;
    engine::Ref<engine::GameObject> iconSpeed;
    engine::Ref<engine::GameObject> iconElec;
    std::shared_ptr<ItemData> itemInTreasure;
    engine::Ref<engine::GameObject> root;
    engine::Ref<Vent> ventHasTreasure;
    engine::Ref<engine::Text> content;
    bool isClicked = false;

    // The line Show puts under a treasure of the drawn kind, or none when
    // the kind leaves the line as it was.
    static std::optional<std::string> ContentOf(TypeTreasure type);

    void Show(Vent* vent);
    void OnClickClaim();
    void OnTakeTreasure() override;
    void OnNoThank();
    void Hide();

    // ITreasurePopup
    std::shared_ptr<ItemData> GetItemInTreasure() const override { return itemInTreasure; }
    void SetItemInTreasure(std::shared_ptr<ItemData> item) override { itemInTreasure = std::move(item); }

    // The popup's group and its line.
    void ListRequired(RequiredRefs& refs) const override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool isPlaced = false;
    bool isOpen = false;
};

}  // namespace game
