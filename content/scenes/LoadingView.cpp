/*
 * Lays the title logo and a progress bar on one overlay canvas and hands the bar's slider to the
 * caller's LoadingBar, which has nothing of this view to drive until then.
 */
#include "content/scenes/LoadingView.h"

#include "content/scenes/TitleLogo.h"
#include "content/ui/Bar.h"
#include "content/ui/OverlayCanvas.h"
#include "content/ui/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/core/LoadingBar.h"

namespace content {

void LoadingView::Build(game::LoadingBar& bar) {
    engine::Transform* root = ui::OverlayCanvas("LoadingCanvas", 0)->transform();
    TitleLogo::Build(root);
    bar.slider = ui::Bar("Loading", root, {0.2f, 0.26f}, {0.8f, 0.28f}, ui::Palette::PROGRESS_GREEN);
}

}  // namespace content
