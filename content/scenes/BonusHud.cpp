/*
 * Builds the bonus level's widgets in code and stores each one the game has to change in a field
 * of UIManagerBonus. BuildScreen makes the canvas and that component first, then the HUD, the
 * start screen and last the hidden win popup. Button clicks go back to the game through small
 * listeners. BuildControls makes a separate canvas, so the controls can be hidden without touching
 * the HUD.
 */
#include "content/scenes/BonusHud.h"

#include "content/scenes/WinPopupParts.h"
#include "content/ui/Celebration.h"
#include "content/ui/Diamond.h"
#include "content/ui/FlyingDiamonds.h"
#include "content/ui/ChangeBump.h"
#include "content/ui/Label.h"
#include "content/ui/Layout.h"
#include "content/ui/OverlayCanvas.h"
#include "content/ui/Palette.h"
#include "content/ui/Panel.h"
#include "content/ui/TextButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/Text.h"
#include "game/screens/CanvasControl.h"
#include "game/screens/EffectDiamond.h"
#include "game/screens/LblLevel.h"
#include "game/screens/StartGameButton.h"
#include "game/screens/UIManagerBonus.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using glm::vec2;
using ui::Group;
using ui::Label;
using ui::Palette;
using ui::Panel;
using ui::TextButton;

// Where the money counter's gem sits in the box: the diamonds' destination.
// They start about where the claim button is.
constexpr vec2 MONEY_GEM{0.3f, 0.49f};
constexpr float DIAMOND_START_Y = -420.0f;

// Fills the popup's fields of ui, which must already exist. The whole group starts inactive, and
// everything built under it stays unseen until the group is activated.
void BuildWinPopup(game::UIManagerBonus* ui, Transform* root) {
    using Parts = WinPopupParts;
    // Modal, as the hunt's: nothing under it takes the pointer.
    GameObject* win = Group("WinPopup", root, false);
    auto* modal = win->AddComponent<engine::Modal>();
    ui->winPopup = win;
    Panel("Shade", win->transform(), vec2(0.0f), vec2(1.0f), Palette::SHADE);
    Transform* box = Parts::Box("Box", win->transform(), 0.28f, 0.86f);

    engine::Text* level = Label("LblLevel", box, "LEVEL", 52, {0.0f, 0.9f}, {1.0f, 0.97f}, Palette::DIM_TEXT);
    // The component sits on the label's own object and is handed that label to write to, so
    // "LEVEL" is only the text before it does. The HUD's level label is made the same way.
    level->gameObject()->AddComponent<game::LblLevel>()->lblLevel = level;
    ui::Rays(box, {0.5f, 0.8f}, 900.0f);
    Label("Title", box, "TIME'S UP!", 100, {0.0f, 0.74f}, {1.0f, 0.88f}, Palette::KEY_GOLD);

    Panel("FruitBack", box, {0.15f, 0.58f}, {0.85f, 0.68f}, Palette::SHADE);
    Label("FruitCaption", box, "FRUIT", 56, {0.18f, 0.58f}, {0.45f, 0.68f}, Palette::DIM_TEXT);
    ui->numFruit = Label("NumFruit", box, "0", 80, {0.45f, 0.58f}, {0.82f, 0.68f});
    Panel("MoneyBack", box, {0.15f, 0.44f}, {0.85f, 0.54f}, Palette::SHADE);
    // The gem is placed by the same constant the flying diamonds are sent to at the end of this
    // function. Moving one without the other would make them land beside it.
    ui::Diamond("MoneyGem", box, MONEY_GEM, 90.0f);
    ui->curentMoney = Label("CurentMoney", box, "0", 80, {0.36f, 0.44f}, {0.8f, 0.54f});
    ui->curentMoney->gameObject()->AddComponent<content::ui::ChangeBump>();
    // The plain amount; the popup shows the claim button's instead.
    GameObject* plain = Group("MoneyReward", box, true);
    ui->moneyReward = Label("Amount", plain->transform(), "+0", 56, {0.3f, 0.38f}, {0.7f, 0.44f}, Palette::KEY_GOLD);

    const Parts::AmountButton video =
        Parts::WithAmount("ButtonVideoReward", box, "WATCH AD", {0.1f, 0.2f}, {0.9f, 0.32f}, Palette::VIDEO_PURPLE);
    ui->rewardButton = video.button;
    ui->moneyWatchReward = video.amount;
    // The listener keeps a plain pointer to ui. That holds because ui sits on the canvas object
    // this button hangs under, so the button doesn't outlive it.
    video.button->onClick.AddListener([ui] { ui->OnClickVideoReward(); });
    // Hidden from the start, and nothing here shows it again: that is left to whoever uses
    // rewardButton.
    video.button->gameObject()->SetActive(false);

    const Parts::AmountButton claim =
        Parts::WithAmount("ButtonRewardClaim", box, "CLAIM", {0.1f, 0.05f}, {0.9f, 0.17f}, Palette::GO_GREEN);
    ui->buttonRewardClaim = claim.button;
    ui->moneyRewardClaim = claim.amount;
    claim.button->onClick.AddListener([ui] { ui->OnClickNextLevel(); });
    // The claim button is selected first because the video button above is inactive when the popup
    // is built.
    modal->firstSelected = claim.button;

    ui->effectDiamon = ui::FlyingDiamonds(box, MONEY_GEM, DIAMOND_START_Y, Parts::DIAMOND_SCATTER_X);
    ui->conffeti = ui::Confetti("Conffeti", win->transform());
}

}  // namespace

