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

struct HandPiece {
    const char* name;
    glm::vec2 centre;  // canvas units from the fingertip
    glm::vec2 size;
    float turn;
};
// Drawn back to front: thumb, palm, then the pointing finger over them.
constexpr HandPiece PIECES[] = {{"Thumb", {-58.0f, -150.0f}, {44.0f, 100.0f}, 40.0f},
                                {"Palm", {22.0f, -178.0f}, {126.0f, 138.0f}, 0.0f},
                                {"Finger", {0.0f, -62.0f}, {48.0f, 132.0f}, 0.0f}};
constexpr float RIM = 7.0f;  // the dark edge that keeps a white hand seen on a pale floor

engine::Image* Piece(const HandPiece& piece, engine::Transform* hand, float grow, const glm::vec4& colour) {
    engine::Image* image = Panel(piece.name, hand, glm::vec2(0.5f), glm::vec2(0.5f), colour);
    Shapes::Round(*image);
    image->rectTransform()->sizeDelta = piece.size + glm::vec2(2.0f * grow);
    image->rectTransform()->SetAnchoredPosition(piece.centre);
    image->transform()->SetLocalEulerAngles({0.0f, 0.0f, piece.turn});
    return image;
}

}  // namespace

engine::GameObject* TutorialHand(engine::Transform* parent) {
    engine::GameObject* group = Group("TutorialHand", parent, true);
    // It lives as long as a hint that never times out: until the first steps.
    group->AddComponent<game::HintText>()->showSeconds = std::numeric_limits<float>::infinity();
    auto* gesture = group->AddComponent<DragGesture>();
    gesture->from = {0.4f, 0.38f};
    gesture->to = {0.62f, 0.5f};

    static const auto rim = DiscTexture::Build(128, 0.1f);
    engine::Image* ring = Icon("PressRing", group->transform(), gesture->from, gesture->from, rim, Palette::MARK_EDGE);
    ring->rectTransform()->sizeDelta = glm::vec2(150.0f);
    gesture->ring = ring;

    engine::GameObject* hand = engine::GameObject::Create("Hand", group->transform());
    auto* rect = Place(hand, gesture->from, gesture->from);
    hand->transform()->SetLocalEulerAngles({0.0f, 0.0f, 18.0f});
    // Every edge first, so the pieces' outlines meet without seams inside the hand.
    for (const HandPiece& piece : PIECES) Shapes::Lift(*Piece(piece, hand->transform(), RIM, Palette::BLACK));
    for (const HandPiece& piece : PIECES) Piece(piece, hand->transform(), 0.0f, Palette::WHITE);
    gesture->hand = rect;
    return group;
}

}  // namespace content::ui
