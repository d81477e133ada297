#pragma once
#include <set>
#include <string_view>

#include "engine/core/System.h"
#include "engine/services/PrefStore.h"

namespace content::ui {

// Tells the player, once, when progress cannot be saved and why: a line at
// the top of the screen for a few seconds, whatever scene is showing. Each
// reason is told once a run, however often saving stops for it.
class SaveNotice : public engine::System {
public:
    static constexpr float SHOW_SECONDS = 6.0f;
    static constexpr std::string_view HEADLINE = "Progress cannot be saved";

    // The line under the headline; empty for no problem.
    static std::string_view Reason(engine::PrefStore::SaveProblem problem);

    // After the interface has cleared the last frame's labels.
    void PreUpdate() override;

private:
    std::set<engine::PrefStore::SaveProblem> told;
    engine::PrefStore::SaveProblem showing = engine::PrefStore::SaveProblem::None;
    float shownAt = 0.0f;
};

}  // namespace content::ui
