#pragma once

namespace content {

// Scene "AppIcon": the killer, knife raised, on a round stage against the
// night, for the desktop icon (scripts/icon renders it to dist/stowaway.png).
class AppIcon {
public:
    static void Build();
};

}  // namespace content
