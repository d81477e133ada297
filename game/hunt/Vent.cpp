/*
 * Runs the vent's side of a trip: dropping in, choosing a way on and climbing out. A tap on the
 * vent button calls the player's JumpVent; HideInVent records who is inside, and ShowWaysOn arms
 * the arrows and the crew button. While player is set, Update keeps the crew button current and
 * reads the stick. A chosen neighbour goes to the player's MoveOtherVent, and clearing player then
 * stops that polling. Enabled vents sit in GameManager's listVents, which CrewElsewhere searches.
 */
#include "game/hunt/Vent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/core/RequiredRefs.h"
#include "game/hunt/Billboard.h"
#include "game/hunt/BonusTreasure.h"
#include "game/hunt/ButtonVent.h"
#include "game/hunt/ButtonVentTrip.h"
#include "game/hunt/Flourish.h"
#include "game/hunt/LevelManager.h"
#include "game/hunt/Player.h"
#include "game/hunt/Room.h"

namespace game {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void Play(const engine::Ref<engine::AudioSource>& sound) {
    if (sound) sound->Play();
}

}  // namespace

bool Vent::UsableInLevel() {
    return LevelManager::Instance && LevelManager::Instance->listRoom.size() > 1;
}

void Vent::ListRequired(RequiredRefs& refs) const {
    refs.Require(uiVentGroup, "uiVentGroup");
    refs.Require(buttonVent, "buttonVent");
}

void Vent::Start() { RequiredRefs::Check(*this); }

void Vent::OnEnable() {
    if (GameManager::Instance) GameManager::Instance->listVents.push_back(this);
    // A vent wakes with the level that uses its room: treasure left from an
    // earlier level is gone.
    hasTreasure = false;
    HideBonus();
    // Applied once per enable, so listRoom must be filled before the vent is enabled. With one
    // room, 1 > 1 fails and the hatch, its inside and its volume are switched off.
    const bool usable = UsableInLevel();
    SetActive(objectRender, usable);
    SetActive(planeInside, usable);
    if (mVolume) mVolume->SetEnabled(usable);
}

void Vent::OnDisable() { Unlist(); }

void Vent::OnDestroy() { Unlist(); }

// Runs on disable and again on destroy, when the second pass finds nothing of this vent left.
// Links whose vent is gone are dropped on the way.
void Vent::Unlist() {
    if (!GameManager::Instance) return;
    std::erase_if(GameManager::Instance->listVents, [this](const Link<IVent>& vent) { return !vent || vent == this; });
}

int Vent::CrewmatesInRoom() const { return mRoom ? mRoom->numCremates : 0; }

void Vent::Update() {
    if (uiVentGroup) FaceMainCamera(uiVentGroup->transform());
    if (!player) return;
    // Rechecked every frame, as crewmates change rooms while the player waits inside.
    if (buttonToCrew) buttonToCrew->gameObject()->SetActive(CrewElsewhere());
    FollowStick();
}

// ---- the button ----

void Vent::ShowVentButton(Player* _player) {
    uiVentGroup->SetActive(true);
    // Both of the player's colliders report the contact: one pair of
    // handlers, or a tap would drop in and climb straight out.
    if (buttonVent->OnClick) return;
    const engine::Ref<Player> jumper = _player;
    buttonVent->OnClick += [this, jumper] {
        if (jumper) jumper->JumpVent(this);
    };
    buttonVent->OnClick += [this] { OpenVent(); };
}

void Vent::HideVentButton() {
    if (uiVentGroup) uiVentGroup->SetActive(false);
    // Clearing the handlers lets the next ShowVentButton attach a fresh pair for its player.
    if (buttonVent) buttonVent->OnClick = nullptr;
    ShowWaysOn(false);
}

void Vent::OpenVent() {
    if (mAnim) mAnim->SetTrigger(Constant::ANIM_OPEN_DOOR);
}

// ---- the player inside ----

void Vent::HideInVent(Player* _player) {
    Play(ventSound);
    if (puff) puff->Play();
    player = _player;
    // player must be set first: ShowWaysOn copies it into the crew button's handler.
    ShowWaysOn(true);
    // The claim is one per level: once used, the vent no longer asks.
    if (hasTreasure && BonusTreasure::Instance && !BonusTreasure::Instance->isClicked)
        BonusTreasure::Instance->Show(this);
}

