#include "game/screens/CounterText.h"

#include "engine/ui/Text.h"

namespace game {

void CounterText::Start() { StartCoroutine(TypeContent()); }

engine::Routine CounterText::TypeContent() {
    const std::string characters = content;
    if (!txtContent || txtContent->text == characters || characters.empty()) co_return;
    const engine::WaitForSeconds wait{SECONDS_PER_CHARACTER};
    // A pass that ends on another text (something else wrote to the widget
    // meanwhile) types the content again after it.
    do {
        for (const char character : characters) {
            if (!txtContent) co_return;
            txtContent->text += character;
            co_await wait;
        }
    } while (txtContent && txtContent->text != characters);
}

}  // namespace game
