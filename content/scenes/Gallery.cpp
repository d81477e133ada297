/*
 * Lays the game's models out for viewing, in two separate scenes. Build sets them in rows on a
 * floor: a Shelf hands out one slot after another, and each model is built under its slot, which
 * gives it place and size. BuildIcons queues the item icons in a studio, requests them together
 * and pins them with the button icons to a flat sheet. Both read the item lists from the data
 * folder and end by fitting a view around what they laid out.
 */
#include "content/scenes/Gallery.h"

#include <string>
#include <vector>

#include "content/icons/IconStudio.h"
#include "content/models/Bodies.h"
#include "content/models/CrewFigure.h"
#include "content/models/Effects.h"
#include "content/models/Equipment.h"
#include "content/models/Hats.h"
#include "content/models/Loot.h"
#include "content/models/ModelKit.h"
#include "content/models/Pets.h"
#include "content/models/Weapons.h"
#include "content/scenes/ViewRig.h"
#include "content/ship/Furniture.h"
#include "content/ship/RoomBuilder.h"
#include "content/ship/ShipData.h"
#include "content/textures/ButtonIcons.h"
#include "content/textures/SkinTextures.h"
#include "content/ui/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/services/Json.h"
#include "game/core/DataFolder.h"
#include "game/core/ListItemData.h"