void Vent::ExitVent() {
    Play(ventSound);
    if (puff) puff->Play();
    ShowWaysOn(false);
}

void Vent::ShowWaysOn(bool shown) {
    if (!shown) player = nullptr;
    stickCentred = false;
    for (size_t i = 0; i < arrows.size(); ++i) {
        if (!arrows[i]) continue;
        arrows[i]->SetActive(shown);
        if (auto* arrow = arrows[i]->GetComponent<ButtonVentTrip>())
            arrow->OnClick = shown ? Action([this, i] { OnClickChangeVent(static_cast<int>(i)); }) : nullptr;
    }
    if (buttonToCrew) {
        const engine::Ref<Player> traveller = player;
        buttonToCrew->OnClick = shown ? Action([traveller] {
            if (traveller) traveller->MoveToOtherVent();
        })
                                      : nullptr;
        buttonToCrew->gameObject()->SetActive(shown && CrewElsewhere());
    }
    if (txtButton) txtButton->text = std::string(shown ? TEXT_CLIMB_OUT : TEXT_DROP_IN);
}

void Vent::FollowStick() {
    // Not while the game waits or a popup holds time still.
    if (GameManager::Instance->gameState != GameState::Running || engine::Time::timeScale == 0.0f) return;
    if (!player->joystick) return;
    const glm::vec2 push = player->joystick->Direction();
    // A stick held at 0.8 on dropping in does nothing; let back to 0.3 it arms, and the next push
    // of 0.5 or more can follow a neighbour.
    if (glm::length(push) < STICK_PUSH) {
        stickCentred = true;
        return;
    }
    if (!stickCentred) return;
    // The stick's x and y become world x and z, the floor plane.
    const int index = NeighbourToward({push.x, 0.0f, push.y});
    if (index >= 0) OnClickChangeVent(index);
}

int Vent::NeighbourToward(const glm::vec3& direction) const {
    const glm::vec3 from = transform()->Position();
    int best = -1;
    // Cosine grows as the angle shrinks, so the bar starts at cos 45°, about 0.71, and rises with
    // each better match. Neighbours 60, 30 and 10 degrees off give 0.5, 0.87 and 0.98: the first
    // is refused, the second taken, and the third replaces it.
    float bestCos = std::cos(glm::radians(ARROW_CONE));
    for (size_t i = 0; i < ventNeighbour.size(); ++i) {
        const Vent* neighbour = ventNeighbour[i].Get();
        if (!neighbour) continue;
        glm::vec3 to = neighbour->transform()->Position() - from;
        to.y = 0.0f;
        // A neighbour straight above or below has no floor direction, and normalizing a zero
        // vector would give NaN.
        if (glm::length(to) == 0.0f) continue;
        const float c = glm::dot(glm::normalize(to), glm::normalize(direction));
        if (c >= bestCos) {
            best = static_cast<int>(i);
            bestCos = c;
        }
    }
    return best;
}

bool Vent::CrewElsewhere() const {
    for (const auto& link : GameManager::Instance->listVents) {
        const IVent* vent = link.Get();
        // One crewmate is enough. Only this vent is skipped, so a second vent in the same room
        // counts too.
        if (vent && vent != this && vent->CrewmatesInRoom() >= 1) return true;
    }
    return false;
}

void Vent::OnClickChangeVent(int _index) { OnClickChangeVent(ventNeighbour[static_cast<size_t>(_index)].Get()); }

void Vent::OnClickChangeVent(Vent* _vent) {
    Player* traveller = player.Get();
    traveller->MoveOtherVent(_vent);
    Play(_vent->ventSound);
    player = nullptr;
}

// ---- treasure ----

void Vent::ShowBonus() { SetActive(effectHasBonus, true); }

void Vent::HideBonus() { SetActive(effectHasBonus, false); }

void Vent::TakeTreasure() {
    HideBonus();
    hasTreasure = false;
}

}  // namespace game
