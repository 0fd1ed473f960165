#include "platform/sdl/DrawListRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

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
    const ViewMapping world = ViewMapping::World({0, 0}, list.cameraSize, list.screenSize);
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
    // Every shape is queued again each frame, so those wholly off the picture are left out.
    const WorldBox view =
        VisibleWorld(ViewMapping::World(list.cameraCenter, list.cameraSize, list.screenSize), output);
    const float fringe = 1 / world.Scale();
    // The retained layer's shapes go in among the frame's by drawing order, beneath at equal orders.
    // Sprites go with the atlas, other shapes untextured.
    SDL_Texture* const sprites = shapes_.WorldTexture();
    const auto appendRetained = [&](size_t index) {
        Use(retained_.IsSprite(index) ? sprites : nullptr);
        retained_.Append(index, pans_, mesh_);
    };
    size_t next = 0;
    for (const eng::WorldItem& item : list.world) {
        for (; next < list.retained.size() && list.retained[next].order <= item.order; ++next) appendRetained(next);
        const eng::Vec2 move = item.shiftGroup < list.groupShifts.size() ? list.groupShifts[item.shiftGroup] : eng::Vec2{};
        if (!ReachOf(item.shape, list.worldPoints, fringe).Moved(move).Overlaps(view)) continue;
        Use(shapes_.IsSprite(item.shape, world.Scale()) ? sprites : nullptr);
        const size_t first = mesh_.vertices.size();
        shapes_.Add(item.shape, list.worldPoints, world, list.screenSize, mesh_);
        mesh_.Shift(first, pans_[item.shiftGroup]);
    }
    for (; next < list.retained.size(); ++next) appendRetained(next);
    const ViewMapping screen = ViewMapping::Screen();
    for (const eng::ScreenItem& item : list.screen) {
        if (item.kind == eng::ScreenItem::Kind::Text) {
            DrawText(item.text, list);
            continue;
        }
        Use(nullptr);
        tessellator_.Add(item.shape, list.points, screen, mesh_);
    }
    Flush();
}

void DrawListRenderer::DrawText(const eng::TextCmd& cmd, const eng::DrawList& list) {
    const int size = layout_.Layout(list.TextOf(cmd), StyleOf(cmd), cmd.rect, quads_);
    if (cmd.plate.a > 0) DrawPlate(cmd, list);
    atlas_.Sync();
    if (cmd.outlineTints) DrawOutlines(cmd, size);
    for (const GlyphQuad& quad : quads_) AddGlyph(quad, TintOf(quad, cmd), {});
}

void DrawListRenderer::DrawOutlines(const eng::TextCmd& cmd, int pixelSize) {
    // A pixel or two: enough to edge every letter, too little to close its counters.
    const float radius = std::max(1.f, std::round(static_cast<float>(pixelSize) / 22.f));
    const float diagonal = std::max(1.f, std::round(radius * 0.7f));
    const std::array<eng::Vec2, 8> around{{{radius, 0}, {-radius, 0}, {0, radius}, {0, -radius},
                                           {diagonal, diagonal}, {-diagonal, diagonal}, {diagonal, -diagonal},
                                           {-diagonal, -diagonal}}};
    for (const GlyphQuad& quad : quads_) {
        if (!Tinted(quad, cmd)) continue;
        const eng::Color tint = TintOf(quad, cmd);
        const eng::Color outline = eng::Ink::Contrasting(tint).WithAlpha(tint.a);
        for (const eng::Vec2 offset : around) AddGlyph(quad, outline, offset);
    }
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

void DrawListRenderer::Use(SDL_Texture* texture) {
    if (texture == meshTexture_) return;
    Flush();
    meshTexture_ = texture;
}

void DrawListRenderer::Flush() {
    if (!mesh_.Empty()) {
        if (countsFills_) fills_.Add(mesh_.vertices, mesh_.indices);
        ++drawCalls_;
        SDL_RenderGeometry(renderer_, meshTexture_, mesh_.vertices.data(), static_cast<int>(mesh_.vertices.size()),
                           mesh_.indices.data(), static_cast<int>(mesh_.indices.size()));
    }
    mesh_.Clear();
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
    Use(nullptr);
    tessellator_.Add(plate, list.points, ViewMapping::Screen(), mesh_);
}

}  // namespace plat
