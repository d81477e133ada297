#pragma once
#include <cstdint>
#include <optional>

#include "engine/input/InputSource.h"

struct _SDL_GameController;

namespace engine {

class Window;

// The SDL event pump as an input source: the mouse and the first touch
// finger drive the primary pointer, keys and a controller's start button map
// to engine::Key, the first game controller's left stick (past a dead zone)
// to the gamepad stick. Window events go to the window; its focus to Input.
class SdlInput : public InputSource {
public:
    explicit SdlInput(Window& window);
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void Poll() override;

    static constexpr float STICK_DEAD_ZONE = 0.2f;

private:
    void OpenFirstController();

    Window& window;
    _SDL_GameController* controller = nullptr;
    std::optional<int64_t> finger;  // the touch that acts as the pointer
};

}  // namespace engine
