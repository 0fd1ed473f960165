// The tutorial's script, read by TutPlayer and by the bot that plays it: the lessons in their
// order, the text that opens each, and the messages that end an attempt.
#pragma once

// The lessons in the order they are taught; the last step only sends the learner off.
enum class Lesson { Steer, Pass, OuterPass, Tackle, Kick, Finished };

class LessonScript {
public:
    static constexpr const char* kWelcomeText =
        "\n\nWelcome to\nTRYVARO!\n\nTAP HERE to learn\nthe basic controls.";

    // The lessons' success and failure messages.
    static constexpr const char* kTryText = "TRY!";
    static constexpr const char* kNiceText = "NICE!";
    static constexpr const char* kSuccessText = "SUCCESS!";
    static constexpr const char* kFlagText = "Run between flags";
    static constexpr const char* kLatePassText = "Tap other player\njust before tackle";
    static constexpr const char* kOuterPassText = "Tap outer player";
    static constexpr const char* kTooSoonText = "Too soon";
    static constexpr const char* kTooLateText = "Too late";
    static constexpr const char* kMissText = "Swipe through posts";

    // The text shown on the centre button before the lesson starts.
    static const char* Opening(Lesson lesson);
    // The lesson after `lesson`; the finished step is the last.
    static Lesson Next(Lesson lesson);
};
