#include "content/scenes/TitleLogo.h"

#include <array>

#include "content/models/KillerFigure.h"
#include "content/scenes/ViewRig.h"
#include "content/ui/Label.h"
#include "content/ui/Layout.h"
#include "content/ui/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

constexpr int TITLE_SIZE = 150;
constexpr float OUTLINE = 7.0f;  // canvas units the gold shows round each letter
constexpr glm::vec2 TITLE_LOW{0.03f, 0.34f}, TITLE_HIGH{0.97f, 0.48f};

}  // namespace

void TitleLogo::Build(engine::Transform* canvas) {
    KillerFigure();
    // The framed box reaches well below the feet, so the figure stands in the
    // screen's upper half and the caption sits under it.
    ViewRig::Build({-0.9f, -1.3f, -0.45f}, {0.9f, FigureParts::HEIGHT, 0.45f}, 10.0f, false);
    engine::RenderSettings::skybox =
        engine::Sky::Gradient(ui::Palette::LOADING_SKY, ui::Palette::LIGHTS_PURPLE, ui::Palette::LOADING_SKY);

    // The outline is the caption drawn in gold a little off all round under
    // the face; the font has no outline of its own.
    engine::GameObject* title = ui::Group("Title", canvas, true);
    auto caption = [title](const char* name, const glm::vec4& colour) {
        return ui::Label(name, title->transform(), "STOWAWAY", TITLE_SIZE, TITLE_LOW, TITLE_HIGH, colour);
    };
    caption("Drop", {0.0f, 0.0f, 0.0f, 0.6f})->transform()->SetLocalPosition({0.0f, -3.0f * OUTLINE, 0.0f});
    constexpr std::array<glm::vec2, 8> AROUND{{{1, 0}, {0.7f, 0.7f}, {0, 1}, {-0.7f, 0.7f}, {-1, 0}, {-0.7f, -0.7f},
                                              {0, -1}, {0.7f, -0.7f}}};
    for (const glm::vec2 d : AROUND) {
        engine::Text* gold = caption("Outline", ui::Palette::KEY_GOLD);
        gold->shadowColor = glm::vec4(0.0f);
        gold->transform()->SetLocalPosition(glm::vec3(d * OUTLINE, 0.0f));
    }
    caption("Face", ui::Palette::KILLER)->shadowColor = glm::vec4(0.0f);
}

}  // namespace content
