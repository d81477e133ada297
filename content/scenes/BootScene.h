#pragma once

namespace content {

// The first scene: the boot splash, which loads "Splash".
void BuildBootScene();

}  // namespace content
