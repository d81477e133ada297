#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace content {

// A square white image whose alpha at pixel (x, y) is `alpha(x, y)`, from 0
// to 1, painted only once it is first drawn or read: headless, never.
class WhiteShape {
public:
    static std::shared_ptr<engine::Texture> Build(int size, std::string name, std::function<float(int, int)> alpha);
};

}  // namespace content
