// The scene graph: names, tags, the active flag, parents, placement, lookups and templates.
#include "tests/engine/EngineFixture.h"

#include <cstdio>

namespace {

using enginetest::EngineTest;
using eng::GameObject;
using eng::Vec3;

// One absolute tolerance serves positions, scales and degrees. Exact comparison would fail, since
// sines, cosines and factors such as 0.2 are rounded in float.
constexpr float kEps = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
    EXPECT_NEAR(actual.z, expected.z, kEps);
}

// Keeps the order of the list, so comparing the result checks the order as well as the members.
// The pointers must not be null.
std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (const GameObject* o : objects) names.push_back(o->name);
    return names;
}

using SceneGraph = EngineTest;

TEST_F(SceneGraph, FindObjectsWithTagListsActiveObjectsInCreationOrder) {
    auto& a = engine.CreateObject("a", "runner");
    engine.CreateObject("other", "ball");
    auto& b = engine.CreateObject("b", "runner");
    auto& hiddenParent = engine.CreateObject("hiddenParent", "group");
    // Stays active itself and is left out only because its parent gets hidden, while "b" below is
    // hidden by its own flag.
    engine.CreateObject("c", "runner", &hiddenParent);
    auto& d = engine.CreateObject("d", "runner");
    auto& e = engine.CreateObject("e", "runner");
    hiddenParent.SetActive(false);
    b.SetActive(false);
    EXPECT_EQ(Names(engine.FindObjectsWithTag("runner")), (std::vector<std::string>{"a", "d", "e"}));

    // Once shown again, "b" returns to its place between "a" and "e": the order follows creation,
    // not the latest activation.
    b.SetActive(true);
    engine.Destroy(d);
    // Destruction needs a frame to take effect before the look-ups can be expected to miss "d".
    Frames(1);
    EXPECT_EQ(Names(engine.FindObjectsWithTag("runner")), (std::vector<std::string>{"a", "b", "e"}));
    EXPECT_TRUE(engine.FindObjectsWithTag("nothing").empty());
    EXPECT_EQ(engine.Find("a"), &a);
    EXPECT_EQ(engine.Find("e"), &e);
    EXPECT_EQ(engine.Find("c"), nullptr) << "inactive objects are not found by name";
    EXPECT_EQ(engine.Find("d"), nullptr);
}

TEST_F(SceneGraph, ActiveInHierarchyNeedsTheObjectAndEveryAncestorActive) {
    struct Case {
        bool grandparent, parent, child, expected;
    };
    const Case cases[] = {
        {true, true, true, true},   {true, true, false, false}, {true, false, true, false},
        {false, true, true, false}, {false, false, false, false},
    };
    // Objects from earlier rounds stay in the engine under the same names. That does no harm,
    // because the checks use the references and never look anything up.
    for (const Case& c : cases) {
        auto& grandparent = engine.CreateObject("grandparent");
        auto& parent = engine.CreateObject("parent", "Untagged", &grandparent);
        auto& child = engine.CreateObject("child", "Untagged", &parent);
        grandparent.SetActive(c.grandparent);
        parent.SetActive(c.parent);
        child.SetActive(c.child);
        // An object's own flag is not changed by its ancestors: in the third case the child still
        // reads active itself while the hidden parent makes it inactive in the hierarchy.
        EXPECT_EQ(child.ActiveSelf(), c.child);
        EXPECT_EQ(child.ActiveInHierarchy(), c.expected)
            << "grandparent " << c.grandparent << " parent " << c.parent << " child " << c.child;
    }
}

