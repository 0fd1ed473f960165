/*
 * Gathers a frame's GUI items, buttons, points and text into flat vectors, orders the GUI items
 * for drawing and finds buttons and texts among them. Items hold offsets into the shared text and
 * points, not pointers, so both may grow while a frame is built; Clear empties them together with
 * the items that refer to them. SortScreen works through PutInOrder, which reuses the last order
 * found while the keys are the same and otherwise calls OrderByKeys. Buttons stay in the order
 * they were added, because LiesOver settles equal depths by index.
 */
#include "engine/DrawList.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace eng {

namespace {

// Room for a busy frame's items, so that drawing one allocates nothing.
constexpr size_t kWorldRoom = 4096, kScreenRoom = 512;
constexpr size_t kRetainedRoom = 8192;  // the stadium, its posts and the touchline crowd

}  // namespace

// Keys {2, 0, 2, 1} give the counts {1, 1, 2}, the first slots {0, 1, 2} and the order {1, 3, 0,
// 2}. The two items of key 2 keep their submission order because the last loop places them by
// rising index.
void OrderByKeys(DrawOrderCache& cache) {
    const size_t count = cache.keys.size();
    cache.order.resize(count);
    const auto [lowest, highest] = std::minmax_element(cache.keys.begin(), cache.keys.end());
    // The empty case must be tested first: minmax_element then returns end iterators, which may
    // not be read.
    if (count == 0 || *highest - *lowest >= kCountedOrderSpan) {
        for (size_t i = 0; i < count; ++i) cache.order[i] = static_cast<uint32_t>(i);
        std::sort(cache.order.begin(), cache.order.end(), [&](uint32_t a, uint32_t b) {
            // std::sort is not stable, so the index has to break ties.
            return cache.keys[a] != cache.keys[b] ? cache.keys[a] < cache.keys[b] : a < b;
        });
        return;
    }
    // firstSlot[k]: where the next item of key lowest + k goes.
    std::vector<uint32_t>& firstSlot = cache.slots;
    firstSlot.assign(static_cast<size_t>(*highest - *lowest) + 1, 0);
    for (const int key : cache.keys) ++firstSlot[static_cast<size_t>(key - *lowest)];
    uint32_t slot = 0;
    for (uint32_t& first : firstSlot) first = std::exchange(slot, slot + first);
    for (size_t i = 0; i < count; ++i)
        cache.order[firstSlot[static_cast<size_t>(cache.keys[i] - *lowest)]++] = static_cast<uint32_t>(i);
}

namespace {

// Puts items (in submission order) in the order of their keys, ties in submission order.
template <class Item, class KeyOf>
void PutInOrder(std::vector<Item>& items, std::vector<Item>& scratch, DrawOrderCache& cache, KeyOf keyOf) {
    const size_t count = items.size();
    // Keys are compared while the items still stand in submission order. The first difference ends
    // the check, and all keys are then taken anew.
    bool same = cache.keys.size() == count;
    for (size_t i = 0; same && i < count; ++i) same = cache.keys[i] == keyOf(items[i]);
    if (!same) {
        cache.keys.resize(count);
        for (size_t i = 0; i < count; ++i) cache.keys[i] = keyOf(items[i]);
        OrderByKeys(cache);
    }
    scratch.clear();
    for (const uint32_t index : cache.order) scratch.push_back(items[index]);
    // The old buffer becomes the next scratch, so both vectors need their room reserved.
    items.swap(scratch);
}

}  // namespace

DrawList::DrawList() {
    world.reserve(kWorldRoom);
    retained.reserve(kRetainedRoom);
    for (auto* items : {&screen, &screenScratch_}) items->reserve(kScreenRoom);
    screenOrder_.keys.reserve(kScreenRoom);
    screenOrder_.order.reserve(kScreenRoom);
    screenOrder_.slots.reserve(kCountedOrderSpan);
    groupShifts.reserve(256);  // every group a byte can name
    RestGroups();
    buttons.reserve(64);
    for (auto* kept : {&points, &worldPoints, &retainedPoints}) kept->reserve(1024);
    text.reserve(4096);
}

// The vectors keep their room, and screenOrder_ stays so that the next SortScreen can compare keys
// with it. Views from TextOf, NameOf and LabelOf end here.
void DrawList::Clear() {
    screen.clear();
    buttons.clear();
    points.clear();
    text.clear();
}

