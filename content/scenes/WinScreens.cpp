/*
 * Builds three popups under one root, all hidden at first: the victory box, the bonus item offer
 * and the rating request. The first two store their widgets in the UIManager, and their buttons
 * hold a reference to it, so it has to outlive them. They work as a pair, since declining the
 * offer brings the victory popup back. The rating request takes no UIManager and runs on a
 * RatingPopup component of its own.
 */
#include "content/scenes/WinScreens.h"

#include <string>

#include "content/scenes/WinPopupParts.h"
#include "content/scenes/TitleStamp.h"
#include "content/textures/StarTexture.h"
#include "content/ui/Bar.h"
#include "content/ui/Celebration.h"
#include "content/ui/ChangeBump.h"
#include "content/ui/Diamond.h"
#include "content/ui/FlyingDiamonds.h"
#include "content/ui/Icon.h"
#include "content/ui/Label.h"
#include "content/ui/Layout.h"
#include "content/ui/Palette.h"
#include "content/ui/Panel.h"
#include "content/ui/RevealLater.h"
#include "content/ui/TextButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/EffectDiamond.h"
#include "game/screens/LblLevel.h"
#include "game/screens/RatingPopup.h"
#include "game/screens/UIManager.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using glm::vec2;
using ui::Label;
using ui::Palette;
using ui::Panel;

// Where the money counter's gem sits in the win popup's box: the diamonds'
// destination. They start about where the claim button is.
constexpr vec2 MONEY_GEM{0.3f, 0.69f};
constexpr float DIAMOND_START_Y = -640.0f;

using Parts = WinPopupParts;

void BuildWinPopup(game::UIManager& ui, Transform* root) {
    // The popups are modal: nothing under them takes the pointer, and a
    // running level stands still while one is open.
    GameObject* win = ui::Group("WinPopup", root, false);
    auto* modal = win->AddComponent<engine::Modal>();
    ui.winPopup = win;
    Panel("Shade", win->transform(), vec2(0.0f), vec2(1.0f), Palette::SHADE);
    Transform* box = Parts::Box("Box", win->transform(), WinScreens::CLEAR_OF_AD, 0.95f);

    engine::Text* level = Label("LblLevel", box, "LEVEL", 52, {0.0f, 0.9f}, {1.0f, 0.97f}, Palette::DIM_TEXT);
    // The component sits on the label's own object and is given that same label to work on.
    level->gameObject()->AddComponent<game::LblLevel>()->lblLevel = level;
    ui::Rays(box, {0.5f, 0.83f}, 900.0f);
    Label("Title", box, "VICTORY!", 110, {0.0f, 0.77f}, {1.0f, 0.89f}, Palette::KEY_GOLD)
        ->gameObject()->AddComponent<TitleStamp>();

    Panel("MoneyBack", box, {0.15f, 0.64f}, {0.85f, 0.74f}, Palette::SHADE);
    ui::Diamond("MoneyGem", box, MONEY_GEM, 90.0f);
    ui.curentMoney = Label("CurentMoney", box, "0", 80, {0.36f, 0.64f}, {0.8f, 0.74f});
    ui.curentMoney->gameObject()->AddComponent<content::ui::ChangeBump>();
    // The plain amount; the popup shows the claim button's instead.
    GameObject* plain = ui::Group("MoneyReward", box, true);
    ui.moneyReward = Label("Amount", plain->transform(), "+0", 56, {0.3f, 0.58f}, {0.7f, 0.64f}, Palette::KEY_GOLD);

    Label("BonusCaption", box, "BONUS ITEM", 40, {0.0f, 0.5f}, {1.0f, 0.56f}, Palette::DIM_TEXT);
    Transform* frame = Panel("BonusFrame", box, {0.1f, 0.31f}, {0.3f, 0.49f}, Palette::SHADE)->transform();
    engine::Image* fill = Panel("BonusProcess", frame, vec2(0.0f), vec2(1.0f), Palette::KEY_GOLD);
    // The gold rises from the frame's bottom edge as fillAmount goes from 0 to 1: at 0.25 the
    // lowest quarter is filled. BonusMain lies over it with an inset of 12 percent, which leaves a
    // rim where the fill stays in view.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Vertical;
    fill->fillOrigin = engine::Image::Bottom;
    fill->fillAmount = 0.0f;
    ui.bonusProcess = fill;
    ui.bonusMain = Panel("BonusMain", frame, vec2(0.12f), vec2(0.88f), glm::vec4(1.0f));
    ui.slideBonus = ui::Bar("SlideBonus", box, {0.36f, 0.35f}, {0.9f, 0.4f}, Palette::KEY_GOLD);
    ui.percentText = Label("PercentText", box, "0%", 48, {0.36f, 0.41f}, {0.9f, 0.47f});

    const Parts::AmountButton video = Parts::WithAmount("ButtonVideoReward", box, "WATCH AD", {0.1f, 0.17f}, {0.9f, 0.27f},
                                          Palette::VIDEO_PURPLE);
    ui.rewardButton = video.button;
    ui.moneyWatchReward = video.amount;
    video.button->onClick.AddListener([&ui] { ui.OnClickVideoReward(); });
    video.button->gameObject()->SetActive(false);

    const Parts::AmountButton claim = Parts::WithAmount("ButtonRewardClaim", box, "CLAIM", {0.1f, 0.04f}, {0.9f, 0.15f},
                                          Palette::GO_GREEN);
    ui.buttonRewardClaim = claim.button;
    ui.moneyRewardClaim = claim.amount;
    claim.button->onClick.AddListener([&ui] { ui.OnClickNextLevel(); });
    // The claim button is there from the start, while the video button begins hidden, so the
    // selection starts here. No cancel button is named, unlike in the other two popups.
    modal->firstSelected = claim.button;

    // Uses the same point as the counter's gem, in the same box, so a change to MONEY_GEM moves
    // the gem and the diamonds' goal together.
    ui.effectDiamon = ui::FlyingDiamonds(box, MONEY_GEM, DIAMOND_START_Y, Parts::DIAMOND_SCATTER_X);
    ui.conffeti = ui::Confetti("Conffeti", win->transform());
}