TEST_F(SceneGraph, ChildPlacementFollowsTheParentsPositionRotationAndScale) {
    struct Case {
        Vec3 parentPosition;
        float parentRotation;
        Vec3 parentScale;
        Vec3 childLocal;
        Vec3 expectedWorld;
    };
    // A local point is scaled, then rotated in degrees counterclockwise, then moved. In the fourth
    // case (1, 0, 0) doubles to (2, 0, 0), turns to (0, 2, 0) and lands on (2, 5, 0). Depth is
    // scaled too: in the fifth, z is 1 + 5 * 0.2 = 2. The last has uneven scale, where (0, 1, 0)
    // grows to (0, 3, 0), turns to (0, -3, 0) and ends at (-1, -3, 0).
    const Case cases[] = {
        {{0, 0, 0}, 0, {1, 1, 1}, {1, 2, 0}, {1, 2, 0}},
        {{2, 3, 0}, 0, {1, 1, 1}, {1, 2, 0}, {3, 5, 0}},
        {{2, 3, 0}, 90, {1, 1, 1}, {1, 0, 0}, {2, 4, 0}},
        {{2, 3, 0}, 90, {2, 2, 2}, {1, 0, 0}, {2, 5, 0}},
        {{0, 0, 1}, 0, {0.2f, 0.2f, 0.2f}, {1.1f, 1.1f, 5}, {0.22f, 0.22f, 2}},
        {{-1, 0, 0}, 180, {1, 3, 1}, {0, 1, 0}, {-1, -3, 0}},
    };
    for (const Case& c : cases) {
        auto& parent = engine.CreateObject("parent");
        parent.localPosition = c.parentPosition;
        parent.localRotation = c.parentRotation;
        parent.localScale = c.parentScale;
        auto& child = engine.CreateObject("child", "Untagged", &parent);
        child.localPosition = c.childLocal;
        ExpectNear(child.Position(), c.expectedWorld);
        // Writing the world position back gives the same local one.
        child.SetPosition(c.expectedWorld);
        ExpectNear(child.localPosition, c.childLocal);
        // The inverse has to undo the parent's scale, which a scale of zero would make impossible,
        // so no case uses one.
        ExpectNear(parent.InverseTransformPoint(parent.TransformPoint(c.childLocal)), c.childLocal);
    }
}

TEST_F(SceneGraph, ReparentingKeepsWorldPositionRotationAndSize) {
    // A ball of world size 1 picked up by a runner drawn at a fifth of its size.
    auto& runner = engine.CreateObject("runner", "Player");
    runner.localPosition = {3, -2, 0};
    runner.localScale = {0.2f, 0.2f, 0.2f};
    runner.localRotation = 30;
    auto& ball = engine.CreateObject("ball", "Ball");
    ball.localPosition = {4, 1, 0};
    ball.localRotation = 45;

    // By default the world placement is kept and the local values are worked out anew: to stay at
    // size 1 under a scale of 0.2, the local scale becomes 1 / 0.2 = 5.
    ball.SetParent(&runner);
    EXPECT_EQ(ball.Parent(), &runner);
    ASSERT_EQ(runner.Children().size(), 1u);
    ExpectNear(ball.localScale, {5, 5, 5});
    ExpectNear(ball.LossyScale(), {1, 1, 1});
    ExpectNear(ball.Position(), {4, 1, 0});
    EXPECT_NEAR(ball.Rotation(), 45, kEps);

    // The runner moves on and the ball goes with it.
    runner.localPosition = {3, 0, 0};
    ExpectNear(ball.Position(), {4, 3, 0});

    // Without a parent, local and world values are the same, so the local fields now have to hold
    // the current world placement, including the two units gained while carried.
    ball.SetParent(nullptr);
    EXPECT_EQ(ball.Parent(), nullptr);
    EXPECT_TRUE(runner.Children().empty());
    ExpectNear(ball.localPosition, {4, 3, 0});
    ExpectNear(ball.localScale, {1, 1, 1});
    EXPECT_NEAR(ball.localRotation, 45, kEps);
}

TEST_F(SceneGraph, ReparentingWithoutKeepingTheWorldPlacementKeepsTheLocalValues) {
    auto& runner = engine.CreateObject("runner");
    runner.localPosition = {3, -2, 0};
    runner.localScale = {0.2f, 0.2f, 0.2f};
    auto& ball = engine.CreateObject("ball");
    ball.localPosition = {1.1f, 1.1f, 0};
    ball.localScale = {5, 5, 5};
    // With false the local numbers stay and the world placement changes instead: x becomes 3 + 1.1
    // * 0.2 = 3.22 and y becomes -2 + 1.1 * 0.2 = -1.78.
    ball.SetParent(&runner, false);
    ExpectNear(ball.localPosition, {1.1f, 1.1f, 0});
    ExpectNear(ball.LossyScale(), {1, 1, 1});
    ExpectNear(ball.Position(), {3.22f, -1.78f, 0});
}

