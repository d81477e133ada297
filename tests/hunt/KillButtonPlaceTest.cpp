/*
 * Checks where a crewmate's kill button lands on the screen, for two camera rigs and a player
 * standing at various bearings and distances round the crewmate. The fixture builds both figures;
 * StandAndLook then poses the player and the camera and shows the button, and only after that do
 * Button and Drawn project world geometry into screen boxes. The test compares these boxes and
 * ends by tapping the button's centre, so one pose serves both the layout checks and the input
 * check.
 */
#include <algorithm>
#include <limits>
#include <string>

#include "HuntTest.h"
#include "content/levels/LevelData.h"
#include "content/models/CrewFigure.h"
#include "content/scenes/HuntScene.h"
#include "content/ui/Palette.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/crew/Crewmate.h"
#include "game/hunt/ButtonKill.h"
#include "game/hunt/LevelManager.h"
#include "game/hunt/Player.h"

namespace {

// Starts inside out, so the first Add sets both corners; until then the box has no meaningful
// centre.
struct ScreenBox {
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};
    void Add(glm::vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    glm::vec2 Centre() const { return (min + max) * 0.5f; }
    // Boxes count as overlapping only when they cut into each other by more than the slack on both
    // axes. With a slack of 1, spans 0 to 10 and 9.5 to 20 do not, as 9.5 < 10 - 1 is false.
    bool Overlaps(const ScreenBox& o, float slack) const {
        return min.x < o.max.x - slack && o.min.x < max.x - slack && min.y < o.max.y - slack &&
               o.min.y < max.y - slack;
    }
};

// A camera pose as the rig keeps it: above and behind the player, pitched down.
struct Rig {
    const char* name;
    float height, distance, angle;
};

struct Stand {
    Rig rig;
    float bearing;  // degrees round the crewmate, 0 = the camera's side
    float distance;
};

// The player's dressed figure in reach of a crewmate built as the scene
// builds it, its kill button shown, under the camera of the rig.
class KillButtonPlaceTest : public HuntTest, public ::testing::WithParamInterface<Stand> {
protected:
    game::Crewmate* crewmate = nullptr;
    game::Player* player = nullptr;

    KillButtonPlaceTest() {
        manager->currentLevelTakeKey = 1;
        auto* level = engine::GameObject::Create("LevelManager")->AddComponent<game::LevelManager>();
        level->level = 1;
        level->numCrewmate = 2;
        level->colorCrewmates = {{0.2f, 0.4f, 0.9f, 1.0f}};
        const content::FigureParts figure =
            content::CrewFigure::Build(content::FigureRole::Player, content::ui::Palette::KILLER);
        figure.root->name = "Player";
        // Without gravity the body keeps the height StandAndLook gives it.
        figure.body->useGravity = false;
        player = figure.root->AddComponent<game::Player>();
        player->SetEnabled(false);  // only its targeting is used
        crewmate = content::HuntScene::BuildCrewmate(content::CrewmateInfo{}, "Crewmate1", {});
        Step();
    }

    void StandAndLook(const Stand& stand) {
        const float a = glm::radians(stand.bearing);
        // Measured from the world origin: bearing 0 at distance 0.9 gives z = -0.9, and bearing 90
        // gives x = 0.9.
        const glm::vec3 at = glm::vec3(std::sin(a), 0.0f, -std::cos(a)) * stand.distance;
        player->transform()->SetPosition(at);
        camera->transform()->SetEulerAngles({stand.rig.angle, 0.0f, 0.0f});
        // The camera is offset from the player, not the crewmate, so each bearing moves the
        // crewmate to another part of the screen.
        camera->transform()->SetPosition(at + glm::vec3(0.0f, stand.rig.height, -stand.rig.distance));
        crewmate->ShowButtonKill(player);
        Step(2);
    }

    // Every part of a figure that is drawn, as the camera shows it.
    ScreenBox Drawn(engine::GameObject* root) const {
        ScreenBox box;
        for (const engine::MeshRenderer* r : root->GetComponentsInChildren<engine::MeshRenderer>()) {
            // The ring on the floor reaches far beyond the figure and would swell its box.
            if (!r->mesh || r->gameObject()->name == "SightRing") continue;
            const engine::Bounds b = r->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of the corner number pick the signs of x, y and z: 5 is binary
                // 101 and gives (1, -1, 1). Boxing all eight projected corners encloses the mesh,
                // perhaps with room to spare, which makes the overlap check stricter.
                const glm::vec3 p = b.center + b.extents * glm::vec3((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1,
                                                                      (corner & 4) ? 1 : -1);
                box.Add(glm::vec2(camera->WorldToScreenPoint(p)));
            }
        }
        return box;
    }
    ScreenBox Button() const {
        const engine::UiPlacement face = engine::RectTransform::Of(crewmate->buttonKill->gameObject())->Placement();
        ScreenBox box;
        const glm::vec2 size = face.size;
        for (glm::vec2 corner : {glm::vec2(0.0f), glm::vec2(size.x, 0.0f), size, glm::vec2(0.0f, size.y)}) {
            // The corners lie in the button's own plane, from (0, 0) to its size; the matrix takes
            // them into the world so that the camera can project them.
            const glm::vec3 world(face.matrix * glm::vec4(corner, 0.0f, 1.0f));
            box.Add(glm::vec2(camera->WorldToScreenPoint(world)));
        }
        return box;
    }
};

TEST_P(KillButtonPlaceTest, TheButtonSitsBesideItsCrewmateClearOfThePlayerAndATapKills) {
    StandAndLook(GetParam());
    const ScreenBox button = Button();
    const ScreenBox killer = Drawn(player->gameObject());
    const ScreenBox crew = Drawn(crewmate->gameObject());

    EXPECT_FALSE(button.Overlaps(killer, 1.0f)) << "over the player";
    const float width = button.max.x - button.min.x;
    // The larger difference is the sideways gap, negative when the spans overlap. A crewmate at
    // 200 to 260 and a button at 280 to 340 give max(20, -140) = 20, less than the width of 60.
    EXPECT_LT(std::max(button.min.x - crew.max.x, crew.min.x - button.max.x), width) << "not beside its crewmate";
    EXPECT_GT(button.Centre().y, crew.min.y);
    EXPECT_LT(button.Centre().y, crew.max.y);

    input.Tap(button.Centre());
    Step(3);
    EXPECT_EQ(player->target.Get(), crewmate->transform());
}

constexpr Rig STEEP{"Steep", 9.0f, 6.5f, 52.0f};
constexpr Rig LOW{"Low", 4.5f, 6.64f, 31.5f};

// Two rigs, eight bearings (0 to 315) and two distances make 32 cases.
std::vector<Stand> Stands() {
    std::vector<Stand> out;
    for (const Rig& rig : {STEEP, LOW})
        for (float bearing = 0.0f; bearing < 360.0f; bearing += 45.0f)
            for (float distance : {0.9f, 1.6f}) out.push_back({rig, bearing, distance});
    return out;
}

INSTANTIATE_TEST_SUITE_P(AllRound, KillButtonPlaceTest, ::testing::ValuesIn(Stands()), [](const auto& info) {
    const Stand& s = info.param;
    // Test names may not hold a decimal point, so the distance is written in tenths: 1.6 gives
    // "Steep_45deg_16".
    return std::string(s.rig.name) + "_" + std::to_string(static_cast<int>(s.bearing)) + "deg_" +
           std::to_string(static_cast<int>(s.distance * 10.0f));
});

}  // namespace
