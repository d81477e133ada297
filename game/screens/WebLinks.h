#pragma once

namespace game {

// The game's two web pages, at the addresses the settings give.
void OpenStorePage();
void OpenPrivacyPolicy();

}  // namespace game
