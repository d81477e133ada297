/*
 * Shows the ads of LocalAdService on screen: a full-screen video with a countdown, and a rectangle
 * at the bottom edge. Build creates both object trees once and hides them. From then on Update
 * polls the service each frame and makes the objects match its answers. The overlay keeps no ad
 * state of its own beyond the last second it printed. Closing works the other way round: the
 * button and the back key only ask the service to close, and the video is hidden once VideoPlaying
 * turns false.
 */
#include "content/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/ui/Bar.h"
#include "content/ui/Label.h"
#include "content/ui/OverlayCanvas.h"
#include "content/ui/Panel.h"
#include "content/ui/TextButton.h"
#include "content/ui/Palette.h"
#include "content/textures/DiscTexture.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ads/LocalAdService.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using glm::vec2;
using glm::vec4;


// The card's drift: a slow figure of eight, in canvas units.
constexpr float DRIFT_X = 110.0f;
constexpr float DRIFT_Y = 70.0f;
// Radians per second of the sideways swing, so one full figure takes about 4.5 seconds.
constexpr float DRIFT_SPEED = 1.4f;

// A crewmate-red figure with its visor, `size` canvas units across, centred
// at an anchor point of its parent.
void Figure(Transform* parent, vec2 anchor, float size) {
    // Both anchors are the same point, so sizeDelta alone sets the size. The visor is anchored by
    // fractions of the body instead and scales with it: for a size of 240 its anchors span 120 by
    // about 53 units.
    engine::Image* body = ui::Panel("Figure", parent, anchor, anchor, ui::Palette::KILL_RED);
    body->sprite = std::make_shared<engine::Sprite>("Figure", DiscTexture::Build(128));
    body->rectTransform()->sizeDelta = vec2(size);
    engine::Image* visor = ui::Panel("Visor", body->transform(), {0.45f, 0.5f}, {0.95f, 0.72f}, ui::Palette::VISOR);
    visor->sprite = std::make_shared<engine::Sprite>("Visor", DiscTexture::Build(64));
}

// The ad itself: the game advertising itself, on the HUD's panel colour.
Transform* BuildCard(Transform* parent) {
    // The face is inset slightly, which leaves a thin border of the frame colour around it. The
    // outer card is what gets returned, so moving it carries the face and everything on it.
    Transform* card = ui::Panel("Card", parent, {0.1f, 0.36f}, {0.9f, 0.64f}, ui::Palette::AD_FRAME)->transform();
    Transform* face = ui::Panel("Face", card, {0.015f, 0.02f}, {0.985f, 0.98f}, ui::Palette::AD_PANEL)->transform();
    Figure(face, {0.19f, 0.5f}, 240.0f);
    ui::Label("Title", face, "STOWAWAY", 72, {0.35f, 0.56f}, {0.98f, 0.84f}, ui::Palette::KEY_GOLD);
    ui::Label("Tagline", face, "HUNT THE CREW UNSEEN", 36, {0.35f, 0.36f}, {0.98f, 0.52f});
    ui::Label("Offer", face, "90 LEVELS - PLAY FREE", 32, {0.35f, 0.16f}, {0.98f, 0.32f}, ui::Palette::DIM_TEXT);
    return card;
}

// Besides returning the root that Update switches on and off, this fills in the overlay's card,
// countdown and progress, which ShowVideo animates later.
GameObject* BuildVideo(Transform* parent, AdOverlay& overlay, game::LocalAdService& service) {
    engine::Canvas* canvas = ui::OverlayCanvas("AdVideo", AdOverlay::SORTING_ORDER);
    canvas->transform()->SetParent(parent, false);
    Transform* root = canvas->transform();
    // Escape is the overlay's own (Update), so the popup names no cancel.
    root->gameObject()->AddComponent<engine::Modal>();
    // Opaque and catching the pointer: nothing of the game is seen or touched under the video.
    ui::Panel("Backdrop", root, vec2(0.0f), vec2(1.0f), ui::Palette::AD_NIGHT)->raycastTarget = true;
    ui::Label("Sponsored", root, "SPONSORED VIDEO", 40, {0.04f, 0.9f}, {0.5f, 0.96f}, ui::Palette::DIM_TEXT)->alignment =
        engine::TextAnchor::MiddleLeft;
    engine::Button* close =
        ui::TextButton("ButtonClose", root, "CLOSE", {0.7f, 0.9f}, {0.96f, 0.96f}, ui::Palette::QUIET_GREY);
    close->GetComponentInChildren<engine::Text>()->fontSize = 44;
    // The listener holds its own Ref and tests it at the moment of the click, so a click does
    // nothing once the service is gone.
    close->onClick.AddListener([ads = engine::Ref<game::LocalAdService>(&service)] {
        if (ads) ads->CloseVideo();
    });
    ui::Label("CloseHint", root, "CLOSING NOW FORFEITS THE REWARD", 30, {0.4f, 0.86f}, {0.96f, 0.9f}, ui::Palette::DIM_TEXT)
        ->alignment = engine::TextAnchor::MiddleRight;
    overlay.card = BuildCard(root);
    ui::Label("RewardIn", root, "REWARD IN", 48, {0.1f, 0.2f}, {0.9f, 0.25f}, ui::Palette::DIM_TEXT);
    // Starts empty; ShowVideo writes the first number on the first frame of playback.
    overlay.countdown = ui::Label("Countdown", root, "", 120, {0.1f, 0.12f}, {0.9f, 0.2f}, ui::Palette::KEY_GOLD);
    overlay.progress = ui::Bar("Progress", root, {0.1f, 0.08f}, {0.9f, 0.095f}, ui::Palette::KEY_GOLD);
    return canvas->gameObject();
}

