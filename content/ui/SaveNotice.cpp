/*
 * Polls the preference store each PreUpdate and draws a two-line notice for a problem not told
 * before. The set of told problems keeps a lasting fault from restarting the clock, while showing
 * and shownAt carry the current notice between frames. Reason supplies its second line.
 */
#include "content/ui/SaveNotice.h"

#include <algorithm>

#include "content/ui/Palette.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Gui.h"

namespace content::ui {

using engine::PrefStore;

std::string_view SaveNotice::Reason(PrefStore::SaveProblem problem) {
    switch (problem) {
        case PrefStore::SaveProblem::None:
            break;
        case PrefStore::SaveProblem::ReadOnly:
            return "The save is read-only.";
        case PrefStore::SaveProblem::InUse:
            return "Another copy of the game uses this profile.";
        case PrefStore::SaveProblem::DiskFull:
            return "The disk is full.";
        case PrefStore::SaveProblem::Failing:
            return "The save cannot be written.";
    }
    return {};
}

void SaveNotice::PreUpdate() {
    const float now = engine::Time::unscaledTime;
    const PrefStore::SaveProblem problem = engine::PlayerPrefs::Store().Problem();
    // None is tested first so that it never enters the set. A different problem replaces the one
    // on screen and gets its own full six seconds.
    if (problem != PrefStore::SaveProblem::None && told.insert(problem).second) {
        showing = problem;
        shownAt = now;
    }
    if (showing == PrefStore::SaveProblem::None || now - shownAt >= SHOW_SECONDS) return;
    const engine::Rect safe = engine::Screen::safeArea();
    // A screen height of 1920 gives 38; below 700 the floor of 14 takes over.
    const float height = static_cast<float>(std::max(14, engine::Screen::height() * 2 / 100));
    engine::GuiStyle style;
    style.fontSize = static_cast<int>(height);
    style.color = Palette::YELLOW;
    style.alignment = engine::TextAnchor::UpperCenter;
    // Two short lines fit a portrait phone's width.
    engine::Gui::Label({safe.x, safe.yMax() - 2.0f * height, safe.width, height}, HEADLINE, style);
    engine::Gui::Label({safe.x, safe.yMax() - 3.2f * height, safe.width, height}, Reason(showing), style);
}

}  // namespace content::ui
