/*
 * Assembles the money display from a card, a gem and a caption, then attaches the components that
 * update and animate it.
 */
#include "content/ui/MoneyLabel.h"

#include "content/ui/ChangeBump.h"
#include "content/ui/Diamond.h"
#include "content/ui/Label.h"
#include "content/ui/Palette.h"
#include "content/ui/Panel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/CurrentMoney.h"

namespace content::ui {

void MoneyLabel(engine::Transform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax) {
    engine::Transform* money = Card("Money", parent, anchorMin, anchorMax, Palette::SHADE)->transform();
    Diamond("Gem", money, {0.14f, 0.5f}, 56.0f);
    engine::Text* amount = Label("TxtCurrentMoney", money, "0", 48, {0.26f, 0.0f}, {0.96f, 1.0f});
    // The updater sits on the card and is handed the caption it writes to; "0" is only the
    // starting text.
    money->gameObject()->AddComponent<game::CurrentMoney>()->txtCurrentMoney = amount;
    // The bump reads and scales its own object, so it goes on the caption, leaving card and gem
    // still.
    amount->gameObject()->AddComponent<ChangeBump>();
}

}  // namespace content::ui
