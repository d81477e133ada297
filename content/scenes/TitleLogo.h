#pragma once

namespace engine {
class Transform;
}

namespace content {

// The game's title as a logo, for the boot and loading screens: the red
// killer, knife raised, standing over a big "STOWAWAY" in red with a gold
// outline on a dark drop, against the night.
class TitleLogo {
public:
    // The figure and its camera go into the scene; the caption onto `canvas`.
    static void Build(engine::Transform* canvas);
};

}  // namespace content