void BuildGachaPanel(game::UIManager& ui, Transform* root) {
    GameObject* gacha = ui::Group("GachaPanel", root, false);
    auto* modal = gacha->AddComponent<engine::Modal>();
    ui.gachaPanel = gacha;
    Panel("Shade", gacha->transform(), vec2(0.0f), vec2(1.0f), Palette::SHADE);
    Transform* box = Parts::Box("Box", gacha->transform(), WinScreens::CLEAR_OF_AD, 0.9f);
    Label("Title", box, "BONUS ITEM!", 96, {0.0f, 0.84f}, {1.0f, 0.96f}, Palette::KEY_GOLD);
    ui::Rays(box, {0.5f, 0.58f}, 1000.0f);
    engine::Image* icon = Panel("IconGacha", box, {0.5f, 0.58f}, {0.5f, 0.58f}, glm::vec4(1.0f));
    // Both anchors are the point the rays are centred on, so the size comes from sizeDelta alone.
    icon->rectTransform()->sizeDelta = vec2(380.0f);
    ui.iconGacha = icon;
    Label("Offer", box, "WATCH A VIDEO TO GET IT", 40, {0.0f, 0.29f}, {1.0f, 0.35f});

    engine::Button* claim =
        ui::TextButton("ButtonClaimGacha", box, "GET IT", {0.15f, 0.16f}, {0.85f, 0.27f}, Palette::VIDEO_PURPLE);
    ui.claimGacha = claim;
    // Claims first and closes the panel second. Unlike the decline handler it doesn't reopen the
    // win popup, so whatever follows a claim has to come from OnClickClaimGacha.
    claim->onClick.AddListener([&ui, gacha] {
        ui.OnClickClaimGacha();
        gacha->SetActive(false);
    });
    // Starts hidden so that RevealLater, which gets it as its target below, has something to
    // reveal.
    claim->gameObject()->SetActive(false);
    modal->firstSelected = claim;
    // The offer first, then the button that takes it.
    gacha->AddComponent<ui::RevealLater>()->target = claim->gameObject();

    engine::Button* decline =
        ui::TextButton("ButtonNoThanks", box, "NO THANKS", {0.25f, 0.04f}, {0.75f, 0.13f}, Palette::QUIET_GREY,
                       ButtonIcon::Close);
    decline->onClick.AddListener([&ui, gacha] {
        gacha->SetActive(false);
        // With no win popup set, declining just closes the panel.
        if (ui.winPopup) ui.winPopup->SetActive(true);
    });
    modal->cancel = decline;
}

