/*
 * Fills a GameManager with functions that build equipment on demand, and with icon atlases that
 * are painted on demand. Stock makes sure the pool roots exist, installs the makers, builds the
 * skin textures, then queues an icon for each item and hands the results to the atlases. The
 * makers keep a reference to the manager and the atlases keep one to the studio, so both must
 * outlive any call through them. The skin textures have to come before the icons, which are drawn
 * with them.
 */
#include "content/models/Equipment.h"

#include <string>

#include "content/icons/IconStudio.h"
#include "content/models/CrewFigure.h"
#include "content/models/Hats.h"
#include "content/models/ModelKit.h"
#include "content/models/Pets.h"
#include "content/models/Weapons.h"
#include "content/textures/SkinTextures.h"
#include "content/ui/Palette.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/core/GameManager.h"
#include "game/core/ListItemData.h"
#include "game/crew/Pet.h"
#include "game/hunt/Gun.h"

namespace content {

namespace {

// Turned across the icon camera's view (it looks from the front, slightly right).
constexpr glm::vec3 WEAPON_ICON_POSE{-35.0f, 110.0f, 0.0f};

// Keeps a pool root that is already set and creates one only when the reference is empty, so a
// root assigned beforehand is respected.
engine::Transform* PoolRoot(engine::Ref<engine::Transform>& pool, engine::Transform* root, const char* name) {
    if (!pool) pool = ModelKit::Empty(name, root)->transform();
    return pool.Get();
}

// Switches a finished model off and passes it through, so that a maker can build, hide and return
// in one expression.
engine::GameObject* Pooled(engine::GameObject* model) {
    model->SetActive(false);
    return model;
}

// Searches by id rather than by position, since ids need not match list order. The first match
// wins, and an unknown id gives null, which the makers turn into a null object.
std::shared_ptr<game::ItemData> Listed(const std::vector<std::shared_ptr<game::ItemData>>& items, int32_t id) {
    for (const auto& item : items)
        if (item->id == id) return item;
    return nullptr;
}

// Each icon is a whole texture, looked up by its texture's name and painted
// after its first look-up. The studio lives under the manager's root, as long
// as the atlases.
void Fill(engine::SpriteAtlas& atlas, const std::vector<std::shared_ptr<engine::Texture>>& icons, IconStudio& studio) {
    for (const auto& icon : icons) atlas.Add(std::make_shared<engine::Sprite>(icon->name, icon));
    // Look-ups send the sprite's own texture back to the studio, so an atlas must be filled with
    // textures that this same studio returned from Add.
    atlas.onLookup = [&studio](const engine::Sprite& sprite) { studio.Request(*sprite.texture); };
}

// Weapon icons show the weapon from its side, pointing up and right.
engine::GameObject* Sideways(engine::GameObject* weapon) {
    weapon->transform()->SetLocalEulerAngles(WEAPON_ICON_POSE);
    return weapon;
}

// Icons show the skins on a figure seen from the front.
engine::GameObject* SkinnedFigure(const std::shared_ptr<engine::Texture>& skin, engine::Transform* parent) {
    // The figure is built white so that the skin texture in slot 0 shows its own colours; slot 1,
    // the trim, is then set to red for every skin icon.
    const FigureParts figure = CrewFigure::Build(FigureRole::Display, glm::vec4(1.0f), parent);
    auto& materials = figure.bodyRender->materials();
    materials[0]->SetMainTexture(skin);
    materials[1]->SetColor(ui::Palette::RED);
    return figure.root;
}

}  // namespace

// Registers one build function per item and collects the textures at once, before anything is
// painted. The functions run later, after these loops are over, so they capture names, ids, levels
// and textures by value.
Equipment::Icons Equipment::QueueIcons(IconStudio& studio, const game::ListItemData& hats,
                                      const game::ListItemData& skins,
                                      const std::vector<std::shared_ptr<engine::Texture>>& skinTextures,
                                      const game::ListItemData& pets) {
    Icons icons;
    // Weapon levels count from 1, so level 1 lands at index 0 of the icon list.
    for (int level = 1; level <= Weapons::LEVELS; ++level) {
        const std::string number = std::to_string(level);
        icons.knives.push_back(
            studio.Add("Knife_" + number, [level](engine::Transform* at) { return Sideways(Weapons::BuildKnife(level, at)); }));
        icons.guns.push_back(
            studio.Add("Gun_" + number, [level](engine::Transform* at) { return Sideways(Weapons::BuildGun(level, at).root); }));
    }
    for (const auto& hat : hats.data)
        icons.hats.push_back(studio.Add(hat->name, [name = hat->name, id = hat->id](engine::Transform* at) {
            return Hats::Build(name, "Icon", at, id);
        }));
    for (const auto& pet : pets.data)
        icons.pets.push_back(studio.Add(pet->name, [name = pet->name, id = pet->id](engine::Transform* at) {
            // Only the bare model is needed for a picture, so no game::Pet component is attached
            // as makePet does.
            return Pets::Build(name, "Icon", at, id).root;
        }));
    // Skins and textures are paired by index, and the shorter list sets the end: five skins with
    // three textures give three icons.
    for (size_t i = 0; i < skins.data.size() && i < skinTextures.size(); ++i)
        icons.skins.push_back(studio.Add(skins.data[i]->name, [texture = skinTextures[i]](engine::Transform* at) {
            return SkinnedFigure(texture, at);
        }));
    return icons;
}

// The hat and pet makers copy the lists of shared items, so they keep working after the caller's
// catalogue is gone. The manager itself is held by reference.
void Equipment::Stock(game::GameManager& manager, engine::Transform* root, const game::ListItemData& hats,
                      const game::ListItemData& skins, const game::ListItemData& pets) {
    // The makers read these roots each time they are called, so the roots must be set before the
    // first item is asked for.
    PoolRoot(manager.rootKnife, root, "Knives");
    PoolRoot(manager.rootGun, root, "Guns");
    PoolRoot(manager.rootHats, root, "Hats");
    PoolRoot(manager.rootPets, root, "Pets");
    // Takes an index from 0 while the models use levels from 1: index 0 builds level 1, and an
    // index equal to LEVELS returns null.
    manager.makeKnife = [&manager](int32_t index) -> engine::GameObject* {
        if (index >= Weapons::LEVELS) return nullptr;
        return Pooled(Weapons::BuildKnife(index + 1, manager.rootKnife.Get()));
    };
    manager.makeGun = [&manager](int32_t index) -> engine::GameObject* {
        if (index >= Weapons::LEVELS) return nullptr;
        const Weapons::Gun gun = Weapons::BuildGun(index + 1, manager.rootGun.Get());
        // The gun's script needs the muzzle object that was built with the model, so the two are
        // linked here before the gun is handed out.
        gun.root->AddComponent<game::Gun>()->muzzleObj = gun.muzzle;
        return Pooled(gun.root);
    };
    manager.makeHat = [&manager, hats = hats.data](int32_t id) -> engine::GameObject* {
        const auto hat = Listed(hats, id);
        return hat ? Pooled(Hats::Build(hat->name, std::to_string(id), manager.rootHats.Get(), id)) : nullptr;
    };
    manager.makePet = [&manager, pets = pets.data](int32_t id) -> engine::GameObject* {
        const auto pet = Listed(pets, id);
        if (!pet) return nullptr;
        const PetParts parts = Pets::Build(pet->name, std::to_string(id), manager.rootPets.Get(), id);
        // The follower script gets its animator, eyes, trails and fire breath from the parts just
        // built, so it need not search for them by name.
        auto* follower = parts.root->AddComponent<game::Pet>();
        follower->mAnim = parts.anim;
        for (engine::GameObject* eye : parts.eyes) follower->eyes.push_back(eye);
        for (engine::GameObject* trail : parts.trailsObj) follower->trailsObj.push_back(trail);
        follower->fireBreath = parts.fireBreath;
        return Pooled(parts.root);
    };
    // Textures are appended in catalogue order. The list must be empty beforehand, or QueueIcons
    // would pair skins with the wrong textures.
    for (const auto& skin : skins.data) manager.listTextureSkin.push_back(SkinTextures::Build(skin->id, skin->name));

    auto* studio = ModelKit::Empty("IconStudio", root)->AddComponent<IconStudio>();
    // Runs after the skin textures are built; with an empty list no skin icon would be queued.
    Icons icons = QueueIcons(*studio, hats, skins, manager.listTextureSkin, pets);
    Fill(manager.hatsSpriteAtlas, icons.hats, *studio);
    Fill(manager.SkinsSpriteAtlas, icons.skins, *studio);
    Fill(manager.petsSpriteAtlas, icons.pets, *studio);
    Fill(manager.knifeSpriteAtlas, icons.knives, *studio);
    Fill(manager.gunSpriteAtlas, icons.guns, *studio);
}

}  // namespace content
