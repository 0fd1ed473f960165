// Scales a group of a retained-UI canvas about its own origin: its parts' places, sizes, fonts,
// corners, strokes and outlines alike, so a layout made for more room fits in less, and back.
#pragma once

namespace eng {
class GameObject;
}

namespace tryvaro {

void ScaleCanvasGroup(eng::GameObject& group, float factor);

// The scale a group stands at against the group as made, and the move to another.
class CanvasGroupScale {
public:
    float Scale() const { return scale_; }
    void ScaleTo(eng::GameObject& group, float scale);

private:
    float scale_ = 1;
};

}  // namespace tryvaro
