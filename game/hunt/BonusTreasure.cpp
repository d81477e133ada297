/*
 * Runs the treasure popup from placement to payout. Update asks the GameManager once for a
 * treasure; Show later fills the popup from the manager's typeTreasure, remembers the vent and
 * stops time through the global timeScale. OnClickClaim only requests the reward ad, while
 * OnTakeTreasure pays out and closes the popup. isOpen records that this popup is holding time, so
 * OnDestroy knows when to release it.
 */
#include "game/hunt/BonusTreasure.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/FindInstance.h"
#include "game/core/GameManager.h"
#include "game/core/IAdService.h"
#include "game/core/RequiredRefs.h"
#include "game/hunt/CameraControl.h"
#include "game/hunt/Player.h"
#include "game/hunt/Vent.h"

namespace game {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

std::string Money(int32_t amount) { return std::to_string(amount) + " Money"; }

// Whole seconds, as the lines read.
std::string Seconds(float seconds) { return std::to_string(std::lround(seconds)); }

bool IsMoney(TypeTreasure type) {
    return type == TypeTreasure::TinyMoney || type == TypeTreasure::SmallMoney || type == TypeTreasure::MediumMoney ||
           type == TypeTreasure::BigMoney;
}

}  // namespace

// Skin yields a line too, so Show still switches the icons for it. None yields nullopt, and Show
// then leaves both icons and text as they were.
std::optional<std::string> BonusTreasure::ContentOf(TypeTreasure type) {
    switch (type) {
        case TypeTreasure::TinyMoney: return Money(Constant::TINY_MONEY_IN_TREASURE);
        case TypeTreasure::SmallMoney: return Money(Constant::SMALL_MONEY_IN_TREASURE);
        case TypeTreasure::MediumMoney: return Money(Constant::MEDIUM_MONEY_IN_TREASURE);
        case TypeTreasure::BigMoney: return Money(Constant::BIG_MONEY_IN_TREASURE);
        case TypeTreasure::Skin: return "";
        // The lines name the durations the effects really last.
        case TypeTreasure::Speed: return "Slow time in " + Seconds(Constant::TIME_OFF_SLOW) + " seconds";
        case TypeTreasure::Electric: return "Turn off the light in " + Seconds(Constant::TIME_OFF_ELECTRIC) + "S";
        case TypeTreasure::None: break;
    }
    return std::nullopt;
}

// Show and Hide use these two without a null test; the icons are tested before use, so they may be
// left unset.
void BonusTreasure::ListRequired(RequiredRefs& refs) const {
    refs.Require(root, "root");
    refs.Require(content, "content");
}

void BonusTreasure::Start() { RequiredRefs::Check(*this); }

void BonusTreasure::Update() {
    // The level's treasure is placed once, as play starts, and only where the
    // player can reach a vent.
    GameManager* gm = GameManager::Instance;
    if (isPlaced || !gm || gm->gameState != GameState::Running) return;
    // Set before the vent check, so a level without a usable vent is asked about only once.
    isPlaced = true;
    if (Vent::UsableInLevel()) gm->RandomBonusTreasure();
}

void BonusTreasure::OnDestroy() {
    // A scene change while the popup holds time still leaves time running.
    if (isOpen) engine::Time::timeScale = 1.0f;
    ReleaseInstance();
}

void BonusTreasure::Show(Vent* vent) {
    ventHasTreasure = vent;
    root->SetActive(true);
    const TypeTreasure type = GameManager::Instance->typeTreasure;
    if (const auto line = ContentOf(type)) {
        SetActive(iconMoney, IsMoney(type));
        SetActive(iconSpeed, type == TypeTreasure::Speed);
        SetActive(iconElec, type == TypeTreasure::Electric);
        if (iconSkin) {
            iconSkin->gameObject()->SetActive(type == TypeTreasure::Skin);
            // The sprite comes from itemInTreasure, so the item has to be set before Show runs for
            // a skin.
            if (type == TypeTreasure::Skin)
                iconSkin->sprite = GameManager::Instance->GetSprite(itemInTreasure);
        }
        content->text = *line;
    }
    isOpen = true;
    engine::Time::timeScale = 0.0f;
}

void BonusTreasure::OnClickClaim() {
    if (isClicked) return;
    // Set before the ad is requested, so repeated taps do not ask for another.
    isClicked = true;
    if (auto* ads = FindInstance<IAdService>()) ads->ShowRewardAd(TypeReward::Treasure);
}

void BonusTreasure::OnTakeTreasure() {
    GameManager* gm = GameManager::Instance;
    // The vent may be gone by the time the reward arrives; the manager's payout below goes ahead
    // either way.
    if (Vent* vent = ventHasTreasure.Get()) {
        vent->TakeTreasure();
        // Only the player hiding in that vent climbs out of it: a payout that
        // finds it elsewhere must not drop it into one.
        auto* player = dynamic_cast<Player*>(gm->mPlayer.Get());
        if (player && player->inVent && player->currentVent == vent) player->JumpVent(vent);
    }
    gm->OnTakeTreasure();
    ventHasTreasure = nullptr;
    if (IsMoney(gm->typeTreasure) && CameraControl::Instance) CameraControl::Instance->ShowFireWorkMoney();
    Hide();
}

// Declining takes nothing from the vent and keeps ventHasTreasure; only a payout clears it.
void BonusTreasure::OnNoThank() { Hide(); }

void BonusTreasure::Hide() {
    root->SetActive(false);
    isOpen = false;
    engine::Time::timeScale = 1.0f;
}

}  // namespace game
