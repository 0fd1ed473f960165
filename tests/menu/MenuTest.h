// The fixture of the menu's scene tests: the real menu on the headless backend, a seeded run,
// and checks of where each screen panel rests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/Log.h"
#include "engine/UiCanvas.h"
#include "engine/Random.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/menu/MenuHarness.h"
#include "tests/menu/MenuScreens.h"

namespace eng {
inline std::ostream& operator<<(std::ostream& out, const Vec3& v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace eng

// The menu's screens, by the short name the tests use.
using Nav = MenuNavigation;

// Equal but for the last bits a tween's float steps leave.
inline bool Near(eng::Vec3 a, eng::Vec3 b) {
    const eng::Vec3 d = a - b;
    return std::abs(d.x) < 1e-3f && std::abs(d.y) < 1e-3f && std::abs(d.z) < 1e-3f;
}

class MenuTest : public ::testing::Test {
public:
    enum class Place { In, Left, Right, Between };

protected:
    void SetUp() override {
        eng::Log::Clear();
        eng::Random::Shared().Seed(7);
    }

    Menu& menu() const { return m.menu(); }
    eng::GameObject& Screen(int screen) const { return m.Screen(screen); }

    Place PlaceOf(int screen) const {
        const eng::Vec3 at = Screen(screen).localPosition;
        if (at.y != 0 || at.z != 0) return Place::Between;
        if (at.x == 0) return Place::In;
        if (at.x == menu().nav.guiLeft.x) return Place::Left;
        if (at.x == menu().nav.guiRight.x) return Place::Right;
        return Place::Between;
    }
    // The centre of a canvas element as a touch position (origin bottom left).
    eng::Vec2 TouchAt(const eng::UiElement& element) const {
        const auto* canvas = m.engine.FindObjectOfType<eng::UiCanvas>();
        return m.engine.input.TouchAtCentreOf(canvas->ToScreen(element.CanvasCentre(), {}));
    }
    bool Shown(int screen) const { return Screen(screen).ActiveSelf(); }
    // In view: at rest in the middle and shown.
    bool InView(int screen) const { return PlaceOf(screen) == Place::In && Shown(screen); }

    eng::HeadlessPlatform platform{540, 960};
    MenuHarness m{platform};
};

inline std::ostream& operator<<(std::ostream& out, MenuTest::Place place) {
    constexpr const char* kNames[] = {"in view", "left", "right", "between"};
    return out << kNames[static_cast<int>(place)];
}
