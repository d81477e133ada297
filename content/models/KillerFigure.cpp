/*
 * Makes the killer's portrait figure from the crew figure's preview role by recolouring and
 * turning it, showing its hand and hanging a knife on the weapon root.
 */
#include "content/models/KillerFigure.h"

#include "content/models/Weapons.h"
#include "content/ui/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content {

FigureParts KillerFigure() {
    const FigureParts figure = CrewFigure::Build(FigureRole::Preview, ui::Palette::KILLER);
    figure.root->transform()->SetLocalEulerAngles({0, 200, 0});
    // Needs a body renderer with at least two materials.
    figure.bodyRender->materials()[1]->SetColor(ui::Palette::KILLER);
    figure.hand->SetActive(true);
    Weapons::BuildKnife(3, figure.weaponRoot);
    return figure;
}

}  // namespace content
