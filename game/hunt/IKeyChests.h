#pragma once
#include <cstdint>

namespace game {

// The key-chest screen as the level and its chests see it (the screens sit
// above the hunt level; TreasureScreen implements this); found as the one
// live component implementing it.
class IKeyChests {
public:
    virtual ~IKeyChests() = default;
    // Opens the screen after a win with a full set of keys.
    virtual void Show() = 0;
    // Keys left on the screen; a chest reacts to taps only while one is.
    virtual int32_t KeysLeft() const = 0;
    // A tapped chest takes its key at once, so quick taps never open more
    // chests than there are keys; false when none is left.
    virtual bool TakeKey() = 0;
    // A chest that opened asks what it holds; `_id` is its index.
    virtual void GetItemInTreasure(int32_t _id) = 0;
};

}  // namespace game
