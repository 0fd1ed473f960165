/*
 * Works the whole grid out anew at the start and on each frame from the canvas's present shape, so
 * a turned screen needs no signal of its own.
 */
#include "frontend/NationGrid.h"

#include <algorithm>

#include "frontend/EdgeAnchor.h"
#include "frontend/MenuArea.h"

namespace tryvaro {

void NationGrid::LayOut() {
    const eng::UiCanvas* root = canvas.get();
    if (!root || cells.empty() || columns < 1 || tile.y <= 0) return;
    const float half = EdgeAnchor::HalfHeight(*root);
    const bool wide = MenuArea::IsWide(*root);
    const float top = half - (wide ? kEdgeRoom : kTitleRoom), bottom = (wide ? kEdgeRoom : kBackRoom) - half;
    // Rounded up, so a part-filled last row counts: 11 cells in 3 columns make 4 rows.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    // Tiles 100 high want a pitch of 118; five rows in a room of 500 get 100, which leaves a scale
    // of 0.82.
    const float rowPitch = std::min(tile.y + kGap, (top - bottom) / static_cast<float>(rows));
    const float scale = std::clamp((rowPitch - kGap) / tile.y, 0.1f, 1.f);
    const eng::Vec2 pitch{tile.x * scale + kGap, rowPitch};
    const float middle = (top + bottom) * 0.5f;
    tiles_.ScaleTo(gameObject(), scale);  // moves the cells too, to be placed anew below
    for (size_t i = 0; i < cells.size(); ++i) {
        eng::GameObject* cell = cells[i].get();
        if (!cell) continue;
        const int row = static_cast<int>(i) / columns, column = static_cast<int>(i) % columns;
        cell->localPosition.x = (static_cast<float>(column) - static_cast<float>(columns - 1) * 0.5f) * pitch.x;
        cell->localPosition.y = middle - (static_cast<float>(row) - static_cast<float>(rows - 1) * 0.5f) * pitch.y;
    }
}

}  // namespace tryvaro
