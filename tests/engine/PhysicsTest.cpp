// Physics: bodies under forces and damping, solid and trigger contacts, filters, picking, moved bodies.
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "tests/engine/EngineFixture.h"

namespace {

using enginetest::EngineTest;
using enginetest::Probe;
using eng::Vec2;
using eng::Vec3;

// Runs bodies and colliders through the engine's Box2D world and checks motion, contacts, ignored
// pairs and picking. A helper builds an object with a circle or box collider and, if wanted, a
// rigid body; probes then record the contacts that they are told of. Physics advances in fixed
// steps of 0.02 s inside the stepped frames, so positions and speeds follow from the number of
// steps. Picking is asked directly with a world point and works between frames too. Loops over
// cases destroy their objects and step once, so that the next case starts in a world without them.
enum class Shape { Circle, Box };

class Physics : public EngineTest {
protected:
    // Size is the full width, a circle's diameter or a box's side, so the default shape reaches
    // 0.5 from its centre. An object without a rigid body still collides, but is not moved by
    // forces.
    eng::GameObject& Body(const std::string& name, const std::string& tag, Vec2 at, bool rigid,
                          Shape shape = Shape::Circle, bool trigger = false, float size = 1) {
        auto& object = engine.CreateObject(name, tag);
        object.localPosition = Vec3(at);
        if (rigid) object.AddComponent<eng::RigidBody>();
        if (shape == Shape::Circle) {
            auto& circle = object.AddComponent<eng::CircleCollider>();
            circle.radius = size * 0.5f;
            circle.isTrigger = trigger;
        } else {
            auto& box = object.AddComponent<eng::BoxCollider>();
            box.size = {size, size};
            box.isTrigger = trigger;
        }
        return object;
    }
    // Follows the pointer without a check, so the object must have been built with rigid set.
    static eng::RigidBody& Rigid(eng::GameObject& object) { return *object.GetComponent<eng::RigidBody>(); }
    // Asks for the base type, so it finds a circle or a box alike.
    static eng::Collider& ColliderOf(eng::GameObject& object) { return *object.GetComponent<eng::Collider>(); }
};

TEST_F(Physics, AForceEveryFixedStepAcceleratesTowardsTheDampedTerminalSpeed) {
    struct Case {
        float mass, damping, force, seconds, expectedSpeed;
    };
    // Without damping the speed is force * time / mass: 1 * 1 / 2 = 0.5. With damping it settles
    // where the two balance, at force / (mass * damping): 4 / (1 * 2) = 2 and 3 / (2 * 1) = 1.5.
    // Those cases run for 10 and 15 seconds to get there.
    const Case cases[] = {
        {1, 0, 1, 1, 1}, {2, 0, 1, 1, 0.5f}, {1, 2, 4, 10, 2}, {2, 1, 3, 15, 1.5f},
    };
    for (const Case& c : cases) {
        auto& runner = Body("runner", "Player", {0, 0}, true);
        eng::RigidBody& rigid = Rigid(runner);
        rigid.mass = c.mass;
        rigid.linearDamping = c.damping;
        // The force is added again in every fixed step, as one push acts for one step only. The
        // hook refers to this iteration's case and body, so the runner has to be gone before the
        // iteration ends.
        AddProbe(runner, "runner").onFixedUpdate = [&](Probe&) { rigid.AddForce({0, c.force}); };
        Seconds(c.seconds);
        EXPECT_NEAR(rigid.Velocity().y, c.expectedSpeed, 0.02f * c.expectedSpeed)
            << "mass " << c.mass << " damping " << c.damping;
        EXPECT_NEAR(rigid.Velocity().x, 0, 1e-5f);
        EXPECT_GT(runner.Position().y, 0);
        engine.Destroy(runner);
        Frames(1);
    }
}

TEST_F(Physics, FiftyStepsOfUnitForceMoveAUnitMassAsTheStepRuleSays) {
    auto& runner = Body("runner", "Player", {0, 0}, true);
    AddProbe(runner, "runner").onFixedUpdate = [&](Probe&) { Rigid(runner).AddForce({1, 0}); };
    Frames(60);
    // v grows by 0.02 a step and x by 0.02 v: 0.0004 * (1 + 2 + ... + 50).
    EXPECT_NEAR(Rigid(runner).Velocity().x, 1.0f, 1e-4f);
    // A smooth acceleration would give 0.5. The extra 0.01 comes from moving with the speed
    // already raised in the same step, so this value pins the order of the two updates.
    EXPECT_NEAR(runner.Position().x, 0.51f, 1e-3f);
}

TEST_F(Physics, DampingSlowsAFreeBody) {
    struct Case {
        float damping, expected;
    };
    // The expected speeds are a smooth decay over one second: about 3.68 for damping 1 and 0.50
    // for damping 3. The 3 per cent band leaves room for damping that is applied in steps.
    const Case cases[] = {{0, 10}, {1, 10 * std::exp(-1.f)}, {3, 10 * std::exp(-3.f)}};
    for (const Case& c : cases) {
        auto& ball = Body("ball", "Ball", {0, 0}, true);
        Rigid(ball).linearDamping = c.damping;
        Rigid(ball).SetVelocity({10, 0});
        Frames(1);  // no fixed step yet in the first frame
        Frames(60);
        EXPECT_NEAR(Rigid(ball).Velocity().x, c.expected, 0.03f * c.expected + 1e-4f) << "damping " << c.damping;
        engine.Destroy(ball);
        Frames(1);
    }
}

TEST_F(Physics, VelocitySetBeforeOrAfterTheBodyExistsIsReadBackAndMovesIt) {
    auto& early = Body("early", "Ball", {0, 0}, true);
    // Set before a frame has run, so the velocity has to be kept and handed to the body later.
    Rigid(early).SetVelocity({3, 4});
    EXPECT_EQ(Rigid(early).Velocity(), Vec2(3, 4)) << "read back before the first frame";
    auto& late = Body("late", "Ball", {0, 10}, true);
    Frames(1);
    Rigid(late).SetVelocity({-2, 0});
    EXPECT_EQ(Rigid(late).Velocity(), Vec2(-2, 0));
    // These sixty frames hold fifty fixed steps, exactly one second, so the distances equal the
    // velocities. The later ball keeping its height also shows that nothing pulls bodies down.
    Frames(60);
    EXPECT_NEAR(early.Position().x, 3, 1e-3f);
    EXPECT_NEAR(early.Position().y, 4, 1e-3f);
    EXPECT_NEAR(late.Position().x, -2, 1e-3f);
    EXPECT_NEAR(late.Position().y, 10, 1e-5f);
}

struct ObstacleCase {
    const char* name;
    Shape shape;
    // The two flags are independent: a trigger may have a rigid body too, as the last case does.
    bool rigid, trigger;
};
// "Moving" means that the obstacle has a rigid body and can be pushed; it is given no speed of its
// own.
const ObstacleCase kObstacles[] = {
    {"still circle", Shape::Circle, false, false},
    {"still box", Shape::Box, false, false},
    {"moving circle", Shape::Circle, true, false},
    {"moving box", Shape::Box, true, false},
    {"circle trigger", Shape::Circle, false, true},
    {"box trigger", Shape::Box, false, true},
    {"moving trigger", Shape::Box, true, true},
};

TEST_F(Physics, SolidCollidersStopARunnerAndTriggersLetItThroughReportingBothEnds) {
    for (const ObstacleCase& c : kObstacles) {
        auto& runner = Body("runner", "Player", {0, 0}, true);
        Rigid(runner).SetVelocity({5, 0});
        Probe& runnerProbe = AddProbe(runner, "runner");
        auto& obstacle = Body("obstacle", "Post", {3, 0}, c.rigid, c.shape, c.trigger);
        Probe& obstacleProbe = AddProbe(obstacle, "obstacle");
        // At speed 5 a free runner covers 10 units, well past the obstacle at 3.
        Seconds(2);
        const std::string kind = c.trigger ? "Trigger" : "Collision";
        if (c.trigger) {
            EXPECT_GT(runner.Position().x, 9) << c.name;
            EXPECT_EQ(runnerProbe.contacts, (std::vector<std::string>{"TriggerEnter obstacle/Post",
                                                                      "TriggerExit obstacle/Post"}))
                << c.name;
        } else {
            // Measured from where the obstacle is now, since one with a rigid body may have been
            // pushed along. Two half-widths of 0.5 keep the centres about 1 apart; 0.9 allows a
            // slight overlap.
            EXPECT_LT(runner.Position().x, obstacle.Position().x - 0.9f) << c.name;
            ASSERT_FALSE(runnerProbe.contacts.empty()) << c.name;
            // Only the first entry is compared, so a pair that parts again and adds more entries
            // does not fail the test.
            EXPECT_EQ(runnerProbe.contacts.front(), "CollisionEnter obstacle/Post") << c.name;
        }
        ASSERT_FALSE(obstacleProbe.contacts.empty()) << c.name;
        EXPECT_EQ(obstacleProbe.contacts.front(), kind + "Enter runner/Player") << c.name;
        engine.Destroy(runner);
        engine.Destroy(obstacle);
        // The destroyed pair leaves at the end of this frame; otherwise the next runner would
        // start inside the old objects' path.
        Frames(1);
    }
}

TEST_F(Physics, ContactsArriveAfterTheStepWithBothColliders) {
    auto& runner = Body("runner", "Player", {0, 0}, true);
    // Overlaps the runner from the start, so the contact begins at the first fixed step, in the
    // second frame.
    auto& zone = Body("zone", "TryZone", {0.5f, 0}, false, Shape::Box, true);
    int calls = 0;
    AddProbe(runner, "runner").onContact = [&](Probe& p, const eng::Contact& contact) {
        ++calls;
        // Box2D locks its world while it steps, and bodies must not be created or destroyed then.
        // An unlocked world shows that the handler runs after the step.
        EXPECT_FALSE(p.engine().physics.World().IsLocked()) << "handlers may change the world";
        EXPECT_EQ(&contact.other, &zone);
        EXPECT_EQ(&contact.otherCollider, &ColliderOf(zone));
        EXPECT_EQ(&contact.ownCollider, &ColliderOf(runner));
        EXPECT_EQ(contact.Tag(), "TryZone");
        EXPECT_EQ(contact.Name(), "zone");
        // Changing the world here is allowed: a new body joins at once.
        Body("spawned", "Dust", {5, 5}, true);
    };
    Frames(2);
    // Counted because the checks inside the handler would pass unnoticed if it were not called.
    EXPECT_EQ(calls, 1);
    EXPECT_NE(engine.Find("spawned"), nullptr);
}

TEST_F(Physics, AChildCollidersContactsAlsoReachItsRigidBodyParentButNotItsOwnBody) {
    auto& runner = Body("runner", "Player", {0, 0}, true);
    Probe& runnerProbe = AddProbe(runner, "runner");
    auto& reach = engine.CreateObject("reach", "TackleZone", &runner);
    auto& reachCircle = reach.AddComponent<eng::CircleCollider>();
    // The reach extends to 1.5 and the enemy has a radius of 0.5, so they touch when the centres
    // are 2 apart, after one second at speed 2. At 1.2 s the enemy is near 1.6, still outside the
    // distance of 1 at which it would hit the runner.
    reachCircle.radius = 1.5f;
    reachCircle.isTrigger = true;
    Probe& reachProbe = AddProbe(reach, "reach");
    auto& enemy = Body("enemy", "Enemy", {4, 0}, true);
    Probe& enemyProbe = AddProbe(enemy, "enemy");
    eng::Collider* ownCollider = nullptr;
    runnerProbe.onContact = [&](Probe&, const eng::Contact& contact) { ownCollider = &contact.ownCollider; };
    Rigid(enemy).SetVelocity({-2, 0});
    Seconds(1.2f);  // into the reach, not yet against the runner
    // The single entry also shows that the runner is not told of its own child's circle, which
    // surrounds it from the start.
    EXPECT_EQ(runnerProbe.contacts, (std::vector<std::string>{"TriggerEnter enemy/Enemy"}));
    // The parent hears of the contact, but the contact names the child's collider, so a handler
    // can tell which part was touched.
    EXPECT_EQ(ownCollider, &reachCircle);
    EXPECT_EQ(reachProbe.contacts, (std::vector<std::string>{"TriggerEnter enemy/Enemy"}));
    // The other side sees the child that was touched, not the runner that carries it.
    EXPECT_EQ(enemyProbe.contacts, (std::vector<std::string>{"TriggerEnter reach/TackleZone"}));
}

TEST_F(Physics, IgnoredPairsPassThroughEachOtherWithoutContacts) {
    auto& runner = Body("runner", "Player", {0, 0}, true);
    Rigid(runner).SetVelocity({5, 0});
    Probe& probe = AddProbe(runner, "runner");
    auto& ghost = Body("ghost", "Post", {3, 0}, false, Shape::Box);
    auto& wall = Body("wall", "Wall", {8, 0}, false, Shape::Box);
    Frames(1);
    engine.physics.IgnoreCollision(ColliderOf(runner), ColliderOf(ghost));
    // Asked with the arguments the other way round: the order of a pair does not matter.
    EXPECT_TRUE(engine.physics.IsIgnored(ColliderOf(ghost), ColliderOf(runner)));
    EXPECT_FALSE(engine.physics.IsIgnored(ColliderOf(wall), ColliderOf(runner)));
    Seconds(2);
    EXPECT_GT(runner.Position().x, 4);
    // The wall's near side is at 7.5 and the runner's radius is 0.5, so it stops at about 7. That
    // it got there shows that only the named pair is ignored.
    EXPECT_LT(runner.Position().x, 7.1f);
    EXPECT_EQ(probe.contacts, (std::vector<std::string>{"CollisionEnter wall/Wall"}));
}

TEST_F(Physics, IgnoringAPairThatTouchesEndsTheirContact) {
    auto& runner = Body("runner", "Player", {0, 0}, true);
    Probe& probe = AddProbe(runner, "runner");
    auto& zone = Body("zone", "Zone", {0.2f, 0}, false, Shape::Box, true);
    // Two frames, so that the trigger has been entered before the pair is ignored.
    Frames(2);
    engine.physics.IgnoreCollision(ColliderOf(runner), ColliderOf(zone));
    Frames(2);
    // The exit is reported although the two still overlap, so a handler that counts entries and
    // exits stays balanced.
    EXPECT_EQ(probe.contacts, (std::vector<std::string>{"TriggerEnter zone/Zone", "TriggerExit zone/Zone"}));
}

TEST_F(Physics, PickFindsTheNearestVisibleColliderUnderAScreenPoint) {
    auto& cameraObject = engine.CreateObject("Main Camera", "MainCamera");
    cameraObject.localPosition = {1, 1, -10};
    eng::Camera& camera = cameraObject.AddComponent<eng::Camera>();
    auto& back = Body("back", "Player", {1, 1}, false, Shape::Circle, false, 2);
    back.localPosition.z = 1;
    // The camera is at z -10, so the lower z is the nearer one: front at -1 covers back at 1.
    auto& front = Body("front", "Marker", {1, 1}, false, Shape::Box, true, 1);
    front.localPosition.z = -1;
    auto& hidden = Body("hidden", "Marker", {1, 1}, false, Shape::Circle, true, 1);
    hidden.localPosition.z = -2;
    hidden.SetActive(false);
    Frames(1);
    ASSERT_EQ(engine.MainCamera(), &camera);
    // 540 x 960 pixels over 10 world units: 96 pixels a unit, the camera's centre at (270, 480).
    const auto pickAt = [&](Vec2 screen) { return engine.physics.Pick(camera.ScreenToWorld(screen)); };
    EXPECT_EQ(pickAt({270, 480}), &ColliderOf(front));
    // 0.8 units to the right is outside the front box, which reaches 0.5, and inside the back
    // circle, which reaches 1.
    EXPECT_EQ(pickAt({270 + 0.8f * 96, 480}), &ColliderOf(back)) << "only the larger circle reaches here";
    EXPECT_EQ(pickAt({270 + 2 * 96, 480}), nullptr);
    // No frame runs between here and the end, so a pick must take hiding and showing into account
    // at once.
    front.SetActive(false);
    EXPECT_EQ(pickAt({270, 480}), &ColliderOf(back));
    hidden.SetActive(true);
    EXPECT_EQ(pickAt({270, 480}), &ColliderOf(hidden));
}

// A tap marker as the scenes make one: a pick-only collider on a child of a scaled runner.
struct PickOnlyCase {
    const char* name;
    Shape shape;
    Vec3 runnerScale;
    float size;  // circle diameter or box side, in the marker's own units
    // Scaled with the runner like the size: an offset of 2 under scale 0.5 lies 1 world unit away.
    Vec2 offset;
    Vec2 inside, outside;  // world points, from the runner's position
};
// The test points lie just 0.05 or 0.1 units either side of an edge, so a wrongly scaled size or
// offset changes the answer.
const PickOnlyCase kPickOnly[] = {
    // Scale 0.5: a world radius of 1 about (1, 0) from the runner.
    {"scaled circle", Shape::Circle, {0.5f, 0.5f, 1}, 4, {2, 0}, {1.9f, 0}, {-0.1f, 0}},
    // A circle takes the larger of the two scales, as its fixture would.
    {"circle, uneven scale", Shape::Circle, {0.25f, 0.5f, 1}, 4, {0, 0}, {0, 0.95f}, {0, 1.05f}},
    // Sides of 2 about (0, 1): a corner lies inside, just past the top edge does not.
    {"scaled box", Shape::Box, {0.5f, 0.5f, 1}, 4, {0, 2}, {0.95f, 1.95f}, {0.95f, 2.05f}},
    {"box, uneven scale", Shape::Box, {0.25f, 0.5f, 1}, 4, {0, 0}, {0.45f, 0.95f}, {0.55f, 0}},
};

TEST_F(Physics, PickFindsAPickOnlyColliderWhereItsScaledShapeLiesAndFollowsItsRunner) {
    for (const PickOnlyCase& c : kPickOnly) {
        auto& runner = engine.CreateObject("runner", "Player");
        runner.localPosition = {3, -2, 0};
        runner.localScale = c.runnerScale;
        auto& marker = engine.CreateObject("marker", "marker", &runner);
        // Kept as the base type so that the offset and the pick-only flag are set in one place for
        // both shapes.
        eng::Collider* collider = nullptr;
        if (c.shape == Shape::Circle) {
            auto& circle = marker.AddComponent<eng::CircleCollider>();
            circle.radius = c.size * 0.5f;
            collider = &circle;
        } else {
            auto& box = marker.AddComponent<eng::BoxCollider>();
            box.size = {c.size, c.size};
            collider = &box;
        }
        collider->offset = c.offset;
        collider->pickOnly = true;
        Frames(2);
        for (const Vec2 from : {Vec2{3, -2}, Vec2{-4, 5}, Vec2{1, 1}}) {
            // Moves the runner only; the marker is its child and has to be found at the new place
            // without being touched itself.
            runner.SetPosition(Vec3(from));
            // At once, as a tap in the same frame sees it, and after a step or more.
            for (int frames : {0, 2}) {
                Frames(frames);
                EXPECT_EQ(engine.physics.Pick(from + c.inside), collider) << c.name << " at " << from.x;
                EXPECT_EQ(engine.physics.Pick(from + c.outside), nullptr) << c.name << " at " << from.x;
            }
        }
        engine.Destroy(runner);
        Frames(1);
        EXPECT_EQ(engine.physics.Pick(Vec2{-4, 5} + c.inside), nullptr) << c.name << ": gone with its runner";
    }
}

// The body of a collider that only taps look for sits in the world's broad phase with the rest;
// the steps leave it where the last pick placed it however its runner goes.
TEST_F(Physics, StepsLeaveATapMarkersBodyWhereTheLastPickPlacedIt) {
    auto& runner = Body("runner", "Player", {0, 0}, true);
    auto& marker = engine.CreateObject("marker", "marker", &runner);
    auto& circle = marker.AddComponent<eng::CircleCollider>();
    circle.pickOnly = true;
    Frames(1);
    // Finds the marker's body by walking the Box2D world's list and comparing the fixture's user
    // data with the collider's address. It is looked up afresh at each use, so no body pointer is
    // kept across steps.
    const auto markerBody = [&]() -> b2Body* {
        for (b2Body* body = engine.physics.World().GetBodyList(); body; body = body->GetNext())
            if (body->GetFixtureList() && body->GetFixtureList()->GetUserData().pointer == reinterpret_cast<uintptr_t>(&circle))
                return body;
        return nullptr;
    };
    ASSERT_NE(markerBody(), nullptr);
    Rigid(runner).SetVelocity({3, 0});
    Frames(30);
    ASSERT_GT(runner.Position().x, 1);
    // Read before the pick below, because the pick is what moves the body to the runner.
    EXPECT_FLOAT_EQ(markerBody()->GetPosition().x, 0);
    EXPECT_EQ(engine.physics.Pick(runner.Position().xy()), &circle);
    EXPECT_FLOAT_EQ(markerBody()->GetPosition().x, runner.Position().x);
}

TEST_F(Physics, PickChoosesTheNearestOfPickOnlyAndOrdinaryCollidersAndSkipsHiddenOrDisabledOnes) {
    auto& front = Body("front", "Marker", {0, 0}, false, Shape::Circle, false, 2);
    auto& back = Body("back", "Marker", {0.5f, 0}, false, Shape::Box, false, 2);
    auto& post = Body("post", "Post", {-0.5f, 0}, false, Shape::Circle, false, 2);
    // Front and back are pick-only while the post stays ordinary, so a pick has to compare the two
    // kinds by depth.
    ColliderOf(front).pickOnly = true;
    ColliderOf(back).pickOnly = true;
    struct Case {
        const char* name;
        float frontZ, backZ, postZ;
        bool frontShown, frontEnabled;
        eng::GameObject* expected;
    };
    const Case cases[] = {
        {"pick-only in front", -2, -1, 1, true, true, &front},
        {"the other pick-only in front", -1, -2, 1, true, true, &back},
        {"ordinary collider in front", -1, 0, -2, true, true, &post},
        {"hidden one skipped", -2, -1, 1, false, true, &back},
        {"disabled one skipped", -2, -1, 1, true, false, &back},
    };
    // The cases share their objects, so a case sets all depths and both flags; a value left out
    // would carry over from the one before.
    for (const Case& c : cases) {
        front.localPosition.z = c.frontZ;
        back.localPosition.z = c.backZ;
        post.localPosition.z = c.postZ;
        front.SetActive(c.frontShown);
        ColliderOf(front).SetEnabled(c.frontEnabled);
        Frames(2);
        // x = 0.2 lies inside all three shapes: the front circle spans -1 to 1, the box -0.5 to
        // 1.5 and the post -1.5 to 0.5. Only depth and visibility can decide.
        const eng::Collider* hit = engine.physics.Pick({0.2f, 0});
        ASSERT_NE(hit, nullptr) << c.name;
        EXPECT_EQ(&hit->gameObject(), c.expected) << c.name;
    }
    engine.Destroy(back);
    engine.Destroy(post);
    front.SetActive(true);
    ColliderOf(front).SetEnabled(true);
    Frames(1);
    // x = 1.2 was covered by the box alone, so a hit here would mean that its body had stayed
    // behind.
    EXPECT_EQ(engine.physics.Pick({1.2f, 0}), nullptr) << "the destroyed box";
    EXPECT_EQ(engine.physics.Pick({0.2f, 0}), &ColliderOf(front));
}

TEST_F(Physics, APickOnlyColliderTouchesNothing) {
    auto& runner = Body("runner", "Player", {0, 0}, true);
    Rigid(runner).SetVelocity({5, 0});
    Probe& runnerProbe = AddProbe(runner, "runner");
    // Two units wide and right in the runner's path; as an ordinary solid it would stop the runner
    // at about 1.5.
    auto& marker = Body("marker", "Marker", {3, 0}, false, Shape::Box, false, 2);
    ColliderOf(marker).pickOnly = true;
    Probe& markerProbe = AddProbe(marker, "marker");
    // Stands further along the same path to show that the runner still reports contacts, so the
    // marker's silence is not a lack of reporting.
    Body("zone", "Zone", {6, 0}, false, Shape::Box, true);
    Seconds(2);
    EXPECT_GT(runner.Position().x, 9) << "nothing stopped it";
    EXPECT_EQ(runnerProbe.contacts, (std::vector<std::string>{"TriggerEnter zone/Zone", "TriggerExit zone/Zone"}));
    EXPECT_TRUE(markerProbe.contacts.empty());
}

TEST_F(Physics, WritingAPositionMovesTheBodyAtTheNextStep) {
    auto& ball = Body("ball", "Ball", {0, 0}, true);
    Rigid(ball).SetVelocity({1, 0});
    auto& marker = Body("marker", "Marker", {-5, 0}, false);
    Probe& markerProbe = AddProbe(marker, "marker");
    Body("zone", "Zone", {10, 10}, false, Shape::Box, true);
    Frames(60);  // long enough for resting bodies to doze off
    ball.SetPosition({5, 5, 0});
    // Put on top of the zone by position alone. The resting bodies have to wake up, or the step
    // would not notice the overlap.
    marker.SetPosition({10, 10, 0});
    Frames(3);  // two fixed steps
    // Two steps at speed 1 move the ball 0.04 on from the place it was put.
    EXPECT_NEAR(ball.Position().x, 5 + 2 * 0.02f, 1e-4f) << "the jump keeps the body's speed";
    EXPECT_NEAR(ball.Position().y, 5, 1e-4f);
    EXPECT_NEAR(Rigid(ball).Velocity().x, 1, 1e-4f);
    EXPECT_EQ(marker.Position(), Vec3(10, 10, 0)) << "a body without forces stays where it is put";
    // The jump counts as an arrival: the zone reports the marker although it did not travel there.
    EXPECT_EQ(markerProbe.contacts, (std::vector<std::string>{"TriggerEnter zone/Zone"}));
}

TEST_F(Physics, ATweenedColliderMeetsWhatItPasses) {
    auto& marker = Body("marker", "Marker", {-3, 0}, false);
    Probe& probe = AddProbe(marker, "marker");
    Body("zone", "Zone", {0, 0}, false, Shape::Box, true);
    Frames(60);  // both at rest first, as a runner waiting for kick-off is
    // Six units in one second are 0.12 per fixed step. The shapes overlap while the marker passes
    // from -1 to 1, so several steps see them touching and none jumps over the zone.
    engine.tweens.Move(marker, {3, 0, 0}, 1.f, eng::Ease::Linear);
    // Longer than the tween, so that the exit has been reported as well.
    Seconds(1.5f);
    EXPECT_EQ(probe.contacts, (std::vector<std::string>{"TriggerEnter zone/Zone", "TriggerExit zone/Zone"}));
}

TEST_F(Physics, ASceneLoadInsideAContactHandlerDropsTheRemainingContactsSafely) {
    engine.RegisterScene("empty", [](eng::Engine&) {});
    for (const char* name : {"a", "b", "c"}) {
        // Uses the letter's character code: in ASCII 'a' is 97, so the pairs stand at 970, 980 and
        // 990, too far apart to touch each other.
        auto& runner = Body(std::string(name) + "1", "Player", {name[0] * 10.f, 0}, true);
        Body(std::string(name) + "2", "Zone", {name[0] * 10.f + 0.3f, 0}, false, Shape::Box, true);
        // All three contacts begin in the same step. The first handler destroys the objects that
        // the other two contacts refer to, so these must be dropped and not delivered.
        AddProbe(runner, name).onContact = [](Probe& p, const eng::Contact&) { p.engine().LoadSceneNow("empty"); };
    }
    Frames(3);
    EXPECT_EQ(engine.SceneName(), "empty");
    EXPECT_EQ(engine.ObjectCount(), 0);
    // Counts the bodies as well as the objects, since a body left in the world would go on
    // colliding with no owner.
    EXPECT_EQ(engine.physics.BodyCount(), 0);
    // Up to two log lines are accepted, one for each of the other two pairs.
    EXPECT_LE(eng::Log::Count("destroyed"), 2);
}

TEST_F(Physics, DestroyedAndHiddenObjectsLeaveTheWorld) {
    auto& runner = Body("runner", "Player", {0, 0}, true);
    auto& post = Body("post", "Post", {5, 0}, false);
    Frames(1);
    EXPECT_EQ(engine.physics.BodyCount(), 2);
    // Hiding is enough to take the post out of the runner's way; the object itself still exists
    // until the destroy below.
    post.SetActive(false);
    Rigid(runner).SetVelocity({5, 0});
    Seconds(2);
    EXPECT_GT(runner.Position().x, 9) << "a hidden post stops nothing";
    engine.Destroy(post);
    Frames(1);
    EXPECT_EQ(engine.physics.BodyCount(), 1);
}

}  // namespace

namespace {

// Box2D times every step with its own timer; the game's frames must read no wall clock.
TEST(PhysicsClock, TheStepTimerReadsNoClock) {
    const b2Timer timer;
    // Real time has to pass here, or a timer that does read the clock could also report next to
    // nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Exactly zero, not merely small: a timer that read the clock would show about 5 after the
    // sleep.
    EXPECT_EQ(timer.GetMilliseconds(), 0);
}

}  // namespace
