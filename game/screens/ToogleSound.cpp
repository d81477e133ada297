/*
 * Switching sets the listener volume and saves the inverse as a mute flag: on stores 0, off stores
 * 1.
 */
#include "game/screens/ToogleSound.h"

#include "engine/audio/AudioListener.h"
#include "engine/services/PrefStore.h"
#include "engine/ui/Toggle.h"
#include "game/core/Constant.h"

namespace game {

void ToogleSound::Start() {
    // A missing key reads as 0, so the switch first shows on.
    if (toggleOff) toggleOff->SetIsOnWithoutNotify(engine::PlayerPrefs::GetInt(Constant::KEY_MUTE, 0) == 0);
}

void ToogleSound::OnToogleChange(bool _val) {
    engine::AudioListener::volume = _val ? 1.0f : 0.0f;
    engine::PlayerPrefs::SetInt(Constant::KEY_MUTE, _val ? 0 : 1);
    engine::PlayerPrefs::Save();
}

}  // namespace game