namespace content {

namespace {

constexpr float COLUMN = 1.0f;
constexpr float ROW = 1.25f;
// Ten columns of width 1 make the shelf 10 wide. The floor and the view in Build are worked out
// from the same constants.
constexpr int COLUMNS = 10;

// Lays objects out left to right, row after row, away from the camera.
class Shelf {
public:
    // Returns the next free slot, starting a new row first if the current one is full. The columns
    // are centred on x 0: column 0 lies at -4.5 and column 9 at 4.5. The scale is set on the slot,
    // so a model built under it shrinks or grows without knowing.
    engine::Transform* Next(float scale = 1.0f, float lift = 0.0f) {
        if (column == COLUMNS) NewRow();
        engine::GameObject* slot = ModelKit::Empty("Slot", nullptr,
                                                   {(column - (COLUMNS - 1) * 0.5f) * COLUMN, lift, row * ROW}, {},
                                                   glm::vec3(scale));
        ++column;
        return slot->transform();
    }
    void NewRow() {
        // An empty row is kept, so repeated calls leave no gap between groups.
        if (column == 0) return;
        column = 0;
        ++row;
    }
    // Counts the current row even when nothing is on it yet: on a new shelf this is 1.25, after
    // two finished rows 3.75.
    float Depth() const { return (row + 1) * ROW; }

private:
    int column = 0;
    int row = 0;
};

// A file that is missing or can't be parsed gives an empty list, so its group is left out and the
// rest of the gallery still gets built.
game::ListItemData Catalogue(const char* file) {
    const auto text = game::DataFolder::ReadText(std::string("items/") + file);
    return text ? engine::FromJson<game::ListItemData>(*text).value_or(game::ListItemData{}) : game::ListItemData{};
}

}  // namespace

void Gallery::Build() {
    Shelf shelf;
    // Skins on figures, each with its own trim colour.
    for (const auto& skin : Catalogue("skins.json").data) {
        const FigureParts figure = CrewFigure::Build(FigureRole::Display, glm::vec4(1.0f), shelf.Next(0.85f));
        figure.root->transform()->SetLocalEulerAngles({0, 180, 0});  // visor to the camera
        auto& materials = figure.bodyRender->materials();
        // The first material takes the skin's texture and the second a plain colour, so the
        // display figure must have at least two.
        materials[0]->SetMainTexture(SkinTextures::Build(skin->id, skin->name));
        materials[1]->SetColor(ui::Palette::RED);
    }
    shelf.NewRow();
    for (const auto& hat : Catalogue("hats.json").data) Hats::Build(hat->name, std::to_string(hat->id), shelf.Next(0.85f, 0.2f));
    shelf.NewRow();
    for (const auto& pet : Catalogue("pets.json").data)
        Pets::Build(pet->name, std::to_string(pet->id), shelf.Next(1.4f)).root->transform()->SetLocalEulerAngles({0, 160, 0});
    shelf.NewRow();
    for (int level = 1; level <= Weapons::LEVELS; ++level)
        Weapons::BuildKnife(level, shelf.Next(1.6f, 0.3f))->transform()->SetLocalEulerAngles({0, -60, 0});
    shelf.NewRow();
    for (int level = 1; level <= Weapons::LEVELS; ++level)
        Weapons::BuildGun(level, shelf.Next(1.6f, 0.3f)).root->transform()->SetLocalEulerAngles({0, -60, 0});
    shelf.NewRow();

    // Aftermath: the first and final looks of a body, the ghost.
    const DeathParts falling = Bodies::BuildDeath(ui::Palette::BLUE, shelf.Next(0.8f));
    // This body and the next hide opposite parts of the same model: what is switched off here
    // stays on there.
    falling.bodyRender_1->gameObject()->SetActive(false);
    falling.backPack->gameObject()->SetActive(false);
    const DeathParts lying = Bodies::BuildDeath(ui::Palette::GREEN, shelf.Next(0.8f));
    lying.bodyRender->gameObject()->SetActive(false);
    lying.backPack_1->gameObject()->SetActive(false);
    Bodies::BuildGhost(ui::Palette::PURPLE, shelf.Next(0.7f));
    Loot::BuildKey(shelf.Next(1.0f, 0.4f));
    Loot::BuildChest(shelf.Next(1.0f));
    const Loot::Chest open = Loot::BuildChest(shelf.Next(1.0f));
    // The second chest is shown open by tipping its lid back 100 degrees. The result of Find is
    // used unchecked, so the chest must have a child called "Lid".
    open.root->transform()->Find("Lid")->SetLocalEulerAngles({-100, 0, 0});
    for (std::string_view kind : Loot::FruitKinds()) Loot::BuildFruit(kind, shelf.Next(1.3f, 0.3f));
    shelf.NewRow();

    for (const char* kind : {"Screen", "Wires", "Valve", "Pump", "Scanner", "Battery", "Plant"})
        Furniture::Console(kind, shelf.Next(0.7f))->transform()->SetLocalEulerAngles({0, 180, 0});
    // The seven consoles above and these three props fill one row of ten.
    for (const char* kind : {"Table", "Crate", "Barrel"})
        Furniture::Prop({kind, {}, glm::vec3(0.7f), 0.0f}, shelf.Next());
    shelf.NewRow();
    for (const char* kind : {"Chair", "Core", "Washer", "Basket", "Planter", "Locker", "Bed", "Antenna", "Telescope", "Bench"})
        Furniture::Prop({kind, {}, glm::vec3(0.7f), 0.0f}, shelf.Next());
    shelf.NewRow();
    // Eleven effects, so the last one goes to a second row.
    for (Effect effect : {Effect::Trail, Effect::Smoke, Effect::Sweat, Effect::Sparkle, Effect::Muzzle, Effect::Firework,
                          Effect::Confetti, Effect::Burst, Effect::Slash, Effect::Impact, Effect::TreasureGlow})
        Effects::Build(effect, shelf.Next(0.6f));
    shelf.NewRow();

    // A room piece with its vents, doors and light switch at the back.
    if (const auto ship = ShipData::Load(); ship && ship->rooms.size() > 2) {
        engine::Transform* room = RoomBuilder::Build(*ship, 2).root->transform();
        // The room is moved back by half its size, so its near edge starts where the shelf ends.
        room->SetPosition({0, 0, shelf.Depth() + ship->roomSize * 0.5f});
    }
    // Leaves 10 behind the shelf for the room, whether or not it was built. The floor then runs
    // from z -2 to this depth.
    const float depth = shelf.Depth() + 10.0f;
    ModelKit::Part("Floor", nullptr, engine::MeshBuilder::Plane(COLUMNS * COLUMN + 2.0f, depth + 2.0f),
                   ModelKit::Lit(ui::Palette::FLOOR), {0, -0.01f, depth * 0.5f - 1.0f});
    ViewRig::Build({-COLUMNS * COLUMN * 0.5f, 0, -1.0f}, {COLUMNS * COLUMN * 0.5f, 1.0f, depth}, 52.0f);
}

void Gallery::BuildIcons() {
    auto* studio = ModelKit::Empty("IconStudio", nullptr)->AddComponent<IconStudio>();
    const auto hats = Catalogue("hats.json"), skins = Catalogue("skins.json"), pets = Catalogue("pets.json");
    std::vector<std::shared_ptr<engine::Texture>> suits;
    // One suit per skin, in the order of the list, so the two passed on below match by index.
    for (const auto& skin : skins.data) suits.push_back(SkinTextures::Build(skin->id, skin->name));
    const Equipment::Icons sets = Equipment::QueueIcons(*studio, hats, skins, suits, pets);
    // Comes after the queueing, so that the request covers all the icons put in the queue.
    studio->RequestAll();
    std::vector<std::shared_ptr<engine::Texture>> icons;
    for (const auto* set : {&sets.hats, &sets.pets, &sets.skins, &sets.knives, &sets.guns})
        icons.insert(icons.end(), set->begin(), set->end());
    // Walks the enum by number from 0 up to Pause, so it relies on Pause being the last value and
    // on there being no gaps. An icon added after it would not appear.
    for (int i = 0; i <= static_cast<int>(ButtonIcon::Pause); ++i) icons.push_back(ButtonIcons::Get(static_cast<ButtonIcon>(i)));
    // A sheet of cards facing a camera that looks straight at them.
    constexpr int ACROSS = 8;
    const auto card = engine::MeshBuilder::Quad(0.95f, 0.95f);
    // Rounded up, so a part-filled last row counts: 17 icons give 24 / 8, or 3 rows.
    const int rows = static_cast<int>(icons.size() + ACROSS - 1) / ACROSS;
    for (size_t i = 0; i < icons.size(); ++i) {
        auto material = std::make_shared<engine::Material>(engine::MaterialKind::UnlitTransparent);
        material->SetMainTexture(icons[i]);
        // Centres the sheet on the origin: x runs from -3.5 to 3.5, and with 3 rows the first is
        // at y 1 and the last at -1.
        const float x = static_cast<float>(i % ACROSS) - (ACROSS - 1) * 0.5f;
        const float y = (rows - 1) * 0.5f - static_cast<float>(i / ACROSS);
        ModelKit::Part(icons[i]->name, nullptr, card, material, {x, y, 0.0f});
    }
    // Set 0.05 behind the cards, as at the same depth it would flicker through them, and 0.4
    // larger than the grid to leave a border.
    ModelKit::Part("Board", nullptr, engine::MeshBuilder::Quad(ACROSS + 0.4f, rows + 0.4f),
                   ModelKit::Glow(ui::Palette::DARK_GREY), {0, 0, 0.05f});
    ViewRig::Build({-ACROSS * 0.5f, -rows * 0.5f, 0}, {ACROSS * 0.5f, rows * 0.5f, 0}, 0.0f, false);
}

}  // namespace content
