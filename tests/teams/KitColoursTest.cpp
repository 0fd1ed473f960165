#include <gtest/gtest.h>

#include "records/Records.h"
#include "scenes/PitchArt.h"
#include "teams/KitColours.h"
#include "teams/Teams.h"

namespace {

TEST(KitColours, ContrastRunsFromOneToTwentyOne) {
    EXPECT_NEAR(eng::Ink::Contrast(eng::Color::Black(), eng::Color::White()), 21, 0.01);
    EXPECT_NEAR(eng::Ink::Contrast({0.3f, 0.6f, 0.2f, 1}, {0.3f, 0.6f, 0.2f, 1}), 1, 1e-5);
}

// Every nation's trim stands out from its shirt, white and yellow shirts included, so a runner's
// outline reads on the grass and a team code reads on its chip.
TEST(KitColours, EveryNationsTrimStandsOutFromItsShirt) {
    Teams::BuildCatalogue();
    const TeamSelection& s = Selection();
    ASSERT_EQ(s.tournColour.size(), 21u);
    for (size_t i = 0; i < s.tournColour.size(); ++i) {
        const eng::Color shirt = s.tournColour[i].ToColor();
        EXPECT_GE(eng::Ink::Contrast(shirt, KitColours::Contrasting(s.tournColour[i])), 3.f) << s.tournName[i];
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

// At a glance on either mowing stripe a runner is told from the grass: by its shirt, or, where the
// shirt melts into the grass, by the edge in its trim.
TEST(KitColours, EveryNationsRunnerStandsOutFromBothStripesOfTheGrass) {
    Teams::BuildCatalogue();
    const TeamSelection& s = Selection();
    for (size_t i = 0; i < s.tournColour.size(); ++i) {
        const eng::Color shirt = s.tournColour[i].ToColor().WithAlpha(1);
        const bool edged = KitColours::MeltsInto(s.tournColour[i], tryvaro::kGrass);
        for (const eng::Color stripe : {tryvaro::kGrassLight, tryvaro::kGrassDark}) {
            if (edged)
                EXPECT_GE(eng::Ink::Contrast(KitColours::Contrasting(s.tournColour[i]), stripe), eng::Ink::kReadable)
                    << s.tournName[i];
            else
                EXPECT_GE(KitColours::Difference(shirt, stripe), 50.f) << s.tournName[i];
        }
    }
}

TEST(KitColours, GreenShirtsAreEdgedAndOthersAreNot) {
    struct Case {
        const char* nation;
        eng::Color32 shirt;
        bool edged;
    };
    const Case cases[] = {{"RSA", {16, 92, 44, 0}, true},   {"IRE", {67, 221, 35, 0}, true},
                          {"NAM", {60, 142, 122, 0}, true}, {"WAL", {234, 28, 28, 0}, false},
                          {"ENG", {255, 255, 255, 0}, false}, {"NZL", {50, 50, 50, 0}, false}};
    for (const Case& c : cases) EXPECT_EQ(KitColours::MeltsInto(c.shirt, tryvaro::kGrass), c.edged) << c.nation;
}

TEST(KitColours, DifferenceRunsFromNoneToBlackOnWhite) {
    EXPECT_NEAR(KitColours::Difference(eng::Color::Black(), eng::Color::White()), 100, 0.5);
    EXPECT_NEAR(KitColours::Difference(tryvaro::kGrass, tryvaro::kGrass), 0, 1e-3);
}

// A red-green colour-blind eye loses the red-green axis and keeps lightness and the blue-yellow
// axis: greys look as they are, Wales's red and Ireland's green come less than half as far apart,
// and blue stays far from yellow.
TEST(KitColours, RedGreenBlindEyesKeepGreysAndBlueAgainstYellowButLoseRedAgainstGreen) {
    const eng::Color red = eng::Color32{234, 28, 28, 255}.ToColor(), green = eng::Color32{67, 221, 35, 255}.ToColor();
    const eng::Color blue{0.08f, 0.24f, 0.82f, 1}, yellow{1, 0.8f, 0, 1};
    const float redFromGreen = KitColours::Difference(red, green);
    for (const KitColours::Vision vision : {KitColours::Vision::Deuteranopia, KitColours::Vision::Protanopia}) {
        SCOPED_TRACE(static_cast<int>(vision));
        for (const eng::Color grey : {eng::Color::White(), eng::Color::Black(), eng::Color(0.5f, 0.5f, 0.5f, 1)})
            EXPECT_LT(KitColours::Difference(KitColours::SeenWith(grey, vision), grey), 1);
        const auto seen = [vision](eng::Color a, eng::Color b) {
            return KitColours::Difference(KitColours::SeenWith(a, vision), KitColours::SeenWith(b, vision));
        };
        EXPECT_LT(seen(red, green), redFromGreen * 0.5f);
        EXPECT_GT(seen(blue, yellow), 80);
    }
    EXPECT_EQ(KitColours::SeenWith(red, KitColours::Vision::Normal), red);
}

}  // namespace
