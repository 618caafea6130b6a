// Developer harness: plays attempts of one stage with the attempt pilot, starting them straight
// through Game::StartGame (not through the stage select).
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "Commands.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/AutoPlay/AttemptPilot.h"
#include "game/AutoPlay/PilotView.h"
#include "game/AutoPlay/PointerHand.h"
#include "game/Game/Game.h"
#include "game/Scripts/ControlLookup.h"
#include "game/UI/UI_StageSelect/UI_StageSelect.h"
#include "game/FlyingPan/Move.h"
#include "game/GeneralScripts/CanvasTouchDetector.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Graphic.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "game/Lib/Lib.h"
#include "game/Scripts/Initializer.h"
#include "game/Scripts/MainScene.h"
#include "game/Scripts/Stage.h"
#include "game/Scripts/CNS.h"

// The first argument is the stage's ID, and without one the status is 2. An option that is unknown
// or lacks its values is skipped silently. An unknown stage gives 1; otherwise the status is 0,
// whether or not the attempts cleared the stage, so the outcome has to be read from the printed
// lines.
int RunAutopilotDev(int argc, char** argv) {
    if (argc < 1) return 2;
    // Line buffering makes each line appear as it is written even into a pipe or a file. It has to
    // be set before the first output to stdout.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::string stageName = argv[0];
    int attempts = 3;
    uint32_t seed = 1;
    bool verbose = false;
    // With both ends at -1 the trace window is empty, as no time is above and below -1 at once.
    double traceFrom = -1, traceTo = -1;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--attempts") && i + 1 < argc) attempts = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) seed = uint32_t(std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "-v")) verbose = true;
        else if (!std::strcmp(argv[i], "--trace") && i + 2 < argc) { traceFrom = std::atof(argv[++i]); traceTo = std::atof(argv[++i]); }
    }
    namespace fs = std::filesystem;
    // The process ID in the name keeps the data of runs at the same time apart.
    fs::path data = fs::temp_directory_path() / ("tosspan-apdev-" + std::to_string(::getpid()));
    fs::create_directories(data);
    engine::WorldOptions wo;
    wo.seed = seed;
    wo.dataDir = data.string();
    // Taken before the world is built, so the wall time at the end includes loading.
    auto t0 = std::chrono::steady_clock::now();
    {
        // The enclosing block ends the world's life before the data folder is deleted below.
        engine::World world(wo);
        engine::Input::Current().SetScreen(glm::vec2(540, 960), 96);
        // Only errors get through. The text is a string_view, which need not end in a null, so its
        // length is passed along with it.
        world.logger.SetSink([&](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) std::fprintf(stderr, "[log] %.*s\n", int(text.size()), text.data());
        });
        MainScene::Options options;
        Lib::InstallGameLibrary(MainScene::AssetFolder(options));
        MainScene::Register(world.scenes, options);
        world.scenes.LoadScene(MainScene::kName);
        const double dt = 1.0 / 60.0;
        // At most 600 steps of 1/60 s, ten seconds of game time. The Initializer is looked up anew
        // after each step because it may not exist yet.
        for (int i = 0; i < 600; ++i) {
            world.Step(dt);
            Initializer* init = engine::FindObjectOfType<Initializer>(true);
            if (init && init->done) break;
        }
        Stage* stage = Lib::instance()->stage().GetByID(stageName).get();
        if (!stage) {
            std::fprintf(stderr, "no stage %s\n", stageName.c_str());
            return 1;
        }
        Game* game = Game::instance();
        AttemptPilot pilot;
        PointerHand hand;
        // The stamp is the world's time, the same clock as the trace lines, so the two can be read
        // side by side.
        pilot.log = [&](const std::string& s) {
            std::printf("  %7.2f %s\n", world.time.time, s.c_str());
        };
        long frames = 0;
        for (int a = 0; a < attempts; ++a) {
            if (UI_StageSelect* select = UI_StageSelect::instance()) select->Exit();
            game->StartGame(stage);
            // One pilot and one hand serve all the attempts, so what the pilot kept from the last
            // one has to be cleared here.
            pilot.Reset();
            double start = world.time.time;
            bool ended = false, success = false;
            int onDishBefore = 0;
            (void)onDishBefore;
            // The limit is 240 s of world time, not of wall time. Running into it leaves ended
            // false, which is how a timeout is told from a failure later.
            while (!ended && world.time.time - start < 240) {
                PilotView view = PilotView::Look();
                // Look, decide, apply, step: the pilot works from the state the last step left,
                // and the hand is applied before the world moves on. A deltaTime of zero is
                // replaced by the fixed step so that the pilot's own clock still advances.
                pilot.Tick(view, hand, world.time.deltaTime > 0 ? world.time.deltaTime : float(dt));
                hand.Apply();
                world.Step(dt);
                ++frames;
                // With -v one frame in 15 is printed, four a second, and each frame inside the
                // trace window. The window does nothing without -v.
                if (verbose && (frames % 15 == 0 || (world.time.time > traceFrom && world.time.time < traceTo))) {
                    std::printf("    t=%.2f oil=%.2f %s pan(%.2f,%.2f) target(%.2f,%.2f) held=%d", world.time.time, view.oil, pilot.PhaseName(),
                                view.pan.x, view.pan.z, pilot.Target().x, pilot.Target().z, int(hand.held()));
                    for (auto& f : view.foods)
                        std::printf(" | %s s%d rel(%.2f,%.2f) up=%d need=%d dn=%.2f/%.2f upc=%.2f/%.2f", f.kind.c_str(), int(f.state),
                                    f.relative.x, f.relative.z, int(f.faceUp), f.flipsNeeded, f.downCooked, f.downBurned, f.upCooked, f.upBurned);
                    glm::vec3 pp; bool ok = PointerHand::PlanePoint(engine::Input::Current().mousePosition(), pp);
                    std::printf(" || mouse(%.1f,%.1f) btn=%d plane=%d(%.2f,%.2f) delta=(%.3f,%.3f) held=%d cam=%p", engine::Input::Current().mousePosition().x, engine::Input::Current().mousePosition().y, int(engine::Input::Current().GetMouseButton(0)), int(ok), pp.x, pp.z, Move::delta().x, Move::delta().z, int(CanvasTouchDetector::isPointerHeld()), (void*)engine::Camera::main());
                    // Names the UI graphic under the pointer as parent/name; one without a parent
                    // has nothing before the slash.
                    if (auto* hit = engine::UISystem::Current().Raycast(engine::Input::Current().mousePosition())) std::printf(" HIT %s/%s", hit->transform().parent() ? hit->transform().parent()->gameObject().name.c_str() : "", hit->gameObject().name.c_str());
                    std::printf("\n");
                }
                // Failure is tested first and so wins over a clear. A clear needs the game out of
                // play more than 2 s after the start, with as many foods on the dish as there are
                // statuses: with three, a count of 2 is not enough. The test for a count above 0
                // keeps an empty status list from passing.
                if (game->failing) {
                    ended = true;
                } else if (!game->isInGame && world.time.time - start > 2 && game->count_onDish > 0 &&
                           game->count_onDish >= int(game->currentFoodStatus.size())) {
                    ended = true;
                    success = true;
                }
            }
            // After a clear: close the result screen as a player would, back to the stage select.
            for (int i = 0; i < 1200 && success; ++i) {
                std::string why;
                // Up to 1200 steps, 20 s of game time, are allowed for getting back; a tappable
                // start button with an idle hand ends the wait early.
                if (!hand.Busy() && ControlLookup::IsTappable("UI_StageSelect/start")) break;
                // A tap is begun only when the hand is idle, so one under way is never restarted.
                // With nothing to tap yet, the idle hand lets go.
                if (!hand.Busy() && ControlLookup::IsTappable("UI_Result/exit")) hand.TapControl("UI_Result/exit", why);
                else if (!hand.Busy()) hand.Release();
                hand.Apply();
                world.Step(dt);
            }
            const ResultData& r = game->resultData;
            std::printf("attempt %d: %s in %.1f s  score %d (cooked %.2f raw %.2f burned %.2f centre %d faces %d fire %.1f)\n", a + 1,
                        success ? "cleared" : (ended ? "failed" : "timeout"), world.time.time - start,
                        success ? r.score_total : 0, r.cooked, r.raw, r.burned, int(r.center), r.facingUp, r.directFire);
            if (!success) {
                // Wait for the failure routine's restart to pass, then exit the game to start anew.
                for (int i = 0; i < 120; ++i) {
                    // Released in each of the 120 steps, two seconds, so that no press from the
                    // attempt reaches the restarted game.
                    hand.Release();
                    hand.Apply();
                    world.Step(dt);
                }
                game->Exit();
                // Half a second of steps for the exit to run before the next StartGame.
                for (int i = 0; i < 30; ++i) world.Step(dt);
            }
        }
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::printf("frames %ld, wall %.1f s\n", frames, wall);
        // The sink goes first, then the objects, then the registry, all while the world is still
        // alive.
        world.logger.SetSink({});
        world.objects.DestroyAll();
        world.registry.Clear();
    }
    // With an error code the removal does not throw, so a folder that cannot be deleted leaves the
    // status at 0.
    std::error_code ec;
    fs::remove_all(data, ec);
    return 0;
}
