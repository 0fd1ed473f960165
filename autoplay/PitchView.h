// What the bot sees of the match scene in one frame: where both teams' runners and their tap
// markers are, who has the ball, the posts it kicks at, and how world points fall on the screen.
#pragma once

#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/Name.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

class PitchView {
public:
    struct Runner {
        eng::GameObject* body = nullptr;
        eng::GameObject* marker = nullptr;  // its tap marker; none while hidden
        eng::Vec2 at;
    };
    // The uprights the user's team kicks at.
    struct Posts {
        float left = 0, right = 0, y = 0;
        float Centre() const { return (left + right) * 0.5f; }
    };

    // More runners than one side ever has: the lists of them keep this much room.
    static constexpr size_t kRunnersRoom = 16;

    PitchView();
    // Looks at the scene again; once a frame.
    void Read(const eng::Engine& engine);

    const std::vector<Runner>& Mates() const { return mates_; }
    const std::vector<Runner>& Opponents() const { return opponents_; }
    // Index in Mates() / Opponents() of the runner `object`, or -1.
    int MateIndex(const eng::GameObject* object) const;
    int OpponentIndex(const eng::GameObject* object) const;
    std::optional<Posts> AttackedPosts() const { return posts_; }
    // Where the in-goal area the user's team attacks begins.
    std::optional<float> TryLineY() const { return tryLineY_; }

    // The pixel (origin bottom left) a world point shows at, if it is on the screen.
    std::optional<eng::Vec2> OnScreen(eng::Vec2 world) const;
    // A pixel where a tap reaches `marker` and no other collider first: the marker's centre if
    // that is clear, else a point around it.
    std::optional<eng::Vec2> TapPointOn(const eng::GameObject& marker) const;
    // True if a tap at this pixel would find no tap marker.
    bool IsClearOfMarkers(eng::Vec2 pixel) const;
    eng::Vec2 Screen() const { return screen_; }

private:
    void ReadTeam(eng::Name tag, eng::Name markerName, std::vector<Runner>& into);
    void ReadGoal();
    // The world box of the collider on the object with this tag at the far end.
    struct Box {
        eng::Vec2 min, max;
    };
    std::optional<Box> FarEndBox(eng::Name tag);
    const eng::GameObject* MarkerHitAt(eng::Vec2 world) const;

    const eng::Engine* engine_ = nullptr;
    std::vector<Runner> mates_, opponents_;
    std::vector<eng::GameObject*> found_;  // scratch for the tag lookups, kept between frames
    std::optional<Posts> posts_;
    std::optional<float> tryLineY_;
    eng::Vec2 screen_;
};
