#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// A note that announces what the levels from one number on bring. It shows
// at the start of the first such level and never again on this installation:
// the preference store keeps a marker under its key.
class UnlockPopup : public engine::Component {
public:
    engine::Ref<engine::GameObject> popupUnlock;  // inactive in the scene

    void Start() override;

protected:
    UnlockPopup(std::string_view key, int32_t unlockLevel) : key(key), unlockLevel(unlockLevel) {}

private:
    std::string_view key;
    int32_t unlockLevel;
};

}  // namespace game
