/*
 * Opens the store and privacy pages, reading each address from the current settings at the call.
 */
#include "game/screens/WebLinks.h"

#include "engine/services/WebBrowser.h"
#include "game/core/Settings.h"

namespace game {

void OpenStorePage() { engine::WebBrowser::Open(Settings::Current().storePageUrl); }

void OpenPrivacyPolicy() { engine::WebBrowser::Open(Settings::Current().privacyPolicyUrl); }

}  // namespace game
