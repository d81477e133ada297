#pragma once

namespace content {

// Every model of the game laid out in rows on a floor, for a look and a
// screenshot: the skins on figures, hats, pets, knives and guns by level,
// bodies and the ghost, fruit and loot, consoles, ship parts, furniture and
// effects. Scene "Gallery".
class Gallery {
public:
    static void Build();
    // Scene "GalleryIcons": every item icon as the shop shows it, painted
    // from the models on the first frame, then the buttons' pictograms.
    static void BuildIcons();
};

}  // namespace content
