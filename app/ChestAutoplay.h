#pragma once

namespace app {

class AutoplayHands;

// The key chests a win with three keys opens: like a person, the bot taps
// a closed chest a beat apart until its keys are gone, says no to the
// video, and leaves (through the prize's panel when it won the prize).
// True while the chest screen is open; `nextTapAt` paces its taps.
bool PlayChests(AutoplayHands& hands, float now, float& nextTapAt);

}  // namespace app
