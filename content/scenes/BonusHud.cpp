#include "content/scenes/BonusHud.h"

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
#include "engine/ui/Text.h"
#include "game/screens/CanvasControl.h"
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

void BuildWinPopup(game::UIManagerBonus* ui, Transform* root) {
    GameObject* win = Group("WinPopup", root, false);
    ui->winPopup = win;
    Panel("Shade", win->transform(), vec2(0.0f), vec2(1.0f), Palette::SHADE);
    Transform* box = Panel("Box", win->transform(), {0.08f, 0.3f}, {0.92f, 0.7f}, Palette::PANEL)->transform();
    Label("Title", box, "TIME'S UP!", 100, {0.0f, 0.8f}, {1.0f, 0.96f}, Palette::KEY_GOLD);
    Label("FruitCaption", box, "FRUIT", 44, {0.05f, 0.68f}, {0.5f, 0.77f});
    ui->numFruit = Label("NumFruit", box, "0", 72, {0.05f, 0.55f}, {0.5f, 0.68f});
    Label("MoneyCaption", box, "MONEY", 44, {0.5f, 0.68f}, {0.95f, 0.77f});
    ui->curentMoney = Label("CurentMoney", box, "0", 72, {0.5f, 0.55f}, {0.95f, 0.68f});
    ui->curentMoney->gameObject()->AddComponent<content::ui::ChangeBump>();
    ui->moneyRewardClaim = Label("MoneyRewardClaim", box, "+0", 56, {0.0f, 0.42f}, {1.0f, 0.53f}, Palette::KEY_GOLD);

    engine::Button* claim = TextButton("ButtonRewardClaim", box, "CLAIM", {0.06f, 0.07f}, {0.48f, 0.34f}, Palette::GO_GREEN);
    ui->buttonRewardClaim = claim;
    claim->onClick.AddListener([ui] { ui->OnClickNextLevel(); });
    engine::Button* video =
        TextButton("ButtonRewardVideo", box, "VIDEO", {0.52f, 0.07f}, {0.94f, 0.34f}, Palette::BROOM_BLUE);
    // The caption sits high on the face to leave room for the multiplier.
    if (engine::Text* caption = video->GetComponentInChildren<engine::Text>())
        ui::Place(caption->gameObject(), {0.0f, 0.45f}, {1.0f, 0.95f});
    Label("MoneyWatchReward", video->transform(), "MONEY X3", 40, {0.0f, 0.08f}, {1.0f, 0.45f}, Palette::KEY_GOLD);
    ui->rewardButton = video;
    video->onClick.AddListener([ui] { ui->OnClickVideoReward(); });
}

}  // namespace

game::UIManagerBonus* BonusHud::BuildScreen() {
    engine::Canvas* canvas = ui::OverlayCanvas("UIManagerBonus", 10);
    Transform* root = canvas->transform();
    auto* ui = canvas->gameObject()->AddComponent<game::UIManagerBonus>();

    Label("TxtLevel", root, "LEVEL BONUS", 60, {0.25f, 0.945f}, {0.75f, 0.985f});

    GameObject* inGame = Group("InGameUI", root, false);
    ui->inGameUI = inGame;
    Panel("FruitBack", inGame->transform(), {0.03f, 0.89f}, {0.25f, 0.935f}, Palette::SHADE);
    Label("FruitCaption", inGame->transform(), "FRUIT", 34, {0.03f, 0.89f}, {0.15f, 0.935f});
    ui->txtNumFruitInGame = Label("TxtNumFruit", inGame->transform(), "0", 56, {0.15f, 0.89f}, {0.25f, 0.935f});
    // The countdown stands out, before play too: it shows the time to come.
    Panel("TimeBack", root, {0.33f, 0.83f}, {0.67f, 0.925f}, Palette::SHADE);
    ui->txtTime = Label("TxtTime", root, "00.00", 110, {0.33f, 0.83f}, {0.67f, 0.925f});

    engine::Text* goal = Label("GameStartText", root, "SLASH THE FRUIT!", 52, {0.1f, 0.78f}, {0.9f, 0.82f});
    goal->gameObject()->SetActive(false);
    ui->gameStartText = goal->gameObject();

    GameObject* start = Group("StartScreen", root, true);
    engine::Image* hint = Panel("Hint", start->transform(), {0.04f, 0.18f}, {0.96f, 0.25f}, Palette::SHADE);
    Label("Text", hint->transform(), "DRAG LEFT AND RIGHT UNDER THE FRUIT", 36, vec2(0.0f), vec2(1.0f));
    engine::Button* play = TextButton("ButtonStart", start->transform(), "TAP TO PLAY", {0.2f, 0.1f},
                                      {0.8f, 0.16f}, Palette::GO_GREEN);
    auto* starter = play->gameObject()->AddComponent<game::StartGameButton>();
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
