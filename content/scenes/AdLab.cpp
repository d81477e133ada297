/*
 * Registers a scene for trying out the ad calls by hand. Build makes a camera and a canvas, puts
 * an AdLabScreen on the canvas, then adds rows of buttons and the text blocks that the screen
 * object is given to write to. A press looks up the ad manager at that moment and passes it to the
 * button's action together with the screen. Actions for rewarded videos first go through a wrapper
 * that tells the screen whether a reward was available.
 */
#include "content/scenes/AdLab.h"

#include <functional>
#include <string>
#include <vector>

#include "content/scenes/AdLabScreen.h"
#include "content/ui/Label.h"
#include "content/ui/OverlayCanvas.h"
#include "content/ui/TextButton.h"
#include "content/ui/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/core/GameManager.h"

namespace content {
namespace {

using glm::vec2;
using glm::vec4;


struct LabButton {
    const char* caption;
    std::function<void(game::AdManager&, AdLabScreen&)> press;
};

// One row of equal buttons between two heights of the screen.
void Row(engine::Transform* root, AdLabScreen* lab, float bottom, float top, const vec4& colour,
         const std::vector<LabButton>& buttons) {
    // Shares the 0.92 between the side margins equally: three buttons get about 0.307 each and
    // start at 0.04, 0.347 and 0.653. The 0.008 taken off both sides below leaves a gap of 0.016
    // between neighbours.
    const float width = 0.92f / static_cast<float>(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        const float left = 0.04f + width * static_cast<float>(i);
        engine::Button* button = ui::TextButton(std::string("Button") + buttons[i].caption, root,
                                                     buttons[i].caption, {left + 0.008f, bottom},
                                                     {left + width - 0.008f, top}, colour);
        button->GetComponentInChildren<engine::Text>()->fontSize = 34;
        // Copies the action, because the list of buttons is a temporary that is gone once Row
        // returns. The manager is looked up on each press and not captured, so without one a press
        // does nothing.
        button->onClick.AddListener([press = buttons[i].press, lab] {
            if (game::AdManager* ads = game::AdManager::Instance) press(*ads, *lab);
        });
    }
}

// Starts empty and spans the full width between the margins. The upper left alignment keeps the
// first line in place as the text grows.
engine::Text* Block(const std::string& name, engine::Transform* root, int fontSize, float bottom, float top,
                    const vec4& colour) {
    engine::Text* text = ui::Label(name, root, "", fontSize, {0.04f, bottom}, {0.96f, top}, colour);
    text->alignment = engine::TextAnchor::UpperLeft;
    return text;
}

void Build() {
    // The ship's rooms live on across scenes; the lab shows none of them.
    if (game::GameManager* gm = game::GameManager::Instance) gm->HideRoom();
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0.07f, 0.09f, 0.17f, 1.0f};

    engine::Canvas* canvas = ui::OverlayCanvas("AdLab", 10);
    engine::Transform* root = canvas->transform();
    // Must come before the rows, whose buttons capture this pointer. Its text fields are assigned
    // only further down, so code that runs while the component is being added cannot count on
    // them.
    auto* lab = canvas->gameObject()->AddComponent<AdLabScreen>();
    ui::Label("Title", root, "AD LAB", 60, {0.04f, 0.95f}, {0.96f, 0.995f}, ui::Palette::KEY_GOLD);
    // Heights are fractions of the screen, measured from the bottom. The bands from here to the
    // events block are set by hand to meet or leave small gaps, so making one taller means moving
    // its neighbours.
    lab->state = Block("State", root, 28, 0.79f, 0.95f, vec4(1.0f));

    using game::AdManager;
    Row(root, lab, 0.735f, 0.78f, ui::Palette::BROOM_BLUE,
        {{"INTERSTITIAL",
          [](AdManager& ads, AdLabScreen& screen) {
              // Noted before the request, so that if the callback runs inside the call, its own
              // note still comes second.
              screen.Note("INTERSTITIAL: NONE DISPLAYED");
              // The callback may run later than this press, so it holds a Ref and tests it before
              // writing to the screen.
              ads.ShowInterstitial([lab = engine::Ref<AdLabScreen>(&screen)] {
                  if (lab) lab->Note("INTERSTITIAL: NONE DISPLAYED, THE WAY ON RAN AT ONCE");
              });
          }},
         {"BANNER",
          [](AdManager& ads, AdLabScreen& screen) {
              ads.ShowBanner();
              screen.Note("BANNER: ASKED TO SHOW, NEVER DISPLAYED");
          }},
         {"HIDE BANNER", [](AdManager& ads, AdLabScreen&) { ads.HideBanner(); }}});
    Row(root, lab, 0.685f, 0.73f, ui::Palette::BROOM_BLUE,
        {{"SHOW MREC", [](AdManager& ads, AdLabScreen&) { ads.ShowMREC(); }},
         {"HIDE MREC", [](AdManager& ads, AdLabScreen&) { ads.HideMREC(); }}});

    ui::Label("Rewarded", root, "REWARDED VIDEOS", 34, {0.04f, 0.65f}, {0.96f, 0.68f}, ui::Palette::DIM_TEXT);
    using game::TypeReward;
    // Wraps an action so that HasReward is read before the request, which might change the answer.
    const auto reward = [](const char* caption, std::function<void(AdManager&, AdLabScreen&)> ask) {
        return LabButton{caption, [ask = std::move(ask)](AdManager& ads, AdLabScreen& screen) {
                             screen.Asking(ads.HasReward());
                             ask(ads, screen);
                         }};
    };
    // For rewards that need only a type. Capturing the wrapper by reference works because it is
    // called at once, while Build is still running; the button keeps its own copy of the action.
    const auto plain = [&reward](const char* caption, TypeReward type) {
        return reward(caption, [type](AdManager& ads, AdLabScreen&) { ads.ShowRewardAd(type); });
    };
    // The item and weapon requests also pass the screen, and the weapon one a weapon type, so they
    // use the wrapper directly.
    Row(root, lab, 0.6f, 0.645f, ui::Palette::GO_GREEN,
        {plain("MONEY", TypeReward::Money),
         reward("ITEM", [](AdManager& ads, AdLabScreen& screen) { ads.ShowRewardAd(TypeReward::Item, &screen); }),
         plain("ITEM BONUS", TypeReward::ItemBonus),
         reward("WEAPON",
                [](AdManager& ads, AdLabScreen& screen) {
                    ads.ShowRewardAd(TypeReward::Weapon, game::TypeWeapon::Gun, &screen);
                })});
    Row(root, lab, 0.55f, 0.595f, ui::Palette::GO_GREEN,
        {plain("TREASURE", TypeReward::Treasure), plain("KEYS", TypeReward::TreasureKey),
         plain("RETRY", TypeReward::Retry)});

    lab->outcome = Block("Outcome", root, 30, 0.505f, 0.54f, ui::Palette::KEY_GOLD);
    lab->paid = Block("Paid", root, 30, 0.47f, 0.505f, ui::Palette::KEY_GOLD);
    ui::Label("EventsCaption", root, "LAST EVENTS", 30, {0.04f, 0.44f}, {0.96f, 0.47f}, ui::Palette::DIM_TEXT);
    lab->events = Block("Events", root, 22, 0.285f, 0.44f, ui::Palette::DIM_TEXT);
}

}  // namespace

// Hands over Build as a function and does not call it here, so registering creates no objects of
// the scene.
void AdLab::Register(engine::World& world) { world.RegisterScene(SCENE, Build); }

}  // namespace content
