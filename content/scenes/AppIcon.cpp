#include "content/scenes/AppIcon.h"

#include "content/models/CrewFigure.h"
#include "content/models/ModelKit.h"
#include "content/models/Weapons.h"
#include "content/scenes/ViewRig.h"
#include "content/ui/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"

namespace content {

void AppIcon::Build() {
    const FigureParts figure = CrewFigure::Build(FigureRole::Preview, ui::Palette::KILLER);
    // Turned a little aside so the visor and the knife both read at 48 px.
    figure.root->transform()->SetLocalEulerAngles({0, 200, 0});
    figure.bodyRender->materials()[1]->SetColor(ui::Palette::KILLER);
    figure.hand->SetActive(true);
    Weapons::BuildKnife(3, figure.weaponRoot);
    ModelKit::Part("Stage", nullptr, engine::MeshBuilder::Cylinder(0.75f, 0.08f, 40), ModelKit::Lit(ui::Palette::WALL),
                   {0, -0.04f, 0});
    ViewRig::Build({-0.6f, 0.0f, -0.45f}, {0.6f, FigureParts::HEIGHT, 0.45f}, 12.0f, false);
    engine::RenderSettings::skybox =
        engine::Sky::Gradient(ui::Palette::LOADING_SKY, ui::Palette::LIGHTS_PURPLE, ui::Palette::LOADING_SKY);
}

}  // namespace content
