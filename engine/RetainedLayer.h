// Keeps the draw list's retained layer: the shapes of the retained sprites on show, placed and
// put in drawing order only when one of them comes or goes, moves, is tinted anew, changes its
// shift group or has its parts changed; a group's shift moves its shapes only where they are
// drawn. The engine hands it the retained sprites it would draw each frame it is drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Object.h"
#include "engine/ShapeRenderer.h"

namespace eng {

class RetainedLayer {
public:
    // Retained sprites on show at once: the stadium, its posts and the touchline crowd, with room
    // to spare, so that keeping track of them allocates nothing.
    static constexpr size_t kSpritesRoom = 256;

    RetainedLayer();
    // Brings list.retained up to date with `shown`, the retained sprites on show in submission order.
    void Update(const std::vector<const ShapeRenderer*>& shown, DrawList& list);
    // How many times the layer has been placed anew.
    int Builds() const { return builds_; }

private:
    // A retained sprite on show and what its shapes were placed from.
    struct Seen {
        const ShapeRenderer* renderer = nullptr;
        uint64_t objectId = 0;
        uint8_t shiftGroup = 0;
        ShapeRenderer::Look look;
    };
    static Seen SeenOf(const ShapeRenderer& renderer);
    static bool StillAsSeen(const ShapeRenderer& renderer, const Seen& seen);
    bool Unchanged(const std::vector<const ShapeRenderer*>& shown) const;
    void Build(DrawList& list);

    std::vector<Seen> seen_;
    int builds_ = 0;
};

}  // namespace eng
