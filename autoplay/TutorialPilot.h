// The bot's way through the tutorial: it reads each lesson's text, taps it, and plays the lesson
// as a learner would, through touches only. It takes every failure once before it gets the
// lesson right: it runs into the flags, waits too long to pass, tackles too soon and then too
// late, and kicks wide, then steers through the gates, passes just before contact, times the
// tackle while the circle is red and kicks between the posts, and taps the last text for the menu.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "autoplay/Fingers.h"
#include "autoplay/Reaction.h"
#include "engine/Math.h"
#include "engine/Random.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

class TutPlayer;

class TutorialPilot {
public:
    // The failures the bot shows once each.
    enum class Failure { Flag, LatePass, TooSoon, TooLate, Miss, Count };

    // One frame in the tutorial scene; false when no tutorial is on the screen.
    bool Drive(const eng::Engine& engine, Fingers& fingers, eng::Random& random);

    bool HasShown(Failure failure) const { return shown_[static_cast<size_t>(failure)]; }

private:
    struct Gate {
        float y, left, right;
    };

    void NoteMessage(const TutPlayer& tutor);
    void ReadGates(const eng::Engine& engine);
    void TapText(const TutPlayer& tutor, Fingers& fingers, eng::Random& random);
    void RunFlags(const TutPlayer& tutor, Fingers& fingers, eng::Random& random);
    void Pass(const eng::Engine& engine, const TutPlayer& tutor, Fingers& fingers, eng::Random& random);
    void Tackle(const TutPlayer& tutor, Fingers& fingers, eng::Random& random);
    void Kick(const eng::Engine& engine, const TutPlayer& tutor, Fingers& fingers, eng::Random& random);

    // The nearest opponent's distance from the runner, or a long way with none in play.
    float OpponentDistance(const eng::Engine& engine, eng::Vec2 runner);
    std::optional<eng::Vec2> OnScreen(const eng::Engine& engine, eng::Vec2 world) const;
    // The middle of the named button in the last frame's drawn buttons, in touch pixels; none
    // when it was not drawn.
    static std::optional<eng::Vec2> Shown(const eng::Engine& engine, std::string_view name);

    std::array<bool, static_cast<size_t>(Failure::Count)> shown_{};
    std::vector<Gate> gates_;
    std::vector<eng::GameObject*> found_;  // scratch for the tag lookups
    int steering_ = 0;                     // -1 left, +1 right, 0 no corner held
    Reaction textReaction_{20, 45};
    Reaction steerReaction_{2, 6};
    Reaction passReaction_{3, 8};
    Reaction tackleReaction_{2, 6};
    Reaction swipeReaction_{20, 40};
};