game::UIManagerBonus* BonusHud::BuildScreen() {
    engine::Canvas* canvas = ui::OverlayCanvas("UIManagerBonus", 10);
    Transform* root = canvas->transform();
    // Added before any widget, since the lines below store their labels and groups in it as they
    // are made.
    auto* ui = canvas->gameObject()->AddComponent<game::UIManagerBonus>();

    engine::Text* level = Label("TxtLevel", root, "LEVEL", 60, {0.25f, 0.945f}, {0.75f, 0.985f});
    level->gameObject()->AddComponent<game::LblLevel>()->lblLevel = level;

    // Only the fruit count is in this group, which starts hidden. The level label and the
    // countdown hang from the root instead, so switching the group leaves them alone.
    GameObject* inGame = Group("InGameUI", root, false);
    ui->inGameUI = inGame;
    Panel("FruitBack", inGame->transform(), {0.03f, 0.89f}, {0.25f, 0.935f}, Palette::SHADE);
    Label("FruitCaption", inGame->transform(), "FRUIT", 34, {0.03f, 0.89f}, {0.15f, 0.935f});
    ui->txtNumFruitInGame = Label("TxtNumFruit", inGame->transform(), "0", 56, {0.15f, 0.89f}, {0.25f, 0.935f});
    // The countdown stands out, before play too: it shows the time to come.
    Panel("TimeBack", root, {0.33f, 0.83f}, {0.67f, 0.925f}, Palette::SHADE);
    // The text is a placeholder in the countdown's form, there until txtTime is written to.
    ui->txtTime = Label("TxtTime", root, "00.00", 110, {0.33f, 0.83f}, {0.67f, 0.925f});

    engine::Text* goal = Label("GameStartText", root, "SLASH THE FRUIT!", 52, {0.1f, 0.78f}, {0.9f, 0.82f});
    // The goal starts hidden, and the game gets the object, not the text, so it can switch the
    // line on and off.
    goal->gameObject()->SetActive(false);
    ui->gameStartText = goal->gameObject();

    // The one group of the three that starts active, so the hint and the play button are the first
    // things on the screen.
    GameObject* start = Group("StartScreen", root, true);
    engine::Image* hint = Panel("Hint", start->transform(), {0.04f, 0.18f}, {0.96f, 0.25f}, Palette::SHADE);
    Label("Text", hint->transform(), "DRAG LEFT AND RIGHT UNDER THE FRUIT", 36, vec2(0.0f), vec2(1.0f));
    engine::Button* play = TextButton("ButtonStart", start->transform(), "TAP TO PLAY", {0.2f, 0.1f},
                                      {0.8f, 0.16f}, Palette::GO_GREEN);
    auto* starter = play->gameObject()->AddComponent<game::StartGameButton>();
    // Hides the start screen before the game is told to start, so the hint and the button are gone
    // once play begins. The button is a child of the group it switches off, so it can't be pressed
    // again while the group is hidden. Both pointers are captured by value, as the locals end with
    // this function.
    play->onClick.AddListener([starter, start] {
        start->SetActive(false);
        starter->OnClick();
    });

    BuildWinPopup(ui, root);
    return ui;
}

void BonusHud::BuildControls() {
    // The control layer: the player drags anywhere, so it holds no stick.
    ui::OverlayCanvas("CanvasControl", 5)->gameObject()->AddComponent<game::CanvasControl>();
}

}  // namespace content
