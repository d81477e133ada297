#pragma once

namespace engine {

// Force: applied over the next physics step. Impulse: an instantaneous
// change of momentum.
enum class ForceMode { Force, Impulse };

}  // namespace engine
