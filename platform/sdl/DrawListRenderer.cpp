#include "platform/sdl/DrawListRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <limits>
#include <optional>

#include "engine/Ink.h"
#include "platform/sdl/ShapeReach.h"
#include "platform/sdl/ViewMapping.h"

namespace plat {

namespace {

// A glyph whose colour a tag chose rather than the text's style.
bool Tinted(const GlyphQuad& quad, const eng::TextCmd& cmd) { return !(quad.color == cmd.color); }

eng::Color TintOf(const GlyphQuad& quad, const eng::TextCmd& cmd) {
    eng::Color color = quad.color;
    // Colour tags replace the style's colour but not its fading.
    if (Tinted(quad, cmd)) color.a *= cmd.color.a;
    return color;
}

// A tinted glyph on its chip is lettered in the ink that contrasts with the chip.
eng::Color InkOf(const GlyphQuad& quad, const eng::TextCmd& cmd) {
    const eng::Color tint = TintOf(quad, cmd);
    if (!cmd.chipTints || !Tinted(quad, cmd)) return tint;
    return eng::Ink::Contrasting(tint).WithAlpha(tint.a);
}

// A chip's margins round its letters, and the gap between the chips of lines one above the other,
// as shares of the line's band.
constexpr float kChipSide = 0.16f;
constexpr float kWholeLineSide = 0.4f;  // no neighbour on its line to keep clear of
constexpr float kChipInset = 0.05f;
constexpr float kChipCorner = 0.28f;

// One chip: a run of glyphs of one tint on one line, quads [first, last].
struct ChipRun {
    size_t first = 0, last = 0;
    bool wholeLine = false;  // no other glyph shares its line
};

// Calls `use` with every chip of the laid-out quads, in order.
template <class Use>
void ForEachChip(const std::vector<GlyphQuad>& quads, const eng::TextCmd& cmd, Use use) {
    const auto sameLine = [&](size_t a, size_t b) { return quads[a].bandTop == quads[b].bandTop; };
    for (size_t first = 0; first < quads.size();) {
        size_t last = first;
        if (!Tinted(quads[first], cmd)) {
            ++first;
            continue;
        }
        while (last + 1 < quads.size() && sameLine(first, last + 1) && quads[last + 1].color == quads[first].color)
            ++last;
        const bool startsLine = first == 0 || !sameLine(first - 1, first);
        const bool endsLine = last + 1 == quads.size() || !sameLine(last, last + 1);
        use(ChipRun{first, last, startsLine && endsLine});
        first = last + 1;
    }
}

// The span every whole line's chip reaches across: from the leftmost such line to the rightmost.
eng::Vec2 WholeLineColumn(const std::vector<GlyphQuad>& quads, const eng::TextCmd& cmd) {
    eng::Vec2 column{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    ForEachChip(quads, cmd, [&](const ChipRun& run) {
        if (!run.wholeLine) return;
        for (size_t i = run.first; i <= run.last; ++i) {
            column.x = std::min(column.x, quads[i].dest.x);
            column.y = std::max(column.y, quads[i].dest.x + quads[i].dest.width);
        }
    });
    return column;
}

float BandHeight(const GlyphQuad& quad) { return quad.bandBottom - quad.bandTop; }

// The chip's rectangle; a whole line's chip reaches across `column`, the span of all of them.
eng::Rect ChipRect(const std::vector<GlyphQuad>& quads, const ChipRun& run, eng::Vec2 column) {
    const GlyphQuad& first = quads[run.first];
    const float band = BandHeight(first), inset = band * kChipInset;
    const float side = band * (run.wholeLine ? kWholeLineSide : kChipSide);
    float left = first.dest.x, right = first.dest.x + first.dest.width;
    for (size_t i = run.first; i <= run.last; ++i) {
        left = std::min(left, quads[i].dest.x);
        right = std::max(right, quads[i].dest.x + quads[i].dest.width);
    }
    if (run.wholeLine) left = std::min(left, column.x), right = std::max(right, column.y);
    return {left - side, first.bandTop + inset, right - left + 2 * side, band - 2 * inset};
}

// Rounded as a chip of one line, `band` high, however many lines it holds.
eng::ShapeCmd RoundedBox(const eng::Rect& rect, float band, eng::Color color, float thickness = 0) {
    eng::ShapeCmd shape;
    shape.kind = eng::ShapeKind::RoundedRect;
    shape.center = rect.Center();
    shape.size = {rect.width, rect.height};
    shape.corner = std::min({rect.width, rect.height, band}) * kChipCorner;
    shape.color = color;
    shape.thickness = thickness;
    return shape;
}

float RimWidth(float band) { return std::max(1.f, std::round(band / 24)); }

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, Font& font, WorldShapes worldShapes)
    : renderer_(renderer),
      layout_(font),
      atlas_(renderer, font),
      shapes_(worldShapes == WorldShapes::Sprites ? renderer : nullptr) {
    mesh_.vertices.reserve(65536);
    mesh_.indices.reserve(131072);
    quads_.reserve(512);
}

void DrawListRenderer::Draw(const eng::DrawList& list) {
    // World shapes are made for a camera at the origin, then moved by the camera's pan; a group
    // moved by d in the world is panned as if the camera had moved by -d.
    pans_.fill(ViewMapping::Pan(list.cameraCenter, list.cameraSize, list.screenSize));
    for (size_t group = 1; group < list.groupShifts.size(); ++group)
        pans_[group] = ViewMapping::Pan(list.cameraCenter - list.groupShifts[group], list.cameraSize, list.screenSize);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const eng::Vec2 output{static_cast<float>(width), static_cast<float>(height)};
    fills_.Begin(output);
    drawCalls_ = 0;
    shapes_.BeginFrame();
    retained_.Prepare(list, output, shapes_);
    // New sprites go into the atlas before anything of the frame is drawn: switching targets
    // in the middle of a frame stalls many GPUs.
    shapes_.CommitSprites();
    const SDL_Color clear = ToSdlColor(list.clearColor.WithAlpha(1));
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    // A screen layer that hides the whole picture hides everything beneath it, which is not drawn.
    const std::optional<size_t> cover = TopCover(list);
    FindOccluders(list);
    if (!cover) DrawWorld(list, output);
    DrawScreen(list, cover.value_or(0));
    Flush();
}

std::optional<size_t> DrawListRenderer::TopCover(const eng::DrawList& list) {
    for (size_t i = list.screen.size(); i-- > 0;) {
        const eng::ScreenItem& item = list.screen[i];
        if (item.kind != eng::ScreenItem::Kind::Shape) continue;
        const eng::ShapeCmd& shape = item.shape;
        if (shape.kind != eng::ShapeKind::RoundedRect || shape.thickness != 0 || shape.rotation != 0 ||
            ToSdlColor(shape.color).a != 255)
            continue;
        // Its rounded corners and the fade across its edges lie wholly beyond the picture.
        const float margin = shape.corner + 1;
        const eng::Vec2 low = shape.center - shape.size * 0.5f, high = shape.center + shape.size * 0.5f;
        if (low.x + margin <= 0 && low.y + margin <= 0 && high.x - margin >= list.screenSize.x &&
            high.y - margin >= list.screenSize.y)
            return i;
    }
    return std::nullopt;
}

void DrawListRenderer::FindOccluders(const eng::DrawList& list) {
    // Cards are large; buttons and chips are not worth testing the world against.
    const float smallest = list.screenSize.x * list.screenSize.y * 0.02f;
    occluderCount_ = 0;
    for (const eng::ScreenItem& item : list.screen) {
        if (occluderCount_ == kMostOccluders) break;
        const eng::ShapeCmd& shape = item.shape;
        if (item.kind != eng::ScreenItem::Kind::Shape || shape.kind != eng::ShapeKind::RoundedRect ||
            shape.thickness != 0 || shape.rotation != 0 || ToSdlColor(shape.color).a != 255)
            continue;
        const float inset = shape.corner + 1;
        const PixelBox hidden{shape.center - shape.size * 0.5f + eng::Vec2{inset, inset},
                              shape.center + shape.size * 0.5f - eng::Vec2{inset, inset}};
        const eng::Vec2 extent = hidden.high - hidden.low;
        if (extent.x <= 0 || extent.y <= 0 || extent.x * extent.y < smallest) continue;
        occluderItems_[occluderCount_] = static_cast<size_t>(&item - list.screen.data());
        occluders_[occluderCount_++] = hidden;
    }
}

bool DrawListRenderer::Occluded(const PixelBox& box) const {
    for (size_t i = 0; i < occluderCount_; ++i)
        if (occluders_[i].Holds(box)) return true;
    return false;
}

void DrawListRenderer::DrawWorld(const eng::DrawList& list, eng::Vec2 output) {
    drawingItem_ = kWorld;
    const ViewMapping world = ViewMapping::World({0, 0}, list.cameraSize, list.screenSize);
    // Every shape is queued again each frame, so those wholly off the picture are left out.
    const WorldBox view =
        VisibleWorld(ViewMapping::World(list.cameraCenter, list.cameraSize, list.screenSize), output);
    const float fringe = 1 / world.Scale();
    // The retained layer's shapes go in among the frame's by drawing order, beneath at equal orders.
    // Sprites go with the atlas, other shapes untextured.
    SDL_Texture* const sprites = shapes_.WorldTexture();
    const auto appendRetained = [&](size_t index) {
        if (occluderCount_ > 0 && Occluded(retained_.Bounds(index, pans_))) return;
        Use(retained_.IsSprite(index) ? sprites : nullptr);
        const size_t firstIndex = mesh_.indices.size();
        retained_.Append(index, pans_, mesh_);
        CutHidden(firstIndex);
    };
    const ViewMapping camera = ViewMapping::World(list.cameraCenter, list.cameraSize, list.screenSize);
    const auto occluded = [&](const WorldBox& box) {
        if (occluderCount_ == 0) return false;
        const eng::Vec2 a = camera.ToPixels(box.low), b = camera.ToPixels(box.high);
        return Occluded({{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}});
    };
    size_t next = 0;
    for (const eng::WorldItem& item : list.world) {
        for (; next < list.retained.size() && list.retained[next].order <= item.order; ++next) appendRetained(next);
        const eng::Vec2 move = item.shiftGroup < list.groupShifts.size() ? list.groupShifts[item.shiftGroup] : eng::Vec2{};
        const WorldBox reach = ReachOf(item.shape, list.worldPoints, fringe).Moved(move);
        if (!reach.Overlaps(view) || occluded(reach)) continue;
        Use(shapes_.IsSprite(item.shape, world.Scale()) ? sprites : nullptr);
        const size_t first = mesh_.vertices.size(), firstIndex = mesh_.indices.size();
        shapes_.Add(item.shape, list.worldPoints, world, list.screenSize, mesh_);
        mesh_.Shift(first, pans_[item.shiftGroup]);
        CutHidden(firstIndex);
    }
    for (; next < list.retained.size(); ++next) appendRetained(next);
}

void DrawListRenderer::DrawScreen(const eng::DrawList& list, size_t first) {
    for (size_t i = first; i < list.screen.size(); ++i) {
        const eng::ScreenItem& item = list.screen[i];
        drawingItem_ = i;
        if (item.kind == eng::ScreenItem::Kind::Text) {
            DrawText(item.text, list);
            continue;
        }
        if (ToSdlColor(item.shape.color).a == 0) continue;  // draws nothing
        AddScreenShape(item.shape, list.points);
    }
}

void DrawListRenderer::DrawText(const eng::TextCmd& cmd, const eng::DrawList& list) {
    layout_.Layout(list.TextOf(cmd), StyleOf(cmd), cmd.rect, quads_);
    if (cmd.plate.a > 0) DrawPlate(cmd, list);
    const eng::Vec2 column = cmd.chipTints ? WholeLineColumn(quads_, cmd) : eng::Vec2{};
    if (cmd.chipTints) DrawChips(cmd, column, list);
    if (cmd.markedLine >= 0) DrawMark(cmd, column, list);
    atlas_.Sync();
    for (const GlyphQuad& quad : quads_) AddGlyph(quad, InkOf(quad, cmd), {});
}

// Whole lines of one tint, one under another, share one chip: a team's card of several lines.
void DrawListRenderer::DrawChips(const eng::TextCmd& cmd, eng::Vec2 column, const eng::DrawList& list) {
    struct Open {
        eng::Rect rect;
        eng::Color tint;
        float band = 0;
    };
    std::optional<Open> block;
    const auto draw = [&](const Open& chip) {
        AddScreenShape(RoundedBox(chip.rect, chip.band, chip.tint), list.points);
        // The rim keeps a chip apart from a ground of its own colour.
        const eng::Color rim = eng::Ink::Contrasting(chip.tint).WithAlpha(chip.tint.a * 0.8f);
        AddScreenShape(RoundedBox(chip.rect, chip.band, rim, RimWidth(chip.band)), list.points);
    };
    ForEachChip(quads_, cmd, [&](const ChipRun& run) {
        const GlyphQuad& quad = quads_[run.first];
        const Open chip{ChipRect(quads_, run, column), TintOf(quad, cmd), BandHeight(quad)};
        const float below = block ? chip.rect.y - (block->rect.y + block->rect.height) : 0;
        if (run.wholeLine && block && chip.tint == block->tint && below < BandHeight(quad) * 0.5f) {
            block->rect.height = chip.rect.y + chip.rect.height - block->rect.y;
            return;
        }
        if (block) draw(*block);
        block.reset();
        if (run.wholeLine)
            block = chip;
        else
            draw(chip);
    });
    if (block) draw(*block);
}

// The marked line is ringed close round its chips (or its letters) in the text's own colour, and
// pointed at from its left.
void DrawListRenderer::DrawMark(const eng::TextCmd& cmd, eng::Vec2 column, const eng::DrawList& list) {
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    float top = 0, bottom = 0, rim = 1;
    for (const GlyphQuad& quad : quads_) {
        if (quad.paragraph != cmd.markedLine) continue;
        if (left > right) top = quad.bandTop, bottom = quad.bandBottom, rim = RimWidth(BandHeight(quad));
        left = std::min(left, quad.dest.x);
        right = std::max(right, quad.dest.x + quad.dest.width);
        top = std::min(top, quad.bandTop);
        bottom = std::max(bottom, quad.bandBottom);
    }
    if (left > right) return;
    // Clear of the letters as a chip would be, and of the chips themselves.
    const float side = (bottom - top) * kChipSide;
    left -= side;
    right += side;
    if (cmd.chipTints) {
        ForEachChip(quads_, cmd, [&](const ChipRun& run) {
            if (quads_[run.first].paragraph != cmd.markedLine) return;
            const eng::Rect chip = ChipRect(quads_, run, column);
            left = std::min(left, chip.x);
            right = std::max(right, chip.x + chip.width);
        });
    }
    const float width = rim * 2;
    const eng::Rect ring{left - rim, top, right - left + 2 * rim, bottom - top};
    AddScreenShape(RoundedBox(ring, bottom - top, cmd.color, width), list.points);
    // A pointer at the line's left, its tip a little clear of the ring.
    const float band = bottom - top, middle = (top + bottom) * 0.5f, tip = ring.x - band * 0.25f;
    const std::array<eng::Vec2, 3> pointer{{{tip - band * 0.5f, middle - band * 0.32f},
                                            {tip, middle},
                                            {tip - band * 0.5f, middle + band * 0.32f}}};
    eng::ShapeCmd shape;
    shape.kind = eng::ShapeKind::Polygon;
    shape.color = cmd.color;
    shape.pointCount = static_cast<uint32_t>(pointer.size());
    AddScreenShape(shape, pointer);
}

void DrawListRenderer::AddScreenShape(const eng::ShapeCmd& shape, std::span<const eng::Vec2> points) {
    UseForSolids();
    const size_t firstIndex = mesh_.indices.size();
    tessellator_.Add(shape, points, ViewMapping::Screen(), mesh_);
    CutHidden(firstIndex);
}

void DrawListRenderer::CutHidden(size_t firstIndex) {
    for (size_t i = 0; i < occluderCount_; ++i)
        if (drawingItem_ == kWorld || occluderItems_[i] > drawingItem_) cutter_.Cut(mesh_, firstIndex, occluders_[i]);
}

void DrawListRenderer::AddGlyph(const GlyphQuad& quad, eng::Color color, eng::Vec2 offset) {
    SDL_Texture* page = atlas_.Page(quad.page);
    if (!page) return;
    Use(page);
    const SDL_Color tint = ToSdlColor(color);
    const eng::Rect d{quad.dest.x + offset.x, quad.dest.y + offset.y, quad.dest.width, quad.dest.height};
    const eng::Rect& uv = quad.uv;
    const int a = mesh_.AddVertex({d.x, d.y}, tint, {uv.x, uv.y});
    const int b = mesh_.AddVertex({d.x + d.width, d.y}, tint, {uv.x + uv.width, uv.y});
    const int c = mesh_.AddVertex({d.x + d.width, d.y + d.height}, tint, {uv.x + uv.width, uv.y + uv.height});
    const int e = mesh_.AddVertex({d.x, d.y + d.height}, tint, {uv.x, uv.y + uv.height});
    mesh_.AddQuad(a, b, c, e);
}

void DrawListRenderer::UseForSolids() {
    // A glyph page or the sprite atlas in use draws solid shapes too, by its solid corner.
    const bool solidCorner = atlas_.IsPage(meshTexture_) || (meshTexture_ && meshTexture_ == shapes_.WorldTexture());
    if (!solidCorner) Use(nullptr);
}

void DrawListRenderer::Use(SDL_Texture* texture) {
    if (texture == meshTexture_) return;
    Flush();
    meshTexture_ = texture;
}

void DrawListRenderer::Flush() {
    if (vertexGrid_ > 0) mesh_.SnapToGrid(vertexGrid_);
    if (!mesh_.Empty()) {
        if (countsFills_) fills_.Add(mesh_.vertices, mesh_.indices);
        for (const BlendRuns::Run& run : blendRuns_.Split(mesh_, meshTexture_ != nullptr, fills_.PictureArea())) DrawRun(run);
    }
    mesh_.Clear();
}

void DrawListRenderer::DrawRun(const BlendRuns::Run& run) {
    SDL_Texture* const texture = run.kind == BlendRuns::Kind::Sampled ? meshTexture_ : nullptr;
    const SDL_BlendMode mode = run.kind == BlendRuns::Kind::Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(renderer_, mode);  // textures, which are sampled, keep blending
    ++drawCalls_;
    SDL_RenderGeometry(renderer_, texture, mesh_.vertices.data(), static_cast<int>(mesh_.vertices.size()),
                       mesh_.indices.data() + run.firstIndex, static_cast<int>(run.indexCount));
    // Everything else of the renderer's draws blended.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Padded by a share of the font size.
void DrawListRenderer::DrawPlate(const eng::TextCmd& cmd, const eng::DrawList& list) {
    if (quads_.empty()) return;
    const eng::Rect ink = InkBox(quads_);
    const float padX = cmd.fontSize * 0.45f, padY = cmd.fontSize * 0.25f;
    eng::ShapeCmd plate;
    plate.kind = eng::ShapeKind::RoundedRect;
    plate.center = ink.Center();
    plate.size = {ink.width + 2 * padX, ink.height + 2 * padY};
    plate.corner = (plate.size.x < plate.size.y ? plate.size.x : plate.size.y) * 0.3f;
    plate.color = cmd.plate;
    AddScreenShape(plate, list.points);
}

}  // namespace plat
