/*
 * Builds a small stage with a turning figure and a camera, and shows the camera's picture inside a
 * screen's canvas. The stage hangs under the screen root and the picture under the canvas;
 * SetCamera joins the two. The figure's parts are handed to a PreviewModel, which is returned so
 * that the screen can work with it.
 */
#include "content/scenes/PreviewStage.h"

#include "content/models/CrewFigure.h"
#include "content/ui/Layout.h"
#include "content/ui/Palette.h"
#include "content/ui/Panel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/Image.h"
#include "game/screens/PreviewModel.h"

namespace content {
namespace {

constexpr float TURN_SPEED = 40.0f;  // degrees a second

// Turns the stage so the figure shows every side.
class Turntable : public engine::Component {
public:
    // Unscaled time keeps the figure turning when the game's time is slowed or stopped. At 40
    // degrees a second a full turn takes nine seconds.
    void Update() override { transform()->Rotate({0.0f, TURN_SPEED * engine::Time::unscaledDeltaTime, 0.0f}); }
};

}  // namespace

game::PreviewModel* PreviewStage::Build(engine::Transform* screenRoot, engine::Transform* canvas, glm::vec2 lo,
                                        glm::vec2 hi, float height) {
    // The backdrop, and the stage's image, catch presses too, so nothing under the screen takes them.
    ui::Panel("Backdrop", canvas, glm::vec2(0.0f), glm::vec2(1.0f), ui::Palette::LOADING_SKY)->raycastTarget = true;
    engine::GameObject* view = engine::GameObject::Create("Stage", canvas);
    ui::Place(view, lo, hi);
    auto* image = view->AddComponent<engine::CameraImage>();

    engine::GameObject* stage = engine::GameObject::Create("PreviewStage", screenRoot);
    // The height lifts figure and camera together, since both are children of the stage.
    stage->transform()->SetLocalPosition({0.0f, height, 0.0f});
    engine::GameObject* turn = engine::GameObject::Create("Turntable", stage->transform());
    turn->AddComponent<Turntable>();

    FigureParts parts = CrewFigure::Build(FigureRole::Preview, ui::Palette::KILLER, turn->transform());
    // The hand shows only while a weapon is demonstrated.
    if (parts.hand) parts.hand->SetActive(false);
    auto* preview = parts.root->AddComponent<game::PreviewModel>();
    preview->bodyRender = parts.bodyRender;
    preview->hatRoot = parts.hatRoot;
    preview->petRoot = parts.petRoot;
    // The pet's root doubles as its position marker: both fields name the same object.
    preview->posPet = parts.petRoot;
    preview->weaponRoot = parts.weaponRoot;
    preview->mAnim = parts.bodyAnim;
    preview->handAnim = parts.handAnim;

    // A child of the stage, not of the turntable; under the turntable it would circle with the
    // figure and show one side for good.
    engine::GameObject* eye = engine::GameObject::Create("PreviewCamera", stage->transform());
    eye->transform()->SetLocalPosition({0.0f, 1.1f, -4.4f});
    // Tilted 10 degrees down from 1.1 up and 4.4 back, the view's centre meets the turning axis
    // about 0.3 above the stage.
    eye->transform()->SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    image->SetCamera(*camera);
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = ui::Palette::PANEL;
    camera->fieldOfView = 30.0f;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 20.0f;
    return preview;
}

}  // namespace content
