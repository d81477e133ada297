#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

namespace game {

// A text that types itself out, one character every tenth of a second.
class CounterText : public engine::Component {
public:
    static constexpr float SECONDS_PER_CHARACTER = 0.1f;

    std::string content;
    engine::Ref<engine::Text> txtContent;

    void Start() override;

private:
    engine::Routine TypeContent();
};

}  // namespace game
