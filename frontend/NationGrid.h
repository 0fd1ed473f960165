// Lays a grid of nation tiles out in the room the menu's shape leaves it: between the screen's
// title and its back button on a tall screen, down the content column on a wide one. Tiles keep
// the size they were made at where there is room and shrink alike where there is not, also when
// the screen turns. Sits on the grid's node; the scene hands it the tiles' cells, each a tile built
// about its cell's origin.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/UiCanvas.h"
#include "frontend/CanvasScale.h"

namespace tryvaro {

class NationGrid : public eng::Component {
public:
    static constexpr float kGap = 18;  // between two tiles, canvas units
    // The room kept for a tall screen's title above the rows and its back button below them, and
    // on a wide screen between the rows and the edges.
    static constexpr float kTitleRoom = 200, kBackRoom = 170, kEdgeRoom = 60;

    // Set by the scene.
    eng::Ref<eng::UiCanvas> canvas;
    std::vector<eng::Ref<eng::GameObject>> cells;  // row by row
    int columns = 1;
    eng::Vec2 tile;  // a tile's size as made

    void Start() override { LayOut(); }
    void Update() override { LayOut(); }

    float TileScale() const { return tiles_.Scale(); }

private:
    void LayOut();

    CanvasGroupScale tiles_;  // the cells scale with the grid's node
};

}  // namespace tryvaro
