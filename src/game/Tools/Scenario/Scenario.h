#pragma once
// A scripted run of the cooking scene (MainWorld, with the zoom off) without a window: foods placed or spawned, the pan moved
// frame by frame (or the pointer driven), settings and votes, for a fixed number of fixed-length
// frames. Run() prints one JSON object per line: an event per launch, landing, counted flip and
// failure, then a last line with the final state. The format is in docs/scenario-format.md.
// Same scenario, same output, byte for byte.
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class World;
}

class Scenario {
public:
    struct FoodPlacement {
        std::string kind;
        glm::vec3 position{0};
        bool faceUp = true;
        glm::vec3 velocity{0};
    };
    struct PanMove {
        int frame = 0;
        glm::vec3 move{0};  // the drag displacement Move::delta of that frame, world units
    };
    struct Pointer {
        int frame = 0;
        float x = 0, y = 0;  // viewport units (0..1 from the bottom left)
        bool held = false;
    };

    // The most frames a scenario may ask for: about 46 hours of play at 60 fps.
    static constexpr int kMaxFrames = 10'000'000;

    uint32_t seed = 1;
    double dt = 1.0 / 60.0;   // seconds per frame
    int frames = 0;
    bool fire = true;         // the stove burns and the run counts as an attempt in play
    bool raw = true;          // foods start raw
    std::vector<FoodPlacement> foods;
    std::vector<std::string> spawn;  // kinds laid out by the spawner
    std::vector<PanMove> pan;
    std::vector<Pointer> pointer;
    int jump = 0;             // Sensitivity.jump
    float speedScale = 1;     // Move.speedScale
    std::optional<float> oil;      // the oil level, set once the oil routine runs
    std::optional<int> bringDish;  // the frame on which the dish is brought
    std::vector<std::pair<int, int>> forbidMove;  // inclusive frame ranges of a forbidding vote
    bool trace = false;       // also print every food's state at the end of every frame

    // For callers that picture the run (not read from the file): once the World is made,
    // before the scene is built, and after the last frame while the World still lives.
    std::function<void(engine::World&)> onStart;
    std::function<void(engine::World&)> onFinished;
    // Called after each frame with the number of frames run so far; returning false stops the
    // run there (Run then returns false, its temporary folder removed, and prints no final line).
    std::function<bool(int framesDone)> onFrame;

    // Reads a scenario; none with `error` set for malformed JSON, a wrongly typed key, a missing
    // `frames` or one that is not a whole number from 0 to kMaxFrames.
    static std::optional<Scenario> Parse(const std::string& jsonText, std::string* error = nullptr);

    // Runs the scenario in a fresh World (seeded, its own temporary data folder) with the food
    // kinds of `assetFolder`/lib.json, writing each line to `out` (and flushing it) as it
    // happens. Returns false (with `error`) when the scenario names an unknown food kind or
    // onFrame stopped it.
    bool Run(std::ostream& out, const std::string& assetFolder, std::string* error = nullptr) const;
};
