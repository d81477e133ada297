#pragma once

namespace engine {

// An axis-aligned rectangle; x, y is the bottom-left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    bool Contains(float px, float py) const { return px >= x && px < xMax() && py >= y && py < yMax(); }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
