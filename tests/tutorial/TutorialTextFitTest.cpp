// Every text of the tutorial, measured with the font the game ships at the size the tutorial
// draws it: the lesson texts stand unbroken inside the centre button, and the messages and SKIP
// inside theirs, on phones, tablets and wide screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "platform/sdl/Font.h"
#include "platform/sdl/TextLayout.h"
#include "tests/tutorial/TutorialFixture.h"

namespace tuttest {
namespace {

struct Screen {
    int width, height;
};

class TutorialTextFitTest : public TutorialTest, public testing::WithParamInterface<Screen> {
protected:
    TutorialTextFitTest() : TutorialTest(GetParam().width, GetParam().height) {}

    static plat::Font& ShippedFont() {
        static const std::unique_ptr<plat::Font> font =
            plat::Font::Load(std::string(TRYVARO_ASSET_DIR) + "/DejaVuSans-Bold.ttf");
        return *font;
    }
    // The widest line of `text`, unwrapped, at `size`.
    static float Width(const std::string& text, int size) {
        plat::TextLayout layout(ShippedFont());
        return layout.Measure(text, {.pixelSize = size}).x;
    }
    // Room left and right of the text, so no line touches the button's rim.
    static float Inner(const eng::Rect& rect) { return rect.width * 0.92f; }
};

TEST_P(TutorialTextFitTest, LessonTextsStandUnbrokenInTheCentreButton) {
    TutPlayer& t = Tutor();
    for (int lesson = -1; lesson <= static_cast<int>(Lesson::Finished); ++lesson) {
        if (lesson >= 0) PrepareLesson(static_cast<Lesson>(lesson));
        Frame();
        SCOPED_TRACE(t.helpText);
        const int size = t.ftSkin->button.fontSize;
        EXPECT_LE(Width(t.helpText, size), Inner(t.ftButton)) << "font " << size;
    }
}

TEST_P(TutorialTextFitTest, MessagesAndSkipFitTheirBoxes) {
    TutPlayer& t = Tutor();
    StartLesson(Lesson::Steer);
    Frame();
    for (const char* message : {LessonScript::kTryText, LessonScript::kNiceText, LessonScript::kSuccessText,
                                LessonScript::kFlagText, LessonScript::kLatePassText, LessonScript::kOuterPassText,
                                LessonScript::kTooSoonText, LessonScript::kTooLateText, LessonScript::kMissText}) {
        SCOPED_TRACE(message);
        EXPECT_LE(Width(message, t.customSkin->box.fontSize), Inner(t.centButton));
    }
    EXPECT_LE(Width("SKIP", t.customSkin->button.fontSize), Inner(t.pracButton));
}

// No smaller than the match's own HUD text on the same screen: 22 pixels on a phone 540 wide.
TEST_P(TutorialTextFitTest, EveryTextIsAsReadableAsTheMatchHuds) {
    TutPlayer& t = Tutor();
    StartLesson(Lesson::Steer);
    Frame();
    const int smallest = t.layout.SmallestText();
    EXPECT_GE(t.ftSkin->button.fontSize, smallest) << "lesson text";
    EXPECT_GE(t.customSkin->button.fontSize, smallest) << "SKIP";
    EXPECT_GE(t.customSkin->box.fontSize, smallest) << "messages";
    EXPECT_GE(t.customSkin->label.fontSize, smallest) << "labels";
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialTextFitTest,
                         testing::Values(Screen{540, 960}, Screen{768, 1024}, Screen{1080, 2400}, Screen{960, 540},
                                         Screen{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace tuttest
