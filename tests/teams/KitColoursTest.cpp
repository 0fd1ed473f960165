#include <gtest/gtest.h>

#include "teams/KitColours.h"
#include "teams/Teams.h"

namespace {

TEST(KitColours, ContrastRunsFromOneToTwentyOne) {
    EXPECT_NEAR(KitColours::Contrast(eng::Color::Black(), eng::Color::White()), 21, 0.01);
    EXPECT_NEAR(KitColours::Contrast({0.3f, 0.6f, 0.2f, 1}, {0.3f, 0.6f, 0.2f, 1}), 1, 1e-5);
}

// Every nation's trim stands out from its shirt, white and yellow shirts included, so a runner's
// outline reads on the grass and a team code reads on its chip.
TEST(KitColours, EveryNationsTrimStandsOutFromItsShirt) {
    Teams::BuildCatalogue();
    const TeamSelection& s = Teams::teamSelection;
    ASSERT_EQ(s.tournColour.size(), 21u);
    for (size_t i = 0; i < s.tournColour.size(); ++i) {
        const eng::Color shirt = s.tournColour[i].ToColor();
        EXPECT_GE(KitColours::Contrast(shirt, KitColours::Contrasting(s.tournColour[i])), 3.f) << s.tournName[i];
    }
}

TEST(KitColours, LightShirtsGetTheDarkTrimAndDarkShirtsTheLight) {
    struct Case {
        eng::Color32 shirt;
        bool dark;
    };
    const Case cases[] = {{{255, 255, 255, 0}, true}, {{230, 232, 32, 0}, true}, {{67, 221, 35, 0}, true},
                          {{50, 50, 50, 0}, false}, {{16, 92, 44, 0}, false}, {{19, 57, 148, 0}, false}};
    for (const Case& c : cases) {
        const eng::Color trim = KitColours::Contrasting(c.shirt);
        EXPECT_EQ(trim.r == KitColours::kDarkTrim.r, c.dark) << int(c.shirt.r) << "," << int(c.shirt.g);
    }
}

}  // namespace
