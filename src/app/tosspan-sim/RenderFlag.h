#pragma once
// `tosspan-sim run ... --render OUT.png [--size WxH]`: the scenario's last frame drawn offscreen
// by the game's renderer (an OpenGL 3.3 core or GLES 3.0 context from SDL's offscreen video
// driver, no window system needed) of the scene as the window shows it, saved as a PNG.
#include <memory>
#include <string>

class Scenario;

struct RenderFlag {
    std::string out;  // empty: no picture
    int width = 540;
    int height = 960;

    // Takes "--render PATH" or "--size WxH" at argv[i] (advancing i past its value). False when
    // argv[i] is neither; `error` set (and true returned) for a malformed value.
    bool Parse(int& i, int argc, char** argv, std::string& error);

    // Prepares the picture: makes the context and hooks the scenario so that its World draws
    // with it and its last frame is drawn and saved. False with `error` when no context can be
    // had.
    bool Attach(Scenario& scenario, std::string& error);
    // After the run: false with the reason when the picture could not be saved.
    bool Finish(std::string& error) const;

    // The context the run draws with; it lives until the process ends.
    std::shared_ptr<void> context;
    std::shared_ptr<std::string> saveError = std::make_shared<std::string>();
    std::shared_ptr<bool> saved = std::make_shared<bool>(false);
};