// Returns the index of the first point added, for ShapeCmd::firstPoint. The range may not lie in
// points itself, which vector::insert forbids.
uint32_t DrawList::AddPoints(const Vec2* begin, size_t count) {
    const auto first = static_cast<uint32_t>(points.size());
    points.insert(points.end(), begin, begin + count);
    return first;
}

void DrawList::AddScreenShape(int depth, const ShapeCmd& shape) {
    ScreenItem item;
    item.kind = ScreenItem::Kind::Shape;
    item.depth = depth;
    item.sequence = static_cast<uint32_t>(screen.size());
    item.shape = shape;
    screen.push_back(item);
}

void DrawList::AddScreenText(int depth, const TextCmd& cmd, std::string_view content) {
    ScreenItem item;
    item.kind = ScreenItem::Kind::Text;
    item.depth = depth;
    item.sequence = static_cast<uint32_t>(screen.size());
    item.text = cmd;
    // Replaces whatever first the caller set. It is read before the append, while the size of text
    // is still where this content begins.
    item.text.first = static_cast<uint32_t>(text.size());
    item.text.length = static_cast<uint32_t>(content.size());
    text.append(content);
    screen.push_back(item);
}

void DrawList::AddButton(const Rect& rect, std::string_view name, std::string_view label, int depth, bool enabled,
                         uint64_t control) {
    ButtonItem item{.rect = rect, .depth = depth, .enabled = enabled, .control = control};
    // With 10 bytes already in text, the name "Play" gets nameFirst 10 and the label after it
    // labelFirst 14.
    item.nameFirst = static_cast<uint32_t>(text.size());
    item.nameLength = static_cast<uint32_t>(name.size());
    text.append(name);
    item.labelFirst = static_cast<uint32_t>(text.size());
    item.labelLength = static_cast<uint32_t>(label.size());
    text.append(label);
    buttons.push_back(item);
}

// The pointer leads into buttons, so it holds only until the next AddButton or Clear.
const ButtonItem* DrawList::FindButton(std::string_view name) const {
    for (const ButtonItem& button : buttons)
        if (NameOf(button) == name) return &button;
    return nullptr;
}

// Lower depth lies on top; at the same depth the later one does.
bool DrawList::LiesOver(size_t upper, size_t lower) const {
    const int upperDepth = buttons[upper].depth, lowerDepth = buttons[lower].depth;
    return upperDepth < lowerDepth || (upperDepth == lowerDepth && upper > lower);
}

bool DrawList::IsUncovered(size_t index) const {
    // Only the centre is tested, so a button covered at its edges alone counts as uncovered. The
    // index must be below buttons.size().
    const Vec2 centre = buttons[index].rect.Center();
    for (size_t other = 0; other < buttons.size(); ++other) {
        const ButtonItem& b = buttons[other];
        if (other != index && LiesOver(other, index) && b.enabled && b.rect.Contains(centre)) return false;
    }
    return true;
}

// A disabled button lets the point through to an enabled one beneath it. Of enabled buttons at
// depths 3 and -1, the one at -1 is returned.
const ButtonItem* DrawList::TopButtonAt(Vec2 point) const {
    std::optional<size_t> top;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].enabled && buttons[i].rect.Contains(point) && (!top || LiesOver(i, *top))) top = i;
    return top ? &buttons[*top] : nullptr;
}

// Depths 5, 0 and -2 become the keys -5, 0 and 2, so the item at -2 is drawn last.
void DrawList::SortScreen() {
    // Lower GUI depth is drawn later, on top.
    PutInOrder(screen, screenScratch_, screenOrder_, [](const ScreenItem& item) { return -item.depth; });
}

// Gives the first match in the present order of screen, which is submission order until SortScreen
// runs. An empty fragment matches any text item.
const ScreenItem* DrawList::FindText(std::string_view fragment) const {
    for (const auto& item : screen)
        if (item.kind == ScreenItem::Kind::Text && TextOf(item.text).find(fragment) != std::string_view::npos)
            return &item;
    return nullptr;
}

int DrawList::CountText(std::string_view fragment) const {
    return static_cast<int>(std::count_if(screen.begin(), screen.end(), [&](const ScreenItem& item) {
        return item.kind == ScreenItem::Kind::Text && TextOf(item.text).find(fragment) != std::string_view::npos;
    }));
}

}  // namespace eng
