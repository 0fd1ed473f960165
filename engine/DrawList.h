// What one frame shows: world shapes under the camera, then GUI items in screen pixels.
// Both backends draw from it; the headless one keeps it for tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace eng {

enum class ShapeKind : uint8_t { Circle, Ellipse, RoundedRect, Ring, Line, Polygon };

enum class TextAnchor : uint8_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// A filled or outlined shape. World shapes use world units with y up; screen shapes use GUI
// pixels with y down. size is the full width and height; a circle uses size.x as its diameter.
struct ShapeCmd {
    ShapeKind kind = ShapeKind::Circle;
    Vec2 center;
    Vec2 size{1, 1};
    float rotation = 0;   // degrees
    Color color;
    float thickness = 0;  // 0 fills; otherwise the outline (or ring, or line) width
    float corner = 0;     // rounded-rectangle corner radius
    uint32_t firstPoint = 0, pointCount = 0;  // polygon and line points, in DrawList::points
};

struct TextCmd {
    Rect rect;
    uint32_t first = 0, length = 0;  // bytes in DrawList::text
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color color;
    Color plate = Color::Clear();  // drawn under the laid-out text, a little larger than its ink
    bool wordWrap = false;
    bool richText = true;
    // Runs coloured by a tag are drawn as chips: on a rounded backing in their colour, rimmed and
    // lettered in the ink that contrasts with it (Ink::Contrasting), so every tint reads alike on any
    // ground. The runs that make up a whole line share one width, so the lines of a table or of a
    // card stand as one column.
    bool chipTints = false;
    // Not negative: this explicit line of the text (counted by its '\n's) is ringed in the text's
    // own colour, as a table marks the user's row.
    int markedLine = -1;
    // Not empty: the text is drawn at the largest size up to fontSize whose ink lies inside this
    // rectangle (GUI pixels), so a line that would spill past its backing shrinks to fit it.
    Rect fitInside;
};

struct WorldItem {
    int order = 0;  // drawing order: higher is drawn later, on top
    uint32_t sequence = 0;
    // Drawn moved by DrawList::groupShifts[shiftGroup]; group 0 never moves.
    uint8_t shiftGroup = 0;
    ShapeCmd shape;
};

struct ScreenItem {
    enum class Kind : uint8_t { Shape, Text };
    Kind kind = Kind::Shape;
    int depth = 0;  // GUI depth: lower depth is drawn on top
    uint32_t sequence = 0;
    ShapeCmd shape;
    TextCmd text;
};

// A button as this frame drew it: what a player sees and may tap. The screen's readers (the bot,
// tests) find buttons here, so a button that is not drawn cannot be found.
struct ButtonItem {
    Rect rect;  // GUI pixels, origin top left
    uint32_t nameFirst = 0, nameLength = 0;    // bytes in DrawList::text: the control's name
    uint32_t labelFirst = 0, labelLength = 0;  // the caption, as drawn (rich text included)
    int depth = 0;         // GUI depth: lower is on top
    bool enabled = true;   // takes taps
    // Who drew it, for the press rule (PressRule): a retained button's object, an immediate one's
    // place and caption.
    uint64_t control = 0;
};

// The drawing order found for one sequence of sort keys, kept for the next frame: a frame with
// the same keys is put in order without sorting.
struct DrawOrderCache {
    std::vector<int> keys;         // in submission order
    std::vector<uint32_t> order;   // submission indices in drawing order
    std::vector<uint32_t> slots;   // room for sorting a frame whose keys changed
};

// Sorting orders span a few hundred values, so keys within this span are put in order by
// counting, in two passes; keys spread wider are sorted by comparison.
inline constexpr int kCountedOrderSpan = 1024;
// cache.order = the submission indices ordered by cache.keys, ties in submission order.
void OrderByKeys(DrawOrderCache& cache);

// A new world item at the end of `items`, in submission order, its shape to be filled in place.
// Made in place: a whole item built aside and copied in costs a stall per item.
inline ShapeCmd& NewWorldShape(std::vector<WorldItem>& items, int order) {
    WorldItem& item = items.emplace_back();
    item.order = order;
    item.sequence = static_cast<uint32_t>(items.size() - 1);
    return item.shape;
}

struct DrawList {
    // The sprites placed anew as they move, kept from frame to frame in drawing order with their
    // own points (PlacedLayer keeps them up to date).
    std::vector<WorldItem> world;
    std::vector<Vec2> worldPoints;
    // The retained layer: world shapes of sprites that stay as built, kept from frame to frame in
    // drawing order, with their own points. `retainedVersion` changes whenever they do, so a
    // renderer may keep what it made of them. At equal drawing orders they lie beneath `world`'s.
    std::vector<WorldItem> retained;
    std::vector<Vec2> retainedPoints;
    uint64_t retainedVersion = 0;
    // How far each group of world items is moved in the world this frame, by group number:
    // scenery that sways as a body moves without being placed anew, in the retained layer too.
    std::vector<Vec2> groupShifts;
    std::vector<ScreenItem> screen;
    std::vector<ButtonItem> buttons;  // in drawing order
    std::vector<Vec2> points;  // the screen items'

    std::string text;
    Color clearColor{0.1f, 0.1f, 0.1f, 1};
    Vec2 cameraCenter;
    float cameraSize = 5;
    Vec2 screenSize{540, 960};

    DrawList();
    // Empties the frame's screen items; the world's and the retained layer stay.
    void Clear();
    // Every group at rest, with only group 0 named: as a new scene starts.
    void RestGroups() { groupShifts.assign(1, Vec2{}); }
    uint32_t AddPoints(const Vec2* begin, size_t count);
    void AddScreenShape(int depth, const ShapeCmd& shape);
    void AddScreenText(int depth, const TextCmd& cmd, std::string_view content);
    void AddButton(const Rect& rect, std::string_view name, std::string_view label, int depth, bool enabled,
                   uint64_t control = 0);
    // Puts the screen items in drawing order.
    void SortScreen();
    std::string_view TextOf(const TextCmd& cmd) const { return std::string_view(text).substr(cmd.first, cmd.length); }
    std::string_view NameOf(const ButtonItem& b) const { return std::string_view(text).substr(b.nameFirst, b.nameLength); }
    std::string_view LabelOf(const ButtonItem& b) const {
        return std::string_view(text).substr(b.labelFirst, b.labelLength);
    }
    // The first button drawn under this control name; none when it was not drawn.
    const ButtonItem* FindButton(std::string_view name) const;
    // True when no other button that takes taps lies over the middle of buttons[index].
    bool IsUncovered(size_t index) const;
    // The button that takes taps and lies on top at a point (GUI pixels), or none.
    const ButtonItem* TopButtonAt(Vec2 point) const;

    // Tests and the bot read what is on screen through these.
    const ScreenItem* FindText(std::string_view fragment) const;
    int CountText(std::string_view fragment) const;

private:
    // Whether buttons[upper] is drawn over buttons[lower].
    bool LiesOver(size_t upper, size_t lower) const;

    DrawOrderCache screenOrder_;
    std::vector<ScreenItem> screenScratch_;
};

}  // namespace eng
