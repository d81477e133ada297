#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Texture;
}

namespace content {

// Paints item icons from their models. Each job's texture exists from the
// start, named and blank, so look-ups find it at once; on its first frame
// the studio builds each model far below the ship on a layer of its own,
// renders it into the job's texture and throws it away. Without a GPU the
// icons stay blank placeholders.
class IconStudio : public engine::Component {
public:
    static constexpr int SIZE = 128;
    static constexpr int LAYER = 31;

    struct Job {
        std::shared_ptr<engine::Texture> icon;
        // Builds the model under the given parent and returns its root.
        std::function<engine::GameObject*(engine::Transform*)> build;
    };

    std::vector<Job> jobs;

    // A named placeholder texture and its job.
    std::shared_ptr<engine::Texture> Add(std::string name, std::function<engine::GameObject*(engine::Transform*)> build);

    void Start() override;
};

}  // namespace content
