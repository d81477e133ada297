#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace game {

// The game's fixed table: tags, animation parameters, preference keys and
// tuning numbers. Ad account values are not here; they are Settings.
struct Constant {
    static constexpr std::string_view TAG_CREWMATE = "Crewmate";
    static constexpr std::string_view TAG_VENT = "Vent";
    static constexpr std::string_view TAG_KEY = "Key";
    static constexpr std::string_view TAG_BUTTON_VENT = "ButtonVent";
    static constexpr std::string_view TAG_BUTTON_DOOR = "ButtonDoor";
    static constexpr std::string_view TAG_BUTTON_KILL = "ButtonKill";
    static constexpr std::string_view TAG_BUTTON_BROOM = "ButtonBroom";
    static constexpr std::string_view TAG_BODY = "Body";
    static constexpr std::string_view TAG_FRUIT = "Fruit";
    static constexpr std::string_view TAG_LIGHT_OFF = "LightOff";
    static constexpr std::string_view TAG_BUTTON_LIGHT_OFF = "ButtonLightOff";

    static constexpr std::string_view ANIM_VENT_DOWN = "VentDown";
    static constexpr std::string_view ANIM_VENT_UP = "VentUp";
    static constexpr std::string_view ANIM_ATTACK = "Attack";
    static constexpr std::string_view ANIM_ATTACK_FRUIT = "AttackFruit";
    static constexpr std::string_view ANIM_ATTACK_GUN = "AttackGun";
    static constexpr std::string_view ANIM_OPEN_DOOR = "Open";
    static constexpr std::string_view ANIM_CLOSE_DOOR = "Close";
    static constexpr std::string_view ANIM_BROOM = "Broom";
    static constexpr std::string_view ANIM_SPEED = "Speed";
    static constexpr std::string_view ANIM_SUPRIE = "Surprise";
    static constexpr std::string_view ANIM_THROW_FRUIT = "ThrowFruit";
    static constexpr std::string_view ANIM_HAND_THROW_FRUIT = "Hand";

    static constexpr std::string_view KEY_MONEY = "Money";
    static constexpr std::string_view KEY_KEY = "Key";
    static constexpr std::string_view KEY_BONUS = "Bonus";
    static constexpr std::string_view KEY_LEVEL = "Level";
    static constexpr std::string_view KEY_HAT = "Hat";
    static constexpr std::string_view KEY_SKIN = "Skin";
    static constexpr std::string_view KEY_PET = "Pet";
    static constexpr std::string_view KEY_CURRENT_ITEM_BONUS = "CurrentItemBonus";
    static constexpr std::string_view KEY_CURRENT__TYPE_ITEM_BONUS = "CurrentTypeBonus";
    static constexpr std::string_view KEY_SAVE_HAT = "ListHats";
    static constexpr std::string_view KEY_SAVE_SKIN = "ListSkins";
    static constexpr std::string_view KEY_SAVE_PET = "ListPets";
    static constexpr std::string_view KEY_SAVE_MAX_LEVEL = "MaxLevel";
    static constexpr std::string_view KEY_CURRENT_WEAPON = "Weapon";
    static constexpr std::string_view KEY_KNIFE = "Knife";
    static constexpr std::string_view KEY_GUN = "Gun";
    // 1 once the bonus level of the current bonus turn has been played.
    static constexpr std::string_view KEY_IS_PLAYED_BONUS = "IsPlayedBonus";
    // The player has rated the game or been sent to its store page.
    static constexpr std::string_view KEY_RATED = "Rated";
    // 1: sound off, 0: on.
    static constexpr std::string_view KEY_MUTE = "Mute";

    static constexpr int32_t MAX_LEVEL = 90;
    static constexpr int32_t NUM_SHOW_RATE = 3;
    static constexpr int32_t LEVEL_UNLOCK_WEAPON = 10;
    static constexpr int32_t LEVEL_UNLOCK_BROOM = 20;
    static constexpr int32_t LEVEL_UNLOCK_GHOST = 30;
    static constexpr int32_t LEVEL_UNLOCK_LIGHT_OFF = 50;
    static constexpr int32_t LEVELS_PER_BONUS = 8;  // see IsBonusTurn
    static constexpr float TIME_LEVEL_BONUS = 20.0f;
    static constexpr int32_t MAX_KEY = 3;  // keys held at most; the HUD has a slot for each
    static constexpr int32_t FULL_BONUS = 100;  // bonus-item progress, in percent, that gives the item
    static constexpr int32_t MONEY_PER_FRUIT = 10;

    // Indexed by weapon level; index 0 is never used, and the last entry is
    // out of reach so a level-10 weapon stays at 10.
    static constexpr std::array<int32_t, 11> EXP_WEAPON{0,    800,  1600,  3200,  4800,    6000,
                                                        7200, 9000, 12000, 15000, 99999999};
    static constexpr int32_t MAX_EXP_NEW_WEAPON = EXP_WEAPON[1];  // a level-1 weapon's next level
    static constexpr int32_t MAX_LEVEL_WEAPON = 10;
    static constexpr int32_t EXP_PER_ADS = 800;

    static constexpr int32_t MAX_RANDOM = 1000;
    static constexpr int32_t RATE_MULTI = 10;
    static constexpr float RATE_TO_BONUS_TREAsURE = 50.0f;
    static constexpr int32_t TINY_MONEY_IN_TREASURE = 400;
    static constexpr int32_t SMALL_MONEY_IN_TREASURE = 600;
    static constexpr int32_t MEDIUM_MONEY_IN_TREASURE = 800;
    static constexpr int32_t BIG_MONEY_IN_TREASURE = 1000;

    static constexpr float TIME_OFF_ELECTRIC = 8.0f;
    static constexpr float TIME_OFF_SLOW = 10.0f;
    static constexpr float SPEED_SLOW = 0.5f;
    static constexpr float RADIUS_RADAR_LIGHT_OFF = 0.6f;
    static constexpr float RADIUS_RADAR_LIGHT_ON = 4.0f;
    static constexpr float TIME_CHECK_REWARD = 1.0f;
};

// A bonus level comes once before every hunt level whose number is a
// multiple of LEVELS_PER_BONUS; KEY_IS_PLAYED_BONUS marks it played.
constexpr bool IsBonusTurn(int32_t level) { return level % Constant::LEVELS_PER_BONUS == 0; }

}  // namespace game
