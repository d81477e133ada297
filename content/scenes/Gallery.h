#pragma once

namespace content {

// Every model of the game laid out in rows on a floor, for a look and a
// screenshot: the skins on figures, hats, pets, knives and guns by level,
// bodies and the ghost, fruit and loot, consoles, ship parts, furniture and
// effects. Scene "Gallery".
class Gallery {
public:
    static void Build();
};

}  // namespace content
