// Ray casts and overlap spheres: order, origins inside colliders, layer masks, triggers, lengths.
#include "PhysicsTestUtil.h"

namespace physicstest {
namespace {

using engine::GameObject;
using engine::Layers;
using engine::QueryTriggers;

// Layers by index: queries need no names.
constexpr int kMiddleLayer = 3;
constexpr int kFarLayer = 2;

class QueryTest : public PhysicsFixture {
protected:
    // Three boxes along +z at 5, 10 and 15; the middle one is a trigger on a layer of its own.
    void SetUp() override {
        // A ray from the origin meets these unit boxes at z = 4.5, 9.5 and 14.5, half a unit
        // before each centre. The distances and ray lengths in the tests below rest on these
        // numbers. This box keeps the default layer, which the two-layer case relies on.
        near_ = Box("near", {0, 0, 5});
        middle_ = Box("middle", {0, 0, 10}, glm::vec3(1.0f), true);
        middle_->SetLayer(kMiddleLayer);
        far_ = Box("far", {0, 0, 15});
        far_->SetLayer(kFarLayer);
    }
    // Keeps the order of the hits, so comparing the result also checks the sorting.
    std::vector<std::string> Names(const std::vector<engine::RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.gameObject->name());
        return out;
    }
    GameObject *near_ = nullptr, *middle_ = nullptr, *far_ = nullptr;
};

TEST_F(QueryTest, RayCastReportsTheFirstHitWithPointNormalAndDistance) {
    // With a direction of length 2, a distance counted in multiples of it would be 2.25; the
    // expected 4.5 is in world units.
    auto hit = world.RayCast({0, 0, 0}, {0, 0, 2});  // the direction need not be a unit vector
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, near_);
    EXPECT_EQ(hit->collider, near_->GetComponent<engine::Collider>());
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
}

TEST_F(QueryTest, RayCastAllIsNearestFirst) {
    // created out of order, so the order cannot come from the list of colliders
    Box("nearest", {0, 0, 2});
    EXPECT_EQ(Names(world.RayCastAll({0, 0, 0}, {0, 0, 1})),
              (std::vector<std::string>{"nearest", "near", "middle", "far"}));
    // The same row seen from the other end must come out reversed, which rules out an order fixed
    // by position along z.
    EXPECT_EQ(Names(world.RayCastAll({0, 0, 20}, {0, 0, -1})),
              (std::vector<std::string>{"far", "middle", "near", "nearest"}));
}

TEST_F(QueryTest, ColliderContainingTheOriginIsNotHit) {
    auto hit = world.RayCast({0, 0, 5}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, middle_);
    // The near box spans 4.5 to 5.5, so 5.2 is inside it but off centre; it is left out of the
    // full list as well.
    EXPECT_EQ(Names(world.RayCastAll({0, 0, 5.2f}, {0, 0, 1})), (std::vector<std::string>{"middle", "far"}));
}

// One set of filters and the names it should let through, nearest first. An empty list means that
// the single ray cast must report no hit either.
struct RayCase {
    const char* name;
    float length;
    unsigned mask;
    QueryTriggers triggers;
    std::vector<std::string> expected;
};

// Deriving from QueryTest gives each case the same three boxes from SetUp.
class RayFilterTest : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayFilterTest, LengthMaskAndTriggersChooseTheHits) {
    const RayCase& c = GetParam();
    EXPECT_EQ(Names(world.RayCastAll({0, 0, 0}, {0, 0, 1}, c.length, c.mask, c.triggers)), c.expected);
    // The single cast gets the same filters and must agree with the front of the full list.
    auto first = world.RayCast({0, 0, 0}, {0, 0, 1}, c.length, c.mask, c.triggers);
    if (c.expected.empty()) {
        EXPECT_FALSE(first);
        // Leaves before front() is called on an empty vector, which would be undefined.
        return;
    }
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject->name(), c.expected.front());
}

