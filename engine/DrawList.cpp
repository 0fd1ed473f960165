#include "engine/DrawList.h"

#include <algorithm>

namespace eng {

DrawList::DrawList() {
    world.reserve(512);
    screen.reserve(256);
    buttons.reserve(64);
    points.reserve(1024);
    text.reserve(4096);
}

void DrawList::Clear() {
    world.clear();
    screen.clear();
    buttons.clear();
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

void DrawList::AddButton(const Rect& rect, std::string_view name, std::string_view label, int depth, bool enabled) {
    ButtonItem item{.rect = rect, .depth = depth, .enabled = enabled};
    item.nameFirst = static_cast<uint32_t>(text.size());
    item.nameLength = static_cast<uint32_t>(name.size());
    text.append(name);
    item.labelFirst = static_cast<uint32_t>(text.size());
    item.labelLength = static_cast<uint32_t>(label.size());
    text.append(label);
    buttons.push_back(item);
}

const ButtonItem* DrawList::FindButton(std::string_view name) const {
    for (const ButtonItem& button : buttons)
        if (NameOf(button) == name) return &button;
    return nullptr;
}

bool DrawList::IsUncovered(size_t index) const {
    const ButtonItem& button = buttons[index];
    const Vec2 centre = button.rect.Center();
    for (size_t other = 0; other < buttons.size(); ++other) {
        const ButtonItem& b = buttons[other];
        // Lower depth lies on top; at the same depth the later one does.
        const bool onTop = b.depth < button.depth || (b.depth == button.depth && other > index);
        if (other != index && onTop && b.enabled && b.rect.Contains(centre)) return false;
    }
    return true;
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
