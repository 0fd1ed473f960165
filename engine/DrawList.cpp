#include "engine/DrawList.h"

#include <algorithm>

namespace eng {

DrawList::DrawList() {
    world.reserve(512);
    screen.reserve(256);
    points.reserve(1024);
    text.reserve(4096);
}

void DrawList::Clear() {
    world.clear();
    screen.clear();
    points.clear();
    text.clear();
}

void DrawList::AddWorld(int order, const ShapeCmd& shape) {
    world.push_back({order, static_cast<uint32_t>(world.size()), shape});
}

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
    item.text.first = static_cast<uint32_t>(text.size());
    item.text.length = static_cast<uint32_t>(content.size());
    text.append(content);
    screen.push_back(item);
}

void DrawList::Sort() {
    std::sort(world.begin(), world.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    std::sort(screen.begin(), screen.end(), [](const ScreenItem& a, const ScreenItem& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.sequence < b.sequence;
    });
}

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
