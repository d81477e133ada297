#include "content/scenes/LoseScenes.h"

#include <array>
#include <cmath>
#include <string>

#include "content/models/CrewFigure.h"
#include "content/models/ModelKit.h"
#include "content/scenes/WinPopupParts.h"
#include "content/ui/Label.h"
#include "content/ui/Layout.h"
#include "content/ui/OverlayCanvas.h"
#include "content/ui/Palette.h"
#include "content/ui/Panel.h"
#include "content/ui/ScreenCamera.h"
#include "content/ui/TextButton.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Sfx.h"
#include "game/crew/CharReport.h"
#include "game/crew/EjectedPlayer.h"
#include "game/crew/FlyEject.h"
#include "game/screens/CounterText.h"
#include "game/screens/EjectScene.h"
#include "game/screens/Retry.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using glm::vec2;
using glm::vec3;
using ui::Label;
using ui::Palette;

// World-space canvases are laid out in hundredths of a unit.
constexpr float WORLD_UNITS = 0.01f;
// The scenes are staged far below the ship, whose persistent pieces (the
// key, a room a jump left active) must not stand in view.
constexpr vec3 STAGE{0.0f, -300.0f, 0.0f};

// The ejection: the figure glides in from off the left edge, tumbling, and
// reaches the middle of the drifting view as its glide ends; then it floats
// away. It keeps high enough to clear the retry controls.
constexpr vec3 EJECT_CAMERA{-game::FlyEject::CAMERA_DRIFT * game::FlyEject::GLIDE_SECONDS, 0.0f, -9.0f};
constexpr vec3 EJECT_START{-6.0f, 2.3f, 0.0f};
constexpr int STARS = 70;
constexpr float RETRY_WIDTH = 540.0f;  // canvas units, as on a portrait phone

void Sun() {
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles({40.0f, -30.0f, 0.0f});
    sun->AddComponent<engine::Light>(engine::LightType::Directional)->intensity = 1.0f;
}

// The title (typed out letter by letter) and the reason over the scene.
Transform* Captions(const std::string& title, const std::string& reason) {
    Transform* root = ui::OverlayCanvas("Canvas", 10)->transform();
    engine::Text* heading = Label("Title", root, "", 90, {0.02f, 0.885f}, {0.98f, 0.955f}, Palette::LOST);
    auto* typing = heading->gameObject()->AddComponent<game::CounterText>();
    typing->content = title;
    typing->txtContent = heading;
    Label("Reason", root, reason, 48, {0.05f, 0.84f}, {0.95f, 0.88f});
    return root;
}

// The plain retry and, from the third loss in a row, the one a video pays
// for, with the controller that chooses between them. Both keep above the
// medium-rectangle ad at the bottom centre.
void RetryControls(Transform* root, game::FlyEject* fly) {
    auto* scene = root->gameObject()->AddComponent<game::EjectScene>();

    GameObject* plain = ui::Group("NormalRetry", root, true);
    engine::Button* button =
        ui::TextButton("ButtonRetry", plain->transform(), "RETRY", {0.25f, 0.39f}, {0.75f, 0.46f}, Palette::GO_GREEN,
                       ButtonIcon::Retry);
    ui::CentreWidth(engine::RectTransform::Of(button->gameObject()), RETRY_WIDTH);
    auto* retry = button->gameObject()->AddComponent<game::Retry>();
    retry->flyE = fly;
    button->onClick.AddListener([retry] { retry->OnClick(); });
    scene->normalRetry = plain;

    GameObject* reward = ui::Group("GroupRetryReward", root, false);
    engine::Image* panel = ui::Card("Box", reward->transform(), {0.06f, 0.48f}, {0.94f, 0.63f}, Palette::PANEL);
    ui::CentreWidth(panel->rectTransform(), WinPopupParts::BOX_WIDTH);
    Transform* box = panel->transform();
    Label("Offer", box, "STUCK? TRY IT IN THE DARK", 52, {0.0f, 0.72f}, {1.0f, 0.94f}, Palette::KEY_GOLD);
    Label("Detail", box, "THE LIGHTS STAY OFF ALL LEVEL", 36, {0.0f, 0.54f}, {1.0f, 0.7f},
          Palette::DIM_TEXT);
    engine::Button* video = ui::TextButton("ButtonRetryReward", box, "RETRY WITH AD", {0.1f, 0.1f},
                                           {0.9f, 0.46f}, Palette::VIDEO_PURPLE);
    video->onClick.AddListener([scene] { scene->OnClickRetryReward(); });
    scene->groupRetryReward = reward;
    scene->rewardButton = video;
}

// A field of faint stars far behind the figure.
void Stars() {
    const auto mesh = engine::MeshBuilder::Sphere(0.07f, 6, 4);
    const auto glow = ModelKit::Glow({0.85f, 0.9f, 1.0f, 1.0f});
    GameObject* field = GameObject::Create("Stars");
    for (int i = 0; i < STARS; ++i) {
        // A fixed scatter, the same in every ejection.
        const float x = std::fmod(13.7f * static_cast<float>(i), 60.0f) - 30.0f;
        const float y = std::fmod(7.3f * static_cast<float>(i) + 3.1f, 36.0f) - 18.0f;
        const float z = 18.0f + std::fmod(5.9f * static_cast<float>(i), 14.0f);
        ModelKit::Part("Star", field->transform(), mesh, glow, STAGE + vec3(x, y, z));
    }
}