TEST_F(SceneGraph, AnObjectCannotBecomeTheChildOfItsOwnDescendant) {
    auto& top = engine.CreateObject("top");
    auto& middle = engine.CreateObject("middle", "Untagged", &top);
    auto& bottom = engine.CreateObject("bottom", "Untagged", &middle);
    // This would close a loop in which walking up the parents never ends. The call is refused with
    // one log line, and every existing link stays as it was.
    top.SetParent(&bottom);
    EXPECT_EQ(top.Parent(), nullptr);
    EXPECT_EQ(bottom.Parent(), &middle);
    EXPECT_EQ(eng::Log::Count("descendant"), 1);
}

TEST_F(SceneGraph, FindChildByNameOrPath) {
    auto& runner = engine.CreateObject("runner");
    auto& body = engine.CreateObject("Body", "Untagged", &runner);
    auto& marker = engine.CreateObject("Marker", "Untagged", &body);
    auto& shadow = engine.CreateObject("Shadow", "Untagged", &runner);
    EXPECT_EQ(runner.FindChild("Body"), &body);
    EXPECT_EQ(runner.FindChild("Shadow"), &shadow);
    // A slash goes down one level per part, and each part is matched against direct children only.
    // That is why the bare "Marker" below finds nothing.
    EXPECT_EQ(runner.FindChild("Body/Marker"), &marker);
    EXPECT_EQ(runner.FindChild("Marker"), nullptr) << "only direct children match a bare name";
    EXPECT_EQ(runner.FindChild("Body/Nothing"), nullptr);
    EXPECT_EQ(runner.FindChild(""), nullptr);
}

TEST_F(SceneGraph, GetComponentFindsByTypeIncludingBaseClasses) {
    auto& runner = engine.CreateObject("runner");
    auto& circle = runner.AddComponent<eng::CircleCollider>();
    auto& child = engine.CreateObject("child", "Untagged", &runner);
    auto& sprite = child.AddComponent<eng::ShapeRenderer>();
    EXPECT_EQ(runner.GetComponent<eng::CircleCollider>(), &circle);
    // Asking for a base class gives the derived component, but a sibling type such as the box does
    // not match, nor does a component that sits on a child.
    EXPECT_EQ(runner.GetComponent<eng::Collider>(), &circle);
    EXPECT_EQ(runner.GetComponent<eng::BoxCollider>(), nullptr);
    EXPECT_EQ(runner.GetComponent<eng::ShapeRenderer>(), nullptr);
    EXPECT_EQ(runner.GetComponentInChildren<eng::ShapeRenderer>(), &sprite);
    // The search in children includes the object itself, so the runner's own circle is the answer
    // here.
    EXPECT_EQ(runner.GetComponentInChildren<eng::Collider>(), &circle);
    EXPECT_EQ(engine.FindObjectOfType<eng::ShapeRenderer>(), &sprite);
    EXPECT_EQ(engine.FindObjectOfType<eng::Camera>(), nullptr);
}

TEST_F(SceneGraph, FindObjectOfTypeFollowsComponentsAddedAndObjectsDestroyed) {
    // This miss matters: it gives the engine a "none" to remember, which the component added below
    // must replace.
    ASSERT_EQ(engine.FindObjectOfType<eng::BoxCollider>(), nullptr);
    auto& first = engine.CreateObject("first");
    auto& box = first.AddComponent<eng::BoxCollider>();
    EXPECT_EQ(engine.FindObjectOfType<eng::BoxCollider>(), &box) << "a remembered none gives way to a new component";
    EXPECT_EQ(engine.FindObjectOfType<eng::Collider>(), &box);
    auto& second = engine.CreateObject("second");
    auto& later = second.AddComponent<eng::BoxCollider>();
    // More types asked about than are remembered: each keeps its own answer.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(engine.FindObjectOfType<eng::BoxCollider>(), &box) << "the first made is found";
        EXPECT_EQ(engine.FindObjectOfType<eng::Camera>(), nullptr);
        EXPECT_EQ(engine.FindObjectOfType<eng::RigidBody>(), nullptr);
        EXPECT_EQ(engine.FindObjectOfType<eng::ShapeRenderer>(), nullptr);
        EXPECT_EQ(engine.FindObjectOfType<eng::CircleCollider>(), nullptr);
    }
    engine.Destroy(first);
    // The step carries out the destruction. From here on the first box must not be touched, and
    // the answer has to move on to the later one.
    engine.Step(0.016f);
    EXPECT_EQ(engine.FindObjectOfType<eng::BoxCollider>(), &later) << "a destroyed object is not found";
    engine.Destroy(second);
    engine.Step(0.016f);
    EXPECT_EQ(engine.FindObjectOfType<eng::BoxCollider>(), nullptr);
}

