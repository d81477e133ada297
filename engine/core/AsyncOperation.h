#pragma once

namespace engine {

// Progress of an asynchronous scene load; isDone once the new scene is built.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0.0f;
};

}  // namespace engine
