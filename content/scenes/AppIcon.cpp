/*
 * Builds a still scene for an icon: a figure on a low round stage, a view fitted to the figure's
 * height and a sky gradient that has the same colour at both ends.
 */
#include "content/scenes/AppIcon.h"

#include "content/models/KillerFigure.h"
#include "content/models/ModelKit.h"
#include "content/scenes/ViewRig.h"
#include "content/ui/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"

namespace content {

void AppIcon::Build() {
    KillerFigure();
    // Lowered by 0.04, half its height of 0.08, so that a cylinder centred on its origin has its
    // top at y 0.
    ModelKit::Part("Stage", nullptr, engine::MeshBuilder::Cylinder(0.75f, 0.08f, 40), ModelKit::Lit(ui::Palette::WALL),
                   {0, -0.04f, 0});
    ViewRig::Build({-0.6f, 0.0f, -0.45f}, {0.6f, FigureParts::HEIGHT, 0.45f}, 12.0f, false);
    engine::RenderSettings::skybox =
        engine::Sky::Gradient(ui::Palette::LOADING_SKY, ui::Palette::LIGHTS_PURPLE, ui::Palette::LOADING_SKY);
}

}  // namespace content
