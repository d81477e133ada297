/*
 * Simulates an ad service and a consent form inside the game. Requests only change a slot or queue
 * a reply; Update does the timing and fires the callbacks. A load takes its slot from Loading to
 * Ready, or to Idle when the roll leaves it unfilled. A rewarded video then goes from Ready to
 * Showing to Idle, and must be loaded again before the next show.
 */
#include "game/ads/LocalAdService.h"

#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace game {
namespace {

// Info indexes this by the numeric value of Format, so the order must follow that enum.
constexpr const char* FORMAT_NAMES[] = {"INTER", "REWARDED", "BANNER", "MREC"};
constexpr LocalAdService::Format LOADED_FORMATS[] = {
    LocalAdService::Format::Interstitial, LocalAdService::Format::Rewarded, LocalAdService::Format::Banner,
    LocalAdService::Format::MRec};

template <class Event, class... Args>
void Fire(const Event& event, const Args&... args) {
    if (event) event(args...);
}

}  // namespace

// ---- requests ----

void LocalAdService::SetSdkKey(std::string_view key) { sdkKey = key; }

void LocalAdService::InitializeSdk() {
    engine::Debug::Log("local ad service: starting with a key of %zu characters", sdkKey.size());
    initializing = true;
}

// Resets the whole slot, which discards a ready ad along with its visible and impressed marks; a
// medium rectangle shown before CreateMRec needs ShowMRec again.
void LocalAdService::Load(Format format, std::string_view adUnit) {
    Slot& slot = SlotOf(format);
    slot = Slot{};
    slot.unit = adUnit;
    slot.state = State::Loading;
    slot.remaining = latency;
}

void LocalAdService::LoadInterstitial(std::string_view adUnit) { Load(Format::Interstitial, adUnit); }

void LocalAdService::LoadRewardedAd(std::string_view adUnit) { Load(Format::Rewarded, adUnit); }

bool LocalAdService::IsRewardedAdReady(std::string_view adUnit) const {
    const Slot& slot = SlotOf(Format::Rewarded);
    return slot.state == State::Ready && slot.unit == adUnit;
}

void LocalAdService::ShowRewardedAd(std::string_view adUnit) {
    if (!IsRewardedAdReady(adUnit)) {
        engine::Debug::Log("local ad service: no rewarded video ready to show");
        return;
    }
    Slot& slot = SlotOf(Format::Rewarded);
    slot.state = State::Showing;
    slot.elapsed = 0.0f;
}

void LocalAdService::CreateBanner(std::string_view adUnit, Position) { Load(Format::Banner, adUnit); }

// The banner is never displayed, so there is nothing to take down.
void LocalAdService::HideBanner(std::string_view) {}

// This service never refreshes an ad on its own.
void LocalAdService::StopMRecAutoRefresh(std::string_view) {}

void LocalAdService::CreateMRec(std::string_view adUnit, Position) { Load(Format::MRec, adUnit); }

void LocalAdService::ShowMRec(std::string_view) { SlotOf(Format::MRec).visible = true; }

void LocalAdService::HideMRec(std::string_view) {
    Slot& slot = SlotOf(Format::MRec);
    slot.visible = false;
    slot.impressed = false;  // the next showing is a new impression
}

void LocalAdService::RequestConsentInfoUpdate(Done done) { consentReplies.push_back(std::move(done)); }

void LocalAdService::LoadAndShowConsentFormIfRequired(Done done) { consentReplies.push_back(std::move(done)); }

// ---- state ----

bool LocalAdService::VideoPlaying() const { return SlotOf(Format::Rewarded).state == State::Showing; }

bool LocalAdService::MRecShown() const {
    const Slot& slot = SlotOf(Format::MRec);
    return slot.visible && slot.state == State::Ready;
}

// Only marks the video; AdvanceVideo ends it during an update, without a reward.
void LocalAdService::CloseVideo() {
    if (VideoPlaying()) SlotOf(Format::Rewarded).closing = true;
}

IAdMediation::FormatCallbacks* LocalAdService::CallbacksOf(Format format) {
    switch (format) {
        case Format::Interstitial: return &callbacks.interstitial;
        case Format::Rewarded: return &callbacks.rewarded;
        case Format::MRec: return &callbacks.mrec;
        case Format::Banner: break;
    }
    return nullptr;
}

