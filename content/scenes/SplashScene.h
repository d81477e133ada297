#pragma once

namespace content {

// The loading scene: its bar, the shipped catalogue, and the persistent
// root with GameManager and the pooled equipment, which survives every
// later scene load.
void BuildSplashScene();

}  // namespace content
