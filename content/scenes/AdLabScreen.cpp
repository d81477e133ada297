/*
 * Puts the ad service's state and the payouts of rewarded videos into four text lines. Start shows
 * the medium rectangle and schedules one money video. Update then polls at a fixed interval, and
 * Refresh compares the service's running video counts with those last seen to tell how a video
 * ended. The reward callbacks write the paid line themselves, when a payout arrives. The text
 * lines and the managers may be absent, and each use checks for that first.
 */
#include "content/scenes/AdLabScreen.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/services/EventLog.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/ads/LocalAdService.h"
#include "game/core/FindInstance.h"
#include "game/core/GameManager.h"
#include "game/core/Settings.h"

namespace content {
namespace {

using game::LocalAdService;

const char* NameOf(LocalAdService::State state) {
    switch (state) {
        case LocalAdService::State::Idle: return "IDLE";
        case LocalAdService::State::Loading: return "LOADING";
        case LocalAdService::State::Ready: return "READY";
        case LocalAdService::State::Showing: return "SHOWING";
    }
    return "?";
}

// The table is indexed by the enum's number, so its order has to follow TypeReward's. A value past
// the end gives "?" instead of reading outside the array.
const char* NameOf(game::TypeReward type) {
    constexpr const char* NAMES[] = {"NONE", "MONEY", "ITEM", "ITEM BONUS", "WEAPON", "TREASURE", "TREASURE KEY",
                                     "RETRY"};
    const auto index = static_cast<size_t>(type);
    return index < std::size(NAMES) ? NAMES[index] : "?";
}

std::string ServiceState(const LocalAdService& ads, const game::AdManager& manager) {
    // snprintf is bounded by this buffer: a longer report is cut short, never written past the
    // end. The money line is added to the string afterwards, so the length of the item's name
    // doesn't count against the 512.
    char text[512];
    std::snprintf(text, sizeof text,
                  "SERVICE %s   FILL %.0f%%   LATENCY %.1f S   $%.3f\n"
                  "INTERSTITIAL  %s   FAILS IN A ROW %d\n"
                  "VIDEO  %s   FAILS IN A ROW %d   HAS REWARD %s\n"
                  "BANNER  %s, NEVER DISPLAYED\n"
                  "MEDIUM RECTANGLE  %s%s\n"
                  "PENDING REWARD  %s",
                  ads.Initialized() ? "UP" : "STARTING", 100.0f * ads.fillRate, ads.latency, ads.revenue,
                  NameOf(ads.StateOf(LocalAdService::Format::Interstitial)), manager.countLoadInter,
                  NameOf(ads.StateOf(LocalAdService::Format::Rewarded)), manager.countLoadReward,
                  manager.HasReward() ? "YES" : "NO", NameOf(ads.StateOf(LocalAdService::Format::Banner)),
                  NameOf(ads.StateOf(LocalAdService::Format::MRec)), ads.MRecShown() ? ", SHOWN" : ", HIDDEN",
                  NameOf(manager.typeReward));
    std::string out = text;
    if (const game::GameManager* gm = game::GameManager::Instance)
        out += "\nMONEY " + std::to_string(gm->currentMoney) + "   BONUS ITEM " +
               (gm->currentItemBonus.empty() ? "-" : gm->currentItemBonus);
    return out;
}

std::string LastEvents() {
    const engine::EventLog& log = engine::EventLog::Current();
    std::string out;
    // The index is unsigned, so it is tested before it is lowered: with 3 events the body sees 2,
    // 1, 0, and with none it doesn't run.
    for (size_t i = log.RecentCount(); i-- > 0;) {  // newest first
        const engine::EventLog::Event& event = log.Recent(i);
        out += event.source + "  " + event.name + "  " + event.params + "\n";
    }
    return out.empty() ? "(none yet)" : out;
}

}  // namespace

void AdLabScreen::Start() {
    // Without a manager there is nothing to show or to schedule, so the screen only says how to
    // open it.
    if (!game::AdManager::Instance) {
        Note("NO AD MANAGER: OPEN THE LAB WITH --scene AdLab");
        return;
    }
    game::AdManager::Instance->ShowMREC();
    Invoke("DemoVideo", DEMO_VIDEO_AT, [this] {
        // The manager is looked up again because this runs two seconds later. Readiness is read
        // before the request, so the outcome line tells what the video's state was when it was
        // asked for.
        if (game::AdManager* ads = game::AdManager::Instance) {
            Asking(ads->HasReward());
            ads->ShowRewardAd(game::TypeReward::Money);
        }
    });
}

void AdLabScreen::OnDestroy() {
    // The medium rectangle belongs to this screen only.
    if (game::AdManager* ads = game::AdManager::Instance) ads->HideMREC();
}

void AdLabScreen::Update() {
    // Unscaled time keeps the lines updating while the game's time scale is zero.
    if (engine::Time::unscaledTime < nextRefresh) return;
    nextRefresh = engine::Time::unscaledTime + REFRESH;
    Refresh();
}

void AdLabScreen::Refresh() {
    const auto* ads = game::FindInstance<LocalAdService>();
    const game::AdManager* manager = game::AdManager::Instance;
    if (!ads || !manager) return;
    // The counts only tell that something changed since the last refresh. They must be compared
    // before the seen values are overwritten below. If both changed within one interval, the
    // second message is the one left on the line.
    if (ads->VideosEarned() != earnedSeen) Note("VIDEO WATCHED TO THE END: REWARD PAID");
    if (ads->VideosClosedEarly() != closedSeen) Note("VIDEO CLOSED EARLY: NO REWARD");
    earnedSeen = ads->VideosEarned();
    closedSeen = ads->VideosClosedEarly();
    if (state) state->text = ServiceState(*ads, *manager);
    if (events) events->text = LastEvents();
}

void AdLabScreen::Note(std::string text) {
    if (outcome) outcome->text = std::move(text);
}

void AdLabScreen::Asking(bool videoReady) {
    Note(videoReady ? "VIDEO PLAYING" : "NO VIDEO READY: NOTHING SHOWN, NOTHING PAID");
    // Cleared with each request, so a payout on this line belongs to the latest one.
    if (paid) paid->text.clear();
}

void AdLabScreen::Paid(std::string text) {
    if (paid) paid->text = "PAID: " + std::move(text);
}

void AdLabScreen::ShowMoneyBonus(int32_t money) {
    Paid("MONEY, THE WIN SCREEN COUNTS UP TO " + std::to_string(money));
}

void AdLabScreen::OnWatchAdsDone() { Paid("THE LAB'S SHOP CELL UNLOCKS ITS ITEM"); }

// Any type other than Gun is reported as the knife.
void AdLabScreen::OnWatchAds(game::TypeWeapon _type) {
    Paid(std::string("EXPERIENCE FOR THE ") + (_type == game::TypeWeapon::Gun ? "GUN" : "KNIFE"));
}

void AdLabScreen::OnTakeTreasure() { Paid("THE VENT TREASURE"); }

void AdLabScreen::OnWatchReward() { Paid("THREE MORE KEYS FOR THE CHESTS"); }

}  // namespace content
