#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Texture;
}

namespace content {

// Paints item icons from their models, each when a screen first wants it
// (painting them all costs a launch a fifth of a second with no shader
// cache). Each icon's texture exists from the start, named and blank, so
// look-ups find it at once; on the studio's next frame (a model built while
// a scene is still being built would not be drawn yet) it builds the model
// far below the ship on a layer of its own, renders it into the texture and
// throws it away. Without a GPU the icons stay blank placeholders.
class IconStudio : public engine::Component {
public:
    static constexpr int SIZE = 128;
    static constexpr int LAYER = 31;

    // Builds a model under the given parent and returns its root.
    using Builder = std::function<engine::GameObject*(engine::Transform*)>;

    // A named placeholder texture, painted later from the builder's model.
    std::shared_ptr<engine::Texture> Add(std::string name, Builder build);
    // The icon is painted next frame if it still waits; any other texture is left alone.
    void Request(const engine::Texture& icon);
    void RequestAll();

    void Update() override;

private:
    struct Job {
        std::shared_ptr<engine::Texture> icon;
        Builder build;
    };
    std::vector<Job> waiting, requested;

    void PaintJobs(const std::vector<Job>& jobs);
};

}  // namespace content
