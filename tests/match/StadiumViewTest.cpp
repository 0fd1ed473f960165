// Whatever the screen's shape, the match's view is the stadium to its edges: every point on the
// border of the view, wherever the camera follows the play, lies on the pitch, in its stands or on
// the roof beyond them, never on bare ground beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ShapeRenderer.h"
#include "platform/headless/HeadlessPlatform.h"
#include "records/PitchGeometry.h"
#include "scenes/PitchArt.h"

namespace {

using namespace tryvaro::pitch;

struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{540, 960}, {720, 1600}, {768, 1024}, {1280, 720}, {1920, 1080}, {2400, 1080}};

// The pitch, its boards and the apron behind them: the pitch art's own.
bool OnThePitch(eng::Vec2 p) { return std::abs(p.x) <= kCrowdX && std::abs(p.y) <= kDeadBallY + 1.5f; }

bool Under(const eng::ShapePart& part, eng::Vec2 p) {
    return std::abs(p.x - part.offset.x) <= part.size.x * 0.5f && std::abs(p.y - part.offset.y) <= part.size.y * 0.5f;
}

TEST(StadiumView, EveryViewOfThePlayIsFilledToItsEdges) {
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform);
    tryvaro::BuildPitch(engine);
    const auto& stands = engine.Find("Stands")->GetComponent<eng::ShapeRenderer>()->parts;
    for (const Shape shape : kShapes) {
        const float aspect = static_cast<float>(shape.width) / static_cast<float>(shape.height);
        const float halfHeight = CameraSizeFor(aspect), halfWidth = halfHeight * aspect;
        // The camera follows the ball a unit ahead of it, from one dead-ball line to the other.
        for (float cameraY = -kDeadBallY - 1; cameraY <= kDeadBallY + 1; cameraY += 0.5f) {
            for (float t = 0; t <= 1; t += 0.05f) {
                const eng::Vec2 border[] = {{-halfWidth, cameraY + halfHeight * (2 * t - 1)},
                                            {halfWidth, cameraY + halfHeight * (2 * t - 1)},
                                            {halfWidth * (2 * t - 1), cameraY - halfHeight},
                                            {halfWidth * (2 * t - 1), cameraY + halfHeight}};
                for (const eng::Vec2 p : border) {
                    const bool filled = OnThePitch(p) || std::any_of(stands.begin(), stands.end(),
                                                                     [&](const auto& s) { return Under(s, p); });
                    ASSERT_TRUE(filled) << shape.width << "x" << shape.height << ": bare ground at (" << p.x << ", "
                                        << p.y << ") with the camera at y " << cameraY;
                }
            }
        }
    }
}

}  // namespace
