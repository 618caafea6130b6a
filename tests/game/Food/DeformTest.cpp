// Soft and solid deformation, doneness and the template data of the food kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/Food/Decoration.h"
#include "game/Food/FoodKind.h"
#include "game/Food/FoodLibAsset.h"
#include "game/Food/FoodLibrary.h"
#include "game/Game/Game.h"
#include "game/Lib/Lib.h"
#include "game/Food/SoftDeform.h"
#include "game/Food/SolidDeform.h"
#include "support/game/SimSandbox.h"
#include "support/LogCapture.h"

namespace {

// Gives null for a food with another kind of deformation, so callers either assert the result or
// pass a kind known to be soft.
SoftDeform* Soft(Food* f) { return dynamic_cast<SoftDeform*>(f->deformable()); }

// Lowest and highest point of the current shape above the pan (world heights).
std::pair<float, float> HeightRange(Food* f) {
    // Needs a soft food with at least one point; the start values are only placeholders that the
    // first point replaces. Heights go through the food's transform, so the result also holds for
    // a food lying face down.
    SoftDeform* d = Soft(f);
    float lo = 1e9f, hi = -1e9f;
    for (const glm::vec3& p : d->vrts) {
        float y = f->transform().TransformPoint(p).y;
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    }
    return {lo, hi};
}

TEST(SoftDeform, LyingFaceUpOnALevelSurfaceRestsOnItWithItsThicknessProfile) {
    SimSandbox sim;
    Food* egg = sim.Place("Egg", {0, 0.5f, 0});
    sim.Frames(120);
    ASSERT_EQ(egg->state, Food::State::OnPan);
    SoftDeform* d = Soft(egg);
    ASSERT_NE(d, nullptr);
    auto [lo, hi] = HeightRange(egg);
    EXPECT_GE(lo, 0.01f - 1e-4f) << "never below the surface";
    // The highest rest point rises to y + frontPadding above the surface.
    float top = 0;
    for (const glm::vec3& p : d->orgVrts) top = std::max(top, p.y);
    EXPECT_NEAR(hi, top + d->frontPadding, 1e-3f);
    // The padding is 0.7 of the highest rest point, so the top of a lying food ends at 1.7 times
    // that height. A rest point at 0.1 gives a padding of 0.07 and a top at 0.17.
    EXPECT_NEAR(d->frontPadding, 0.7f * top, 1e-6f);
}

TEST(SoftDeform, TurnedOverItUsesTheBackPaddingAndTheOtherSideRestsOnTheSurface) {
    SimSandbox sim;
    Food* egg = sim.Place("Egg", {0, 0.5f, 0}, false);
    sim.Frames(120);
    SoftDeform* d = Soft(egg);
    ASSERT_FALSE(egg->faceUp);
    // Face down the mesh's upper side is underneath: its points sit on the floor.
    float bottom = 0;
    for (size_t i = 0; i < d->vrts.size(); ++i) {
        bottom = std::min(bottom, d->orgVrts[i].y);
        float y = egg->transform().TransformPoint(d->vrts[i]).y;
        // Only points clearly on the upper side at rest are checked, since those are underneath
        // now. Rim points and the former underside have other heights.
        if (d->orgVrts[i].y > 0.02f) {
            EXPECT_NEAR(y, 0.01f, 2e-3f) << "point " << i;
        }
    }
    EXPECT_NEAR(d->backPadding, 0.7f * bottom, 1e-6f);
    // The former underside is now on top, at -(y + backPadding) above the surface.
    auto [lo, hi] = HeightRange(egg);
    // Both terms are negative here, hence the sign change. With a lowest rest point of -0.05 the
    // padding is -0.035 and the top lies at 0.085.
    EXPECT_NEAR(hi, -(bottom + d->backPadding), 1e-3f);
}

TEST(SoftDeform, InTheAirEveryPointReturnsAtHalfAUnitPerSecond) {
    SimSandbox sim(false);
    Food* egg = sim.Place("Egg", {0, 30, 0});
    // Without gravity the food stays in the air, so no landing interferes with the return of the
    // point.
    egg->gravityFactor = 0;
    SoftDeform* d = Soft(egg);
    d->vrts[5] = d->orgVrts[5] + glm::vec3(0, 0.2f, 0);
    // A frame brings the point 0.5 / 60 closer, so 0.2 takes 24 frames. After 23 of them about
    // 0.0083 is left, just above the 0.005 checked next.
    sim.Frames(23);
    EXPECT_GT(glm::distance(d->vrts[5], d->orgVrts[5]), 0.005f);
    sim.Frames(1);
    EXPECT_NEAR(glm::distance(d->vrts[5], d->orgVrts[5]), 0.0f, 1e-5f) << "back after 0.4 s";
}

TEST(SoftDeform, RelaxingPointsFollowTheirNeighboursNoFurtherThanPointThree) {
    SimSandbox sim(false);
    Food* egg = sim.Place("Egg", {0, 30, 0});
    egg->gravityFactor = 0;
    SoftDeform* d = Soft(egg);
    // Lying on a collider that is nowhere under the food: every point relaxes.
    d->currentCollider = sim.scene.pan->gameObject().GetComponent<engine::Collider>();
    egg->state = Food::State::OnDish;  // keep the food's own step out of it
    const size_t i = 0;
    // The samples include the point itself, so it moves along with its neighbours. All of them are
    // 5 away from rest, which would pull the point far beyond the 0.3 limit if the offset were not
    // clamped.
    for (const Influence& inf : d->influences[i].samples) d->vrts[size_t(inf.index)] += glm::vec3(5, 0, 0);
    const glm::vec3 before = d->vrts[i];
    // Called directly so that exactly one step is applied and can be compared with a value worked
    // out by hand.
    d->ApplyDeformation();
    // The pull is toward rest + 0.3 (clamped), at 0.5/s: one frame moves 0.5/60 toward it.
    glm::vec3 target = d->orgVrts[i] + glm::vec3(0.3f, 0, 0);
    glm::vec3 expected = before + glm::normalize(target - before) * (0.5f / 60.0f);
    // The sag comes on top of the pull and is not part of the 0.5 per second: 0.1 / 60 downwards
    // in this one frame.
    expected += glm::vec3(0, -0.1f / 60.0f, 0);  // the sag
    EXPECT_NEAR(d->vrts[i].x, expected.x, 1e-4f);
    EXPECT_NEAR(d->vrts[i].y, expected.y, 1e-4f);
}

TEST(SoftDeform, InfluencesAreTheFiveNearestRestPointsNearestFirst) {
    SimSandbox sim(false);
    SoftDeform* d = Soft(sim.Template("Pancake"));
    ASSERT_EQ(d->influences.size(), d->orgVrts.size());
    // Taking every 37th point spreads the check over the mesh without walking through all of it.
    for (size_t i = 0; i < d->influences.size(); i += 37) {
        const auto& s = d->influences[i].samples;
        // A point is its own nearest neighbour, at distance 0 and with full weight. Code that
        // reads the samples can rely on the first one being the point itself.
        EXPECT_EQ(s[0].index, int(i));
        EXPECT_FLOAT_EQ(s[0].mag, 0);
        EXPECT_FLOAT_EQ(s[0].weight, 1);
        for (size_t k = 1; k < 5; ++k) {
            EXPECT_LE(s[k - 1].mag, s[k].mag);
            // The weight drops by half for each unit of distance: 0.8 at 0.4, and 0 from 2 units
            // on.
            EXPECT_FLOAT_EQ(s[k].weight, std::clamp(1 - 0.5f * s[k].mag, 0.0f, 1.0f));
        }
    }
}

TEST(SolidDeform, ModelIsPushedTowardTheCameraByCamDist) {
    SimSandbox sim;
    Food* toast = sim.Place("Toast", {0.2f, 0.5f, 0.1f});
    auto* d = toast->deformable();
    d->camDist = 0;
    sim.Frames(60);
    EXPECT_EQ(toast->model->transform().position(), toast->transform().position());
    d->camDist = 0.5f;
    sim.Frames(1);
    // The direction is worked out after the frame, from where the food is now, because the offset
    // is measured from the food's own position. Only the model moves; the food's transform stays
    // in place.
    glm::vec3 toCamera = glm::normalize(engine::Camera::main()->transform().position() - toast->transform().position());
    EXPECT_NEAR(glm::distance(toast->model->transform().position(), toast->transform().position() + toCamera * 0.5f), 0,
                1e-4f);
}

TEST(Doneness, BrownsOnlyTheSideFacingThePanAndOnlyWhileInPlay) {
    SimSandbox sim;
    Food* egg = sim.Place("Egg", {0, 0.5f, 0});
    // Placed foods start out looking cooked, so they must be turned raw first or the heated points
    // could not be told from the untouched ones.
    egg->TurnRaw();
    egg->burnFactor = 1;  // 0.06 per second at full heat: cooked from about 4.2 s
    sim.Frames(60 * 5);
    Deformable* d = egg->deformable();
    int lowerHeated = 0, upperRaw = 0, lower = 0, upper = 0;
    for (size_t i = 0; i < d->cols.size(); ++i) {
        // Points whose normal leans up by less than 0.3 count as the lower side, so the side walls
        // are expected to brown as well. All others must stay at exactly 0.
        if (d->nrms[i].y < 0.3f) {
            ++lower;
            lowerHeated += d->cols[i].x > 0.25f;
        } else {
            ++upper;
            upperRaw += d->cols[i].x == 0.0f;
        }
    }
    // At 0.06 per second, 5 s could give at most 0.30. The 0.25 needed is reached after about 4.2
    // s, which leaves some 0.8 s for the fall and for heat below its full value.
    EXPECT_EQ(lowerHeated, lower) << "5 s at full heat cooks the whole underside";
    EXPECT_EQ(upperRaw, upper);
    int raw, ckd, brn;
    d->GetRawCkdBrn(raw, ckd, brn);
    // The counts of the food itself must agree with the split by normals: the untouched upper
    // points are raw, and the lower ones fall into the two other groups.
    EXPECT_EQ(raw, upper);
    EXPECT_EQ(ckd + brn, lower);

    sim.scene.game->isInGame = false;
    // This is a copy, so it keeps the colours of this moment while the frames below run.
    const std::vector<glm::vec4> frozen = d->cols;
    sim.Frames(60);
    EXPECT_EQ(d->cols, frozen) << "soft foods only brown during an attempt";
}

TEST(Doneness, BurnFactorMapsIntoItsBand) {
    SimSandbox sim(false);
    Food* egg = sim.Template("Egg");
    struct Case {
        float food, deformable;
    };
    // The factor is clamped to 0..1 and then mapped linearly onto 0.03..0.06, so 0.1 gives 0.03 +
    // 0.1 * 0.03 = 0.033. Values of 5 and -1 end at the two edges, and even a factor of 0 still
    // browns slowly.
    for (Case c : {Case{0.1f, 0.033f}, Case{1, 0.06f}, Case{5, 0.06f}, Case{-1, 0.03f}, Case{0, 0.03f}}) {
        egg->burnFactor = c.food;
        EXPECT_NEAR(egg->deformable()->burnFactor(), c.deformable, 1e-6f) << c.food;
    }
}

TEST(Doneness, TemplatesLookCookedAndTurnRawMakesEveryPointRaw) {
    SimSandbox sim(false);
    Food* pancake = sim.Template("Pancake");
    for (const glm::vec4& c : pancake->deformable()->cols) ASSERT_EQ(c, glm::vec4(0.5f, 0.5f, 0.5f, 1));
    Food* placed = sim.Place("Pancake", {0, 1, 0});
    placed->TurnRaw();
    // Raw means zero in all four components, including the last one, which is 1 in the cooked
    // look.
    for (const glm::vec4& c : placed->deformable()->cols) ASSERT_EQ(c, glm::vec4(0));
    // Turning raw must also reach the mesh: the array in the deformable and the colours of the
    // mesh are separate and have to match.
    EXPECT_EQ(placed->deformable()->mesh->colors(), placed->deformable()->cols);
}

TEST(Decoration, InTheAirTurnsBackToItsRestRotationAtNinetyDegreesPerSecond) {
    SimSandbox sim(false);
    Food* egg = sim.Place("Egg", {0, 30, 0});
    egg->gravityFactor = 0;
    auto* d = egg->deformable();
    ASSERT_FALSE(d->decorations.empty());
    Decoration* yolk = d->decorations[0].get();
    // The offset is 45 degrees from rest. At 90 degrees per second a frame takes back 1.5, so 15
    // frames leave half of it.
    yolk->transform().SetLocalRotation(yolk->orgRot * engine::Quat::AngleAxis(45, glm::vec3(1, 0, 0)));
    sim.Frames(15);  // 22.5 degrees back
    EXPECT_NEAR(engine::Quat::Angle(yolk->transform().localRotation(), yolk->orgRot), 22.5f, 0.5f);
    // The turn needs 30 frames and this makes 31, so the last one shows that the decoration stops
    // at its rest rotation and does not swing past it.
    sim.Frames(16);
    EXPECT_NEAR(engine::Quat::Angle(yolk->transform().localRotation(), yolk->orgRot), 0.0f, 0.1f);
}

TEST(FoodKinds, EveryKindLoadsWithItsShapeAndSoftFoodsHaveTheirPointBudget) {
    // The capture has to exist before the sandbox, because the food kinds are loaded while the
    // sandbox is built and their errors would be missed otherwise.
    testing_support::LogCapture log;
    SimSandbox sim(false);
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Dump();
    const char* soft[] = {"Egg", "Pancake", "Bacon", "Steak", "FishFillet"};
    const char* solid[] = {"Sausage", "Gyoza", "Toast"};
    for (const char* id : soft) {
        Food* f = sim.Template(id);
        ASSERT_NE(f, nullptr) << id;
        auto* d = Soft(f);
        ASSERT_NE(d, nullptr) << id;
        EXPECT_GE(d->orgVrts.size(), 150u) << id;
        EXPECT_LE(d->orgVrts.size(), 400u) << id;
    }
    for (const char* id : solid) {
        Food* f = sim.Template(id);
        ASSERT_NE(f, nullptr) << id;
        EXPECT_NE(dynamic_cast<SolidDeform*>(f->deformable()), nullptr) << id;
    }
    EXPECT_TRUE(sim.Template("Egg")->hasFace);
    EXPECT_EQ(sim.Template("Pancake")->flipNum, 2);
    EXPECT_GT(sim.Template("Bacon")->oilFactor, 0);
    EXPECT_GT(sim.Template("Gyoza")->stickSpeed, 0);
    EXPECT_FALSE(sim.Template("Egg")->gameObject().activeSelf()) << "templates stay hidden";
}

TEST(FoodKinds, MeshNormalsPointOutOfTheFood) {
    FoodMeshParams p;
    p.sizeX = 1;
    p.sizeZ = 1;
    p.thickness = 0.1f;
    for (const char* shape : {"slab", "dome", "capsule"}) {
        p.shape = shape;
        auto mesh = FoodMesh::Make(p, shape);
        // The shapes lie around the origin, so a vertex position can serve as the outward
        // direction. A normal counts as outward when it does not point against that direction.
        int outward = 0;
        for (int i = 0; i < mesh->vertexCount(); ++i)
            outward += glm::dot(mesh->normals()[size_t(i)], mesh->vertices()[size_t(i)]) >= 0;
        // A tenth of the normals may deviate. The count is multiplied before it is divided to keep
        // integer precision: 200 vertices need more than 180.
        EXPECT_GT(outward, mesh->vertexCount() * 9 / 10) << shape;
    }
}

TEST(FoodKinds, UnknownIdLogsAndGivesNone) {
    SimSandbox sim(false);
    // Here the capture starts after the sandbox, so that it holds only what the lookup logs.
    testing_support::LogCapture log;
    EXPECT_EQ(sim.scene.library->GetFood("Omelette"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No such food as Omelette"));
}

TEST(FoodKinds, ParseReportsTheBadKey) {
    std::string error;
    // The mesh entry is required, and the message names the missing key. The error argument may be
    // left out, as the next call does.
    EXPECT_FALSE(FoodKind::Parse(R"({"id": "X"})", &error));
    EXPECT_NE(error.find("mesh"), std::string::npos) << error;
    auto kind = FoodKind::Parse(R"({"id": "X", "deform": "solid", "mesh": {"shape": "dome"}, "flipNum": 3})");
    ASSERT_TRUE(kind);
    EXPECT_FALSE(kind->soft);
    EXPECT_EQ(kind->flipNum, 3);
    // Whole numbers only: a fraction or a count past 32 bits is refused, not converted.
    for (const char* json : {R"({"id": "X", "mesh": {"segments": 1.5e25}})", R"({"id": "X", "mesh": {}, "flipNum": 2.5})",
                             R"({"id": "X", "mesh": {"seed": -1}})", R"({"id": "X", "mesh": {"rings": 4294967296}})"}) {
        SCOPED_TRACE(json);
        // 4294967296 is 2 to the 32nd, one more than 32 unsigned bits hold. The seed of -1 is
        // refused with the same message, so negative values do not wrap around.
        EXPECT_FALSE(FoodKind::Parse(json, &error));
        EXPECT_NE(error.find("whole number"), std::string::npos) << error;
    }
}

}  // namespace

namespace {
TEST(FoodKinds, TheAssetLibraryServesPreparedTemplates) {
    // Declared before the library, so that the library and the references taken from it are
    // destroyed first, while this world still exists.
    testing_support::TestWorld world;
    auto lib = Lib::LoadManifest(TOSSPAN_ASSET_DIR "/lib.json", {TOSSPAN_BUILD_ASSET_DIR});
    ASSERT_TRUE(lib);
    auto& foods = lib->food();
    ASSERT_EQ(foods.GetList().size(), 8u);
    // The lookup ignores case here: "egg" finds the food whose id is "Egg".
    engine::Ref<Food> egg = foods.GetByID("egg");
    ASSERT_TRUE(egg);
    EXPECT_EQ(egg->id, "Egg");
    EXPECT_FALSE(egg->gameObject().activeInHierarchy());
    auto* soft = dynamic_cast<SoftDeform*>(egg->deformable());
    ASSERT_NE(soft, nullptr);
    // The neighbour table is already filled although no food was placed and no frame was run, so
    // the library has to prepare it with the template.
    EXPECT_EQ(soft->influences.size(), soft->orgVrts.size());
}
}  // namespace

namespace {
TEST(SoftDeform, ThePanAloneAnswersAPointCastAsTheWholeSceneWould) {
    SimSandbox sim(false);
    engine::Collider* pan = sim.scene.pan->gameObject().GetComponent<engine::Collider>();
    // The pan is moved off the origin so that a cast which ignored its transform would give
    // different hits.
    sim.scene.pan->transform().SetPosition(glm::vec3(0.3f, 0.1f, -0.2f));
    std::vector<engine::RaycastHit> hits;
    int compared = 0;
    for (float x = -1.8f; x <= 1.8f; x += 0.15f)
        for (float z = -1.8f; z <= 1.8f; z += 0.15f) {
            glm::vec3 from(x, 1.2f, z);
            auto alone = pan->SphereCast(from, 0.1f, glm::vec3(0, -1, 0), 1.5f);
            engine::Physics::SphereCastAll(from, 0.1f, glm::vec3(0, -1, 0), 1.5f, hits);
            // The scene query may also report other colliders, so the hit on the pan is picked
            // out. The pointer refers into the hits vector and is only good until the next cast
            // refills it.
            const engine::RaycastHit* inScene = nullptr;
            for (const auto& h : hits)
                if (h.collider == pan) inScene = &h;
            // Misses have to agree too. For hits, point and distance are then compared exactly,
            // since both ways should run the same arithmetic.
            ASSERT_EQ(bool(alone), inScene != nullptr) << x << " " << z;
            if (!alone) continue;
            EXPECT_EQ(alone->point, inScene->point);
            EXPECT_EQ(alone->distance, inScene->distance);
            ++compared;
        }
    // Without a minimum the test would also pass if the casts missed the pan everywhere. The grid
    // makes roughly 600 casts, so about half of them must hit.
    EXPECT_GT(compared, 300);
}
}  // namespace
