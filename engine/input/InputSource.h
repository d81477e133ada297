#pragma once

namespace engine {

// Something that feeds Input once a frame: window events or a script.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll() = 0;
};

}  // namespace engine