void BuildEjectScene() {
    game::Sfx::PlayMusic(game::Theme::Screens);
    engine::Camera* camera = ui::ScreenCamera(Palette::EJECT_SKY);
    camera->transform()->SetPosition(STAGE + EJECT_CAMERA);
    Sun();
    Stars();

    GameObject* tumble = GameObject::Create("FlyEject");
    tumble->transform()->SetPosition(STAGE + EJECT_START);
    auto* body = tumble->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    body->angularDrag = 0.0f;
    tumble->AddComponent<engine::SphereCollider>()->radius = FigureParts::HEIGHT * 0.5f;
    auto* fly = tumble->AddComponent<game::FlyEject>();
    fly->mBody = body;
    fly->camTransform = camera->transform();

    // Hung by its middle, so it turns about its own centre.
    const FigureParts figure = CrewFigure::Build(FigureRole::Display, Palette::KILLER, tumble->transform());
    figure.root->name = "EjectedPlayer";
    figure.root->transform()->SetLocalPosition({0.0f, -FigureParts::HEIGHT * 0.5f, 0.0f});
    auto* ejected = figure.root->AddComponent<game::EjectedPlayer>();
    ejected->color = Palette::KILLER;
    ejected->bodyRender = figure.bodyRender;
    ejected->backPack = figure.backPack;
    ejected->bodyAnim = figure.bodyAnim;
    ejected->hatRoot = figure.hatRoot;

    RetryControls(Captions("YOU WERE EJECTED", "A CREWMATE FOUND A BODY"), fly);
}

// ---- the report scene ----

struct Witness {
    float x;
    glm::vec4 colour;
    int typeScare;
    const char* says;  // nullptr: says nothing
};

// A speech bubble over a figure's head, facing the camera.
Transform* Speech(Transform* figure, float height, const std::string& text) {
    GameObject* holder = GameObject::Create("CanvasHUD", figure);
    holder->transform()->SetLocalPosition({0.0f, height, 0.0f});
    holder->transform()->SetLocalScale(vec3(WORLD_UNITS));
    auto* canvas = holder->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::WorldSpace;
    engine::RectTransform::Of(holder)->sizeDelta = {84.0f, 30.0f};
    ui::Panel("Bubble", holder->transform(), vec2(0.0f), vec2(1.0f), Palette::WHITE);
    Label("Text", holder->transform(), text, 22, vec2(0.0f), vec2(1.0f), Palette::BLACK);
    return holder->transform();
}

// The crew in a row on a stage, the killer among them, seen from a little
// above: high on the screen, between the captions and the retry controls.
constexpr vec3 REPORT_CAMERA{0.0f, 1.48f, -8.5f};
constexpr float REPORT_PITCH = 20.0f;

void BuildReportScene() {
    game::Sfx::PlayMusic(game::Theme::Screens);
    engine::Camera* camera = ui::ScreenCamera(Palette::REPORT_SKY);
    camera->transform()->SetPosition(STAGE + REPORT_CAMERA);
    camera->transform()->SetEulerAngles({REPORT_PITCH, 0.0f, 0.0f});
    Sun();
    ModelKit::Part("Stage", nullptr, engine::MeshBuilder::RoundedBox({6.0f, 0.2f, 2.4f}, 0.08f, 1),
                   ModelKit::Lit(Palette::FLOOR), STAGE + vec3(0.0f, -0.1f, 0.0f));

    static constexpr std::array<Witness, 4> CREW{{{-1.8f, Palette::BLUE, 1, "DONE!"},
                                                  {-0.9f, Palette::GREEN, 0, nullptr},
                                                  {0.9f, Palette::YELLOW, 1, "YAY!"},
                                                  {1.8f, Palette::CYAN, 2, nullptr}}};
    for (const Witness& w : CREW) {
        const FigureParts figure = CrewFigure::Build(FigureRole::Report, Palette::WHITE);
        figure.root->transform()->SetPosition(STAGE + vec3(w.x, 0.0f, 0.0f));
        figure.root->transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
        auto* report = figure.root->AddComponent<game::CharReport>();
        report->color = w.colour;
        report->bodyRender = figure.bodyRender;
        report->backPack = figure.backPack;
        report->bodyAnim = figure.bodyAnim;
        report->typeScare = w.typeScare;
        if (w.says) report->canvasHUD = Speech(figure.root->transform(), FigureParts::HEIGHT + 0.25f, w.says);
    }
    // The killer in the middle, caught out: it keeps the look it was built with.
    const FigureParts killer = CrewFigure::Build(FigureRole::Report, Palette::KILLER);
    killer.root->name = "Killer";
    killer.root->transform()->SetPosition(STAGE);
    killer.root->transform()->SetEulerAngles({0.0f, 200.0f, 0.0f});
    auto* main = killer.root->AddComponent<game::CharReport>();
    main->isMain = true;
    main->bodyRender = killer.bodyRender;
    main->backPack = killer.backPack;
    main->bodyAnim = killer.bodyAnim;

    RetryControls(Captions("TOO LATE", "THE CREW FINISHED ITS TASKS"), nullptr);
}

}  // namespace

void LoseScenes::Register(engine::World& world) {
    world.RegisterScene("EjectScene", BuildEjectScene);
    world.RegisterScene("ReportScene", BuildReportScene);
}

}  // namespace content
