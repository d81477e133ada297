/*
 * Feeds made-up SDL events through the real SDL queue and checks what the static Input state
 * reports afterwards. A test builds an SdlInput on the shared window, pushes events, polls once to
 * stand for a frame, and then asserts. Both the queue and Input outlive a single test, so the
 * fixture clears them before the body runs.
 */
#include <SDL.h>

#include <gtest/gtest.h>

#include "GlTestContext.h"
#include "engine/input/Input.h"
#include "engine/render/SdlInput.h"

namespace {

using engine::Input;
using engine::Key;

// SDL events pushed into the queue reach Input the way a real device's would.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = rendertest::SharedWindow();
        // The skip returns from SetUp and keeps the test body from running, so the bodies can
        // dereference window without a check of their own.
        if (!window) GTEST_SKIP() << "no SDL window";
        engine::Screen::SetSize(rendertest::WIDTH, rendertest::HEIGHT);
        // Events left in the queue, such as those from creating the window, would otherwise be
        // polled along with the test's own.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Input::Reset();
    }
    void TearDown() override { Input::Reset(); }
    // SDL copies the event into its queue, so passing the address of the parameter is fine. It
    // returns 1 only when the event was queued; 0 means an event filter dropped it.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Starting a frame before polling keeps the down and up edges tied to the events of this poll,
    // so each call acts as one frame.
    void Poll(engine::SdlInput& input) {
        Input::BeginFrame();
        input.Poll();
    }
    engine::Window* window = nullptr;
};

// Zeroing the event first leaves fields such as the repeat flag at 0, so it reads as a fresh key
// press or release.
SDL_Event KeyEvent(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    return e;
}

TEST_F(SdlInputTest, ArrowsWasdAndEscapeMapToTheirKeys) {
    engine::SdlInput input(*window);
    const std::pair<SDL_Scancode, Key> keys[] = {{SDL_SCANCODE_LEFT, Key::Left}, {SDL_SCANCODE_UP, Key::Up},
                                                 {SDL_SCANCODE_W, Key::W}, {SDL_SCANCODE_D, Key::D},
                                                 {SDL_SCANCODE_ESCAPE, Key::Escape}};
    for (const auto& [code, key] : keys) {
        Push(KeyEvent(code, true));
        Poll(input);
        EXPECT_TRUE(Input::GetKeyDown(key));
        // The release goes into a later frame than the press, so the down edge can be seen before
        // the key is let go.
        Push(KeyEvent(code, false));
        Poll(input);
        EXPECT_FALSE(Input::GetKey(key));
    }
}

TEST_F(SdlInputTest, MouseIsThePointerWithTheOriginAtTheBottom) {
    engine::SdlInput input(*window);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 30;
    Push(e);
    Poll(input);
    EXPECT_TRUE(Input::GetMouseButtonDown());
    // SDL counts y from the top, so 30 pixels down becomes HEIGHT - 30 here, while x stays 10.
    EXPECT_EQ(Input::MousePosition(), glm::vec2(10, rendertest::HEIGHT - 30));
}

TEST_F(SdlInputTest, OnlyTheFirstFingerDrivesThePointer) {
    engine::SdlInput input(*window);
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 7;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.25f;
    Push(e);
    // The event is reused, so y stays 0.25 and only the finger and its x change. Both touches
    // arrive in one poll; had the second taken over, x would be three quarters of the width.
    e.tfinger.fingerId = 8;
    e.tfinger.x = 0.75f;
    Push(e);
    Poll(input);
    EXPECT_TRUE(Input::GetMouseButton());
    // Finger coordinates are fractions of the window measured from its top, so y = 0.25 becomes
    // 0.75 of the height.
    EXPECT_EQ(Input::MousePosition(), glm::vec2(rendertest::WIDTH * 0.25f, rendertest::HEIGHT * 0.75f));
    e.type = SDL_FINGERUP;  // the second finger lifting leaves the pointer held
    Push(e);
    Poll(input);
    EXPECT_TRUE(Input::GetMouseButton());
    // Lifting finger 7, the one that began the press, is what ends it.
    e.tfinger.fingerId = 7;
    Push(e);
    Poll(input);
    EXPECT_TRUE(Input::GetMouseButtonUp());
}

TEST_F(SdlInputTest, TheGamepadsButtonsAndDPadAreKeys) {
    engine::SdlInput input(*window);
    const std::pair<SDL_GameControllerButton, Key> buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, Key::GamepadA},
        {SDL_CONTROLLER_BUTTON_B, Key::GamepadB},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::GamepadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::GamepadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::GamepadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::GamepadRight}};
    for (const auto& [button, key] : buttons) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = static_cast<Uint8>(button);
        Push(e);
        Poll(input);
        EXPECT_TRUE(Input::GetKeyDown(key)) << static_cast<int>(key);
        e.type = SDL_CONTROLLERBUTTONUP;
        Push(e);
        Poll(input);
        EXPECT_FALSE(Input::GetKey(key)) << static_cast<int>(key);
    }
    // B is a way back, as Escape is.
    SDL_Event e{};
    // The loop above released B, so this is a new press and gives a down edge again.
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_B;
    Push(e);
    Poll(input);
    EXPECT_TRUE(Input::GetBackDown());
}

TEST_F(SdlInputTest, TheGamepadsStartButtonIsAKeyAndTheWindowsFocusIsKept) {
    engine::SdlInput input(*window);
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    Push(e);
    Poll(input);
    EXPECT_TRUE(Input::GetKeyDown(Key::GamepadStart));
    e.type = SDL_CONTROLLERBUTTONUP;
    Push(e);
    Poll(input);
    EXPECT_FALSE(Input::GetKey(Key::GamepadStart));

    // Focus must be held at the start, or the loss checked below would prove nothing.
    ASSERT_TRUE(Input::HasFocus());
    SDL_Event w{};
    w.type = SDL_WINDOWEVENT;
    w.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(w);
    Poll(input);
    EXPECT_FALSE(Input::HasFocus());
    w.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Push(w);
    Poll(input);
    EXPECT_TRUE(Input::HasFocus());
}

TEST_F(SdlInputTest, CloseEventAsksTheWindowToClose) {
    engine::SdlInput input(*window);
    SDL_Event e{};
    // A quit event carries no window, so the request reaches this one through the SdlInput built
    // on it.
    e.type = SDL_QUIT;
    Push(e);
    Poll(input);
    EXPECT_TRUE(window->closeRequested());
}

}  // namespace