TEST_F(SceneGraph, GetComponentFindsAComponentAddedAfterALookUpFoundNone) {
    auto& runner = engine.CreateObject("runner");
    // Both the exact type and its base class are missed first, so adding the box has to correct
    // two remembered answers and not just the one for its own type.
    ASSERT_EQ(runner.GetComponent<eng::BoxCollider>(), nullptr);
    ASSERT_EQ(runner.GetComponent<eng::Collider>(), nullptr);
    auto& box = runner.AddComponent<eng::BoxCollider>();
    EXPECT_EQ(runner.GetComponent<eng::BoxCollider>(), &box);
    EXPECT_EQ(runner.GetComponent<eng::Collider>(), &box);
    // More types looked up than are remembered: each still gets its own answer.
    auto& sprite = runner.AddComponent<eng::ShapeRenderer>();
    // Found and missing types are mixed over six look-ups, so a slot reused for another type would
    // show up as a wrong pointer or as a null where a component exists.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(runner.GetComponent<eng::ShapeRenderer>(), &sprite);
        EXPECT_EQ(runner.GetComponent<eng::CircleCollider>(), nullptr);
        EXPECT_EQ(runner.GetComponent<eng::RigidBody>(), nullptr);
        EXPECT_EQ(runner.GetComponent<eng::Camera>(), nullptr);
        EXPECT_EQ(runner.GetComponent<eng::BoxCollider>(), &box);
        EXPECT_EQ(runner.GetComponent<eng::Collider>(), &box);
    }
}

TEST_F(SceneGraph, InstantiateBuildsFromTheTemplateAtThePositionAndWakesAtOnce) {
    int made = 0;
    // Called once for each Instantiate. It counts through a captured reference, so the counter
    // must live as long as the template is used, and the copies are named "dust0" and "dust1".
    const eng::Engine::Template dust = [&](eng::Engine& e) -> GameObject& {
        auto& object = e.CreateObject("dust" + std::to_string(made++), "effect");
        enginetest::Probe& probe = object.AddComponent<enginetest::Probe>();
        // The label and journal are set after the component is added. Awake can only be noted as
        // "dust0:Awake" if it waits until the template has returned.
        probe.label = object.name;
        probe.journal = &journal;
        return object;
    };
    GameObject& first = engine.Instantiate(dust, {1, 2, 0});
    // No frame has run yet, so Awake and OnEnable must have happened inside Instantiate. Start is
    // left for the next frame.
    EXPECT_EQ(journal, (enginetest::Journal{"dust0:Awake", "dust0:OnEnable"}));
    GameObject& second = engine.Instantiate(dust, {-3, 4, 0});
    EXPECT_NE(&first, &second);
    ExpectNear(first.Position(), {1, 2, 0});
    ExpectNear(second.Position(), {-3, 4, 0});
    EXPECT_EQ(engine.FindObjectsWithTag("effect").size(), 2u);
    journal.clear();
    Frames(1);
    // The phases go across all objects: both Starts come before either Update, and within a phase
    // the objects keep their creation order.
    EXPECT_EQ(journal, (enginetest::Journal{"dust0:Start", "dust1:Start", "dust0:Update", "dust1:Update",
                                            "dust0:OnGUI", "dust1:OnGUI"}));
}

