#include "content/ui/TutorialHand.h"

#include <limits>

#include "content/textures/DiscTexture.h"
#include "content/ui/DragGesture.h"
#include "content/ui/Icon.h"
#include "content/ui/Layout.h"
#include "content/ui/Palette.h"
#include "content/ui/Panel.h"
#include "content/ui/Shapes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/HintText.h"

namespace content::ui {
namespace {

// A rounded piece of the hand, in canvas units from the fingertip.
void Piece(const char* name, engine::Transform* hand, glm::vec2 centre, glm::vec2 size, float turn) {
    engine::Image* piece = Panel(name, hand, glm::vec2(0.5f), glm::vec2(0.5f), Palette::WHITE);
    Shapes::Lift(*piece);
    piece->rectTransform()->sizeDelta = size;
    piece->rectTransform()->SetAnchoredPosition(centre);
    piece->transform()->SetLocalEulerAngles({0.0f, 0.0f, turn});
}

}  // namespace

engine::GameObject* TutorialHand(engine::Transform* parent) {
    engine::GameObject* group = Group("TutorialHand", parent, true);
    // It lives as long as a hint that never times out: until the first steps.
    group->AddComponent<game::HintText>()->showSeconds = std::numeric_limits<float>::infinity();
    auto* gesture = group->AddComponent<DragGesture>();
    gesture->from = {0.42f, 0.3f};
    gesture->to = {0.62f, 0.42f};

    static const auto rim = DiscTexture::Build(128, 0.1f);
    engine::Image* ring = Icon("PressRing", group->transform(), gesture->from, gesture->from, rim, Palette::STICK_RING);
    ring->rectTransform()->sizeDelta = glm::vec2(150.0f);
    gesture->ring = ring;

    engine::GameObject* hand = engine::GameObject::Create("Hand", group->transform());
    auto* rect = Place(hand, gesture->from, gesture->from);
    hand->transform()->SetLocalEulerAngles({0.0f, 0.0f, 18.0f});
    // Drawn back to front: thumb, palm, then the pointing finger over them.
    Piece("Thumb", hand->transform(), {-58.0f, -150.0f}, {44.0f, 100.0f}, 40.0f);
    Piece("Palm", hand->transform(), {22.0f, -178.0f}, {126.0f, 138.0f}, 0.0f);
    Piece("Finger", hand->transform(), {0.0f, -62.0f}, {48.0f, 132.0f}, 0.0f);
    gesture->hand = rect;
    return group;
}

}  // namespace content::ui