void BuildRatingPopup(Transform* root) {
    GameObject* rate = ui::Group("Rate", root, true);
    // The component lives on Rate, which stays active; only the prompt below it is switched off.
    // RatingPopup reaches the prompt through root.
    auto* rating = rate->AddComponent<game::RatingPopup>();
    GameObject* prompt = ui::Group("RatingPopup", rate->transform(), false);
    auto* modal = prompt->AddComponent<engine::Modal>();
    rating->root = prompt;
    Transform* box = Parts::Box("Box", prompt->transform(), 0.5f, 0.78f);

    engine::Image* ask = Panel("RateMe", box, {0.0f, 0.62f}, {1.0f, 0.98f}, glm::vec4(0.0f));
    Label("Text", ask->transform(), "ENJOYING STOWAWAY?", 60, {0.0f, 0.5f}, {1.0f, 1.0f});
    Label("Hint", ask->transform(), "TAP A STAR TO RATE IT", 40, {0.0f, 0.05f}, {1.0f, 0.45f}, Palette::DIM_TEXT);
    rating->imageRateMe = ask;
    // Takes the same place as the question above, and its face is fully transparent, so the two
    // would show through each other if both were on. The question starts on and the thanks off.
    engine::Image* thanks = Panel("Thank", box, {0.0f, 0.62f}, {1.0f, 0.98f}, glm::vec4(0.0f));
    Label("Text", thanks->transform(), "THANK YOU!", 80, vec2(0.0f), vec2(1.0f), Palette::KEY_GOLD);
    thanks->gameObject()->SetActive(false);
    rating->imageThank = thanks;

    GameObject* row = GameObject::Create("Stars", box);
    ui::Place(row, {0.08f, 0.3f}, {0.92f, 0.6f});
    rating->groupObj = row->transform();
    // Static, so the star is built on the first call and then shared by all ten icons and by later
    // calls.
    static const auto star = StarTexture::Build(96);
    for (int i = 0; i < 5; ++i) {
        // Each star gets a fifth of the row less 0.02 on either side, so the last, with i = 4,
        // runs from 0.82 to 0.98.
        const float x = 0.2f * static_cast<float>(i);
        engine::Image* face = ui::Icon("Star" + std::to_string(i + 1), row->transform(), {x + 0.02f, 0.0f},
                                       {x + 0.18f, 1.0f}, star, Palette::STAR_OFF);
        face->raycastTarget = true;
        // A gold copy that exactly covers the unlit star. The list holds these copies at 0 to 4,
        // while the click handler passes 1 to 5, so star n belongs to entry n - 1.
        engine::Image* lit = ui::Icon("Lit", face->transform(), vec2(0.0f), vec2(1.0f), star, Palette::KEY_GOLD);
        lit->gameObject()->SetActive(false);
        rating->stars.push_back(lit->gameObject());
        face->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(
            [rating, i] { rating->OnClickStar(i + 1); });
    }
    engine::Button* later =
        ui::TextButton("ButtonLater", box, "LATER", {0.35f, 0.05f}, {0.65f, 0.24f}, Palette::QUIET_GREY);
    later->onClick.AddListener([rating] { rating->HidePopup(); });
    // A press without a thought leaves the rating for later.
    modal->firstSelected = later;
    modal->cancel = later;
}

}  // namespace

void WinScreens::Build(game::UIManager& ui, Transform* root) {
    BuildWinPopup(ui, root);
    BuildGachaPanel(ui, root);
    BuildRatingPopup(root);
}

}  // namespace content
