#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace content {

// The pieces both win popups are built of (the hunt's and the bonus
// level's), so the two look and count alike.
class WinPopupParts {
public:
    // The width of a popup's box in canvas units: the layout's portrait width
    // less a margin, so a landscape window shows a box, not a band.
    static constexpr float BOX_WIDTH = 960.0f;
    // How far sideways the count-up's diamonds scatter on their way.
    static constexpr float DIAMOND_SCATTER_X = 250.0f;

    // A button with a caption on its left and an amount on its right.
    struct AmountButton {
        engine::Button* button;
        engine::Text* amount;
    };

    // A box BOX_WIDTH wide, centred, between two heights of its parent.
    static engine::Transform* Box(const std::string& name, engine::Transform* parent, float yMin, float yMax);
    static AmountButton WithAmount(const std::string& name, engine::Transform* parent, const std::string& caption,
                                   glm::vec2 low, glm::vec2 high, const glm::vec4& colour);
};

}  // namespace content