TEST_F(SceneGraph, RefReadsNullOnceItsObjectIsDestroyed) {
    auto& runner = engine.CreateObject("runner");
    auto& sprite = runner.AddComponent<eng::ShapeRenderer>();
    eng::Ref<GameObject> objectRef = &runner;
    // The component has a Ref of its own, which must turn null although only its object is
    // destroyed.
    eng::Ref<eng::ShapeRenderer> componentRef = &sprite;
    Frames(1);
    EXPECT_EQ(objectRef.get(), &runner);
    EXPECT_EQ(componentRef.get(), &sprite);
    engine.Destroy(runner);
    Frames(1);
    // The plain references to the runner and sprite dangle by now, so only the Refs are read.
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(componentRef.get(), nullptr);
}

}  // namespace

namespace {

TEST(Names, OneTextIsOneNameAndLookingUpAddsNone) {
    // The second name is built from a joined string with its own storage, so equality has to come
    // from the text and not from the address of a literal.
    const eng::Name a("teamPlayer"), b(std::string("team") + "Player"), c("teamEnemy");
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a == c);
    EXPECT_EQ(a, "teamPlayer");
    EXPECT_TRUE(a != "teamEnemy");
    EXPECT_EQ(a.str(), "teamPlayer");
    ASSERT_TRUE(eng::Name::Find("teamEnemy").has_value());
    EXPECT_EQ(*eng::Name::Find("teamEnemy"), c);
    // Asked twice because a look-up that stored its text would miss the first time and succeed the
    // second. Find needs no engine, so another test that made this name in the same run could
    // upset the check.
    EXPECT_FALSE(eng::Name::Find("a tag nothing ever had").has_value());
    EXPECT_FALSE(eng::Name::Find("a tag nothing ever had").has_value()) << "the look-up did not add it";
    EXPECT_EQ(eng::Name(), "");
}

TEST(Names, ABufferLookedUpAgainWithOtherTextFindsThatText) {
    const eng::Name player("teamPlayer"), enemy("teamEnemy");
    char buffer[16] = "teamPlayer";
    // One buffer holds four texts in turn, so an answer remembered by address alone would be
    // wrong. The second round repeats each look-up after all the others have used that address.
    // The last text is a prefix of a known name, so the length has to be compared as well.
    for (int round = 0; round < 2; ++round) {
        std::snprintf(buffer, sizeof buffer, "%s", "teamPlayer");
        EXPECT_EQ(eng::Name::Find(buffer), player);
        std::snprintf(buffer, sizeof buffer, "%s", "teamEnemy");
        EXPECT_EQ(eng::Name::Find(buffer), enemy) << "same address, other text";
        std::snprintf(buffer, sizeof buffer, "%s", "teamNobody");
        EXPECT_FALSE(eng::Name::Find(buffer).has_value());
        std::snprintf(buffer, sizeof buffer, "%s", "teamPlaye");  // a shorter text at the same address
        EXPECT_FALSE(eng::Name::Find(buffer).has_value());
    }
}

TEST_F(SceneGraph, ObjectsAreFoundByNamesAndTagsGivenLater) {
    auto& runner = engine.CreateObject("runner", "teamPlayer");
    auto& shirt = engine.CreateObject("shirt", "Untagged", &runner);
    // Asks for unknown texts first: such a miss must give an empty result and not disturb the
    // later look-ups.
    EXPECT_TRUE(engine.FindObjectsWithTag("never given to anything").empty());
    EXPECT_EQ(engine.Find("never given to anything"), nullptr);
    // The tag and name are assigned directly, with no call on the engine, and the very next
    // look-ups must see them. The old texts still exist as names but no longer lead to these
    // objects.
    runner.tag = "captain";
    shirt.name = "number9";
    EXPECT_EQ(engine.FindObjectsWithTag("captain"), std::vector<eng::GameObject*>{&runner});
    EXPECT_TRUE(engine.FindObjectsWithTag("teamPlayer").empty());
    EXPECT_EQ(runner.FindChild("number9"), &shirt);
    EXPECT_EQ(runner.FindChild("shirt"), nullptr);
    EXPECT_EQ(engine.Find("number9"), &shirt);
}

}  // namespace
