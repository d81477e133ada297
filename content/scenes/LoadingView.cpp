#include "content/scenes/LoadingView.h"

#include "content/ui/Bar.h"
#include "content/ui/Label.h"
#include "content/ui/OverlayCanvas.h"
#include "content/ui/Palette.h"
#include "content/ui/ScreenCamera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/core/LoadingBar.h"

namespace content {

void LoadingView::Build(game::LoadingBar& bar) {
    ui::ScreenCamera(ui::Palette::LOADING_SKY);
    engine::Transform* root = ui::OverlayCanvas("LoadingCanvas", 0)->transform();
    ui::Label("Title", root, "STOWAWAY", 120, {0.05f, 0.55f}, {0.95f, 0.7f});
    bar.slider = ui::Bar("Loading", root, {0.2f, 0.3f}, {0.8f, 0.32f}, ui::Palette::PROGRESS_GREEN);
}

}  // namespace content
