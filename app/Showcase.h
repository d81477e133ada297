#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AutoplayHands.h"
#include "app/CommandLine.h"
#include "engine/core/System.h"

namespace engine {
class RenderSystem;
class ScriptedInput;
}  // namespace engine

namespace app {

class Autoplay;

// `--scene Showcase`: walks through every screen and effect of the game in
// turn, a few seconds each, from the boot of a fresh profile. The bots play
// to the moments a level has to reach (a kill, a report, the win); the rest
// are opened as the game opens them. With `--showcase-shots DIR` each moment
// is drawn once, offscreen, to DIR/NN-name-WxH.png.
class Showcase : public engine::System {
public:
    // `render` is drawn only for a shot when shots are asked for.
    Showcase(engine::ScriptedInput& input, engine::RenderSystem& render, std::string shotsFolder);
    ~Showcase() override;

    void Input() override;
    bool Done() const { return step >= moments.size() && pendingShot.empty(); }
    // The moments that were never reached, by name; empty on a full run.
    const std::vector<std::string>& Missed() const { return missed; }

private:
    struct Moment {
        const char* name;                           // also the shot's name
        std::function<void(Showcase&)> enter;       // once, as the moment begins
        std::function<bool(Showcase&)> reached;
        float hold;                                 // seconds from reached to the shot
        bool botWaits = false;                      // the bot stands still until the shot
        std::function<void(Showcase&)> drive = {};  // every frame until the shot, if any
    };
    static std::vector<Moment> Script();

    void Begin(size_t index);
    void Shoot();
    void PlayAs(CommandLine::Bot who, int level);
    void DropBot();
    void OpenSpin();
    void WalkIntoVent();

    engine::ScriptedInput& input;
    engine::RenderSystem& render;
    std::string shotsFolder;
    AutoplayHands hands;
    CommandLine botOptions;
    std::unique_ptr<Autoplay> bot;
    std::vector<Moment> moments;
    std::vector<std::string> missed;
    size_t step = 0;
    float enteredAt = 0.0f;
    float reachedAt = -1.0f;
    float nextTapAt = 0.0f;
    int crewAtEnter = 0;
    std::string pendingShot;
};

}  // namespace app