INSTANTIATE_TEST_SUITE_P(
    Filters, RayFilterTest,
    ::testing::Values(
        RayCase{"Everything", engine::kUnlimitedDistance, Layers::kAll, QueryTriggers::Hit, {"near", "middle", "far"}},
        RayCase{"TriggersIgnored", engine::kUnlimitedDistance, Layers::kAll, QueryTriggers::Ignore, {"near", "far"}},
        RayCase{"ShortRay", 9.0f, Layers::kAll, QueryTriggers::Hit, {"near"}},
        RayCase{"JustReachesMiddle", 9.5f, Layers::kAll, QueryTriggers::Hit, {"near", "middle"}},
        RayCase{"MiddleLayerOnly", engine::kUnlimitedDistance, Layers::Mask(kMiddleLayer), QueryTriggers::Hit,
                {"middle"}},
        RayCase{"MiddleLayerWithoutTriggers", engine::kUnlimitedDistance, Layers::Mask(kMiddleLayer),
                QueryTriggers::Ignore, {}},
        RayCase{"TwoLayers", engine::kUnlimitedDistance, Layers::Mask(Layers::kDefault) | Layers::Mask(kFarLayer),
                QueryTriggers::Hit, {"near", "far"}},
        RayCase{"NoLayer", engine::kUnlimitedDistance, 0u, QueryTriggers::Hit, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, UnlimitedRayReachesFarObjectsAndBadRaysHitNothing) {
    Box("distant", {0, 100000, 0}, {10, 10, 10});
    auto hit = world.RayCast({0, 0, 0}, {0, 1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name(), "distant");
    // A zero direction and a negative length both give an empty result.
    EXPECT_FALSE(world.RayCast({0, 0, 0}, {0, 0, 0}));
    EXPECT_FALSE(world.RayCast({0, 0, 0}, {0, 0, 1}, -1.0f));
}

TEST_F(QueryTest, SpheresAndCapsulesAreHitOnTheirCurvedSurfaces) {
    GameObject* ball = engine.CreateObject("ball");
    ball->transform().SetLocalPosition({10, 0, 0});
    ball->transform().SetLocalScale({2, 1, 1});  // the largest scale factor sizes the radius
    ball->AddComponent<engine::SphereCollider>(0.5f);
    auto hit = world.RayCast({0, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    // The radius 0.5 times the factor 2 is 1, so the surface is met at 10 - 1 = 9.
    EXPECT_NEAR(hit->distance, 9.0f, 1e-4f);
    GameObject* pill = engine.CreateObject("pill");
    pill->transform().SetLocalPosition({-10, 0, 0});
    pill->AddComponent<engine::CapsuleCollider>(0.5f, 2.0f);
    hit = world.RayCast({-10, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, pill);
    // The capsule's height of 2 includes its round ends: the top is at y = 1, four units below the
    // ray's start at 5.
    EXPECT_NEAR(hit->distance, 4.0f, 1e-4f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
}

TEST_F(QueryTest, RotatedBoxIsHitOnItsSlope) {
    // a ramp: a flat box tilted 45 degrees about x, so a ray down meets its slope
    GameObject* ramp = Box("ramp", {0, 0, -20}, {4, 0.2f, 10});
    ramp->transform().SetLocalEulerAngles({-45, 0, 0});
    auto hit = world.RayCast({0, 10, -20}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, ramp);
    // Only the size of z is checked, since its sign depends on which way the ramp leans; y must be
    // positive, out of the upper side.
    EXPECT_NEAR(std::fabs(hit->normal.z), std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(hit->normal.y, std::sqrt(0.5f), 1e-3f);
}

TEST_F(QueryTest, OverlapSphereWithAndWithoutTriggers) {
    auto names = [](const std::vector<engine::Collider*>& found) {
        std::vector<std::string> out;
        for (auto* c : found) out.push_back(c->gameObject().name());
        return out;
    };
    // The centre at 7.5 is 2 units from the near box's back face at 5.5 and from the middle box's
    // front at 9.5. Radius 2.1 therefore touches both and 1.9 touches neither.
    EXPECT_EQ(names(world.OverlapSphere({0, 0, 7.5f}, 2.1f)), (std::vector<std::string>{"near", "middle"}));
    EXPECT_EQ(names(world.OverlapSphere({0, 0, 7.5f}, 2.1f, Layers::kAll, QueryTriggers::Ignore)),
              (std::vector<std::string>{"near"}));
    EXPECT_EQ(names(world.OverlapSphere({0, 0, 7.5f}, 1.9f)), (std::vector<std::string>{}));
    // Radius 50 covers the whole row, so the mask alone picks the result.
    EXPECT_EQ(names(world.OverlapSphere({0, 0, 12.5f}, 50.0f, Layers::Mask(kFarLayer))),
              (std::vector<std::string>{"far"}));
}

TEST_F(QueryTest, QueriesSeeObjectsWhereTheyStandBetweenSteps) {
    // No step runs in this test, so the queries themselves must pick up the new transform. The
    // face is first at 3 - 0.5 = 2.5, then at 3 - 1.5 = 1.5 once the box is three units long.
    near_->transform().SetPosition({0, 0, 3});
    auto hit = world.RayCast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
    near_->transform().SetLocalScale({1, 1, 3});  // rescaled: a longer box
    EXPECT_NEAR(world.RayCast({0, 0, 0}, {0, 0, 1})->distance, 1.5f, 1e-4f);
}

TEST_F(QueryTest, HiddenOrDisabledCollidersAreNotHitAndReturnWhereTheyNowStand) {
    near_->SetActive(false);
    EXPECT_EQ(world.RayCast({0, 0, 0}, {0, 0, 1})->gameObject, middle_);
    EXPECT_TRUE(world.OverlapSphere({0, 0, 5}, 0.1f).empty());
    near_->transform().SetPosition({0, 0, 2});  // moved while hidden
    // A step passes while the box is hidden, so its return must use the transform of that moment,
    // with the face at 2 - 0.5 = 1.5.
    Steps(1);
    near_->SetActive(true);
    auto hit = world.RayCast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, near_);
    EXPECT_NEAR(hit->distance, 1.5f, 1e-4f);
    // Here the object stays active and only its collider is switched off, which must hide it from
    // rays just the same.
    near_->GetComponent<engine::Collider>()->SetEnabled(false);
    EXPECT_EQ(world.RayCast({0, 0, 0}, {0, 0, 1})->gameObject, middle_);
}

}  // namespace
}  // namespace physicstest