IAdMediation::AdInfo LocalAdService::Info(Format format) const {
    return AdInfo{SlotOf(format).unit, FORMAT_NAMES[static_cast<size_t>(format)], NETWORK, "", revenue};
}

float LocalAdService::Roll() {
    return roll ? roll() : std::uniform_real_distribution<float>(0.0f, 1.0f)(generator);
}

// ---- the clock ----

void LocalAdService::Update() {
    const float dt = engine::Time::unscaledDeltaTime;
    if (initializing) {
        initializing = false;
        initialized = true;
        Fire(callbacks.onSdkInitialized);
    }
    // The queue is emptied before any reply runs, because a reply may ask for the next consent
    // step and push onto it; that request is answered on the next update.
    if (!consentReplies.empty()) {
        const std::vector<Done> replies = std::move(consentReplies);
        consentReplies.clear();
        for (const Done& reply : replies) reply({});
    }
    for (Format format : LOADED_FORMATS) AdvanceLoad(format, dt);
    AdvanceVideo(dt);
    PayMRecImpression();
}

void LocalAdService::AdvanceLoad(Format format, float dt) {
    Slot& slot = SlotOf(format);
    if (slot.state != State::Loading) return;
    // With a latency of 1 second and frames of 0.4 seconds, remaining goes 0.6, 0.2, -0.2 and the
    // load ends on the third update.
    slot.remaining -= dt;
    if (slot.remaining > 0.0f) return;
    // The comparison is strict: at a fill rate of 0.7 a roll of 0.69 fills and a roll of 0.7 does
    // not.
    const bool filled = Roll() < fillRate;
    // The outcome is stored before the callbacks run; stored afterwards, it would overwrite the
    // Loading state of a new request made by a handler.
    slot.state = filled ? State::Ready : State::Idle;
    FormatCallbacks* events = CallbacksOf(format);
    if (!events) return;
    // A copy: a handler may request the next ad into this slot.
    const std::string unit = slot.unit;
    if (filled)
        Fire(events->onLoaded, unit, Info(format));
    else
        Fire(events->onLoadFailed, unit, ERROR_NO_FILL);
}

void LocalAdService::AdvanceVideo(float dt) {
    Slot& slot = SlotOf(Format::Rewarded);
    if (slot.state != State::Showing) return;
    FormatCallbacks& events = callbacks.rewarded;
    // The first update of a showing reports the display and the paid impression and nothing else,
    // so a video closed at once still counts as an impression. Its clock starts with the next
    // update.
    if (!slot.displayed) {
        slot.displayed = true;
        const AdInfo info = Info(Format::Rewarded);
        Fire(events.onDisplayed, info.adUnitIdentifier, info);
        Fire(events.onRevenuePaid, info.adUnitIdentifier, info);
        return;
    }
    if (!slot.closing) {
        slot.elapsed += dt;
        if (slot.elapsed < VIDEO_SECONDS) return;
    }
    // Both values are taken, and the slot set to Idle, before the handlers run, because a handler
    // may load the next video and so reset the slot.
    const AdInfo info = Info(Format::Rewarded);
    const bool earned = !slot.closing;
    slot.state = State::Idle;
    ++(earned ? videosEarned : videosClosedEarly);
    if (earned) Fire(events.onReceivedReward, info.adUnitIdentifier, Reward{"reward", 1}, info);
    Fire(events.onHidden, info.adUnitIdentifier, info);
}

// Pays once per showing, on the first update that finds the ad both visible and ready, so an ad
// shown while still loading pays when the load completes.
void LocalAdService::PayMRecImpression() {
    Slot& slot = SlotOf(Format::MRec);
    if (!slot.visible || slot.state != State::Ready || slot.impressed) return;
    // Marked before the callback, so that a handler that hides the ad leaves the mark cleared for
    // the next showing.
    slot.impressed = true;
    const AdInfo info = Info(Format::MRec);
    Fire(callbacks.mrec.onRevenuePaid, info.adUnitIdentifier, info);
}

}  // namespace game