// A canvas without a scaler: its units are pixels, so the placeholder keeps
// the format's size on every screen.
GameObject* BuildMRec(Transform* parent) {
    GameObject* object = GameObject::Create("AdMRec", parent);
    // One below the video's order, so the video covers the rectangle when both are up.
    object->AddComponent<engine::Canvas>()->sortingOrder = AdOverlay::SORTING_ORDER - 1;
    // Anchors and pivot all sit at the bottom centre, so the rectangle rests on the lower edge and
    // grows upwards, with sizeDelta as its exact size.
    engine::Image* frame = ui::Panel("MRec", object->transform(), {0.5f, 0.0f}, {0.5f, 0.0f}, ui::Palette::AD_FRAME);
    engine::RectTransform* rect = frame->rectTransform();
    rect->pivot = {0.5f, 0.0f};
    rect->sizeDelta = {AdOverlay::MREC_WIDTH, AdOverlay::MREC_HEIGHT};
    frame->raycastTarget = true;  // an ad takes the taps that land on it
    Transform* face = ui::Panel("Face", frame->transform(), {0.01f, 0.012f}, {0.99f, 0.988f}, ui::Palette::AD_PANEL)->transform();
    engine::Image* badge = ui::Panel("Badge", face, {0.0f, 0.88f}, {0.14f, 1.0f}, ui::Palette::KEY_GOLD);
    ui::Label("Text", badge->transform(), "AD", 18, vec2(0.0f), vec2(1.0f), ui::Palette::AD_NIGHT);
    Figure(face, {0.2f, 0.5f}, 90.0f);
    ui::Label("Title", face, "STOWAWAY", 24, {0.36f, 0.5f}, {0.98f, 0.7f}, ui::Palette::KEY_GOLD);
    ui::Label("Tagline", face, "STAY UNSEEN", 20, {0.36f, 0.36f}, {0.98f, 0.5f});
    // The numbers are written out here, not taken from MREC_WIDTH and MREC_HEIGHT, so a change to
    // those needs this text changed too.
    ui::Label("Size", face, "MEDIUM RECTANGLE 300 x 250", 16, {0.0f, 0.04f}, {1.0f, 0.16f}, ui::Palette::DIM_TEXT);
    return object;
}

}  // namespace

// The component sits on a holder that stays active while its two children are toggled. Were it on
// one of them, hiding that child would also stop the Update that has to show it again. It must
// exist before BuildVideo, which stores pointers in it.
AdOverlay* AdOverlay::Build(Transform* parent, game::LocalAdService& service) {
    GameObject* holder = GameObject::Create("AdOverlay", parent);
    auto* overlay = holder->AddComponent<AdOverlay>();
    overlay->service = &service;
    overlay->video = BuildVideo(holder->transform(), *overlay, service);
    overlay->video->SetActive(false);
    overlay->mrec = BuildMRec(holder->transform());
    overlay->mrec->SetActive(false);
    return overlay;
}

void AdOverlay::Update() {
    game::LocalAdService* ads = service.Get();
    if (!ads) return;
    const bool playing = ads->VideoPlaying();
    // Acts only when the state changes. Resetting secondsShown to -1 makes the next playback write
    // its countdown afresh, even if it starts on the number shown last.
    if (video && video->activeSelf() != playing) {
        video->SetActive(playing);
        secondsShown = -1;
    }
    if (playing) {
        ShowVideo(ads->VideoTime());
        // The back key is read only while the video plays, so at other times it is left to the
        // rest of the game.
        if (engine::Input::GetBackDown()) ads->CloseVideo();
    }
    const bool mrecShown = ads->MRecShown();
    if (mrec && mrec->activeSelf() != mrecShown) mrec->SetActive(mrecShown);
}

void AdOverlay::ShowVideo(float time) {
    const float t = time * DRIFT_SPEED;
    // The vertical swing runs at twice the rate of the sideways one, which draws the eight. At
    // time 0 the offset is zero; at 0.56 seconds it is about (78, 70).
    if (card) card->SetLocalPosition({DRIFT_X * std::sin(t), DRIFT_Y * std::sin(2.0f * t), 0.0f});
    const float length = game::LocalAdService::VIDEO_SECONDS;
    if (progress) progress->SetValue(std::min(time / length, 1.0f));
    // Rounding up keeps a started second on display: with 4.2 seconds left it reads 5, and 0
    // appears only when the time is used up.
    const int seconds = static_cast<int>(std::ceil(length - time));
    // The string is built only when the whole second changes, not every frame. Time past the end
    // gives negative seconds, which are printed as 0.
    if (countdown && seconds != secondsShown) {
        secondsShown = seconds;
        countdown->text = std::to_string(std::max(seconds, 0));
    }
}

}  // namespace content
