#include "platform/sdl/DrawListRenderer.h"

#include "platform/sdl/ViewMapping.h"

namespace plat {

namespace {

// The engine's anchors and the layout's run in the same order.
TextAnchor ToLayoutAnchor(eng::TextAnchor anchor) {
    static_assert(static_cast<int>(eng::TextAnchor::LowerRight) == static_cast<int>(TextAnchor::LowerRight));
    static_assert(static_cast<int>(eng::TextAnchor::MiddleCenter) == static_cast<int>(TextAnchor::MiddleCenter));
    return static_cast<TextAnchor>(anchor);
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, Font& font)
    : renderer_(renderer), layout_(font), atlas_(renderer, font) {
    mesh_.vertices.reserve(65536);
    mesh_.indices.reserve(131072);
    quads_.reserve(512);
}

void DrawListRenderer::Draw(const eng::DrawList& list) {
    const SDL_Color clear = ToSdlColor(list.clearColor.WithAlpha(1));
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    // World shapes are made for a camera at the origin, then moved by the camera's pan.
    const ViewMapping world = ViewMapping::World({0, 0}, list.cameraSize, list.screenSize);
    const eng::Vec2 pan = ViewMapping::Pan(list.cameraCenter, list.cameraSize, list.screenSize);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    retained_.Prepare(list, {static_cast<float>(width), static_cast<float>(height)}, shapes_);
    Use(nullptr);
    // The retained layer's shapes go in among the frame's by drawing order, beneath at equal orders.
    size_t next = 0;
    for (const eng::WorldItem& item : list.world) {
        for (; next < list.retained.size() && list.retained[next].order <= item.order; ++next)
            retained_.Append(next, mesh_);
        const size_t first = mesh_.vertices.size();
        shapes_.Add(item.shape, list.points, world, list.screenSize, mesh_);
        mesh_.Shift(first, pan);
    }
    for (; next < list.retained.size(); ++next) retained_.Append(next, mesh_);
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
    const TextStyle style{cmd.fontSize, cmd.color, ToLayoutAnchor(cmd.alignment), cmd.wordWrap};
    layout_.Layout(list.TextOf(cmd), style, cmd.rect, quads_);
    if (cmd.plate.a > 0) DrawPlate(cmd, list);
    atlas_.Sync();
    for (const GlyphQuad& quad : quads_) {
        SDL_Texture* page = atlas_.Page(quad.page);
        if (!page) continue;
        Use(page);
        eng::Color color = quad.color;
        // Colour tags replace the style's colour but not its fading.
        if (!(color == cmd.color)) color.a *= cmd.color.a;
        const SDL_Color tint = ToSdlColor(color);
        const eng::Rect& d = quad.dest;
        const eng::Rect& uv = quad.uv;
        const int a = mesh_.AddVertex({d.x, d.y}, tint, {uv.x, uv.y});
        const int b = mesh_.AddVertex({d.x + d.width, d.y}, tint, {uv.x + uv.width, uv.y});
        const int c = mesh_.AddVertex({d.x + d.width, d.y + d.height}, tint, {uv.x + uv.width, uv.y + uv.height});
        const int e = mesh_.AddVertex({d.x, d.y + d.height}, tint, {uv.x, uv.y + uv.height});
        mesh_.AddQuad(a, b, c, e);
    }
}

void DrawListRenderer::Use(SDL_Texture* texture) {
    if (texture == meshTexture_) return;
    Flush();
    meshTexture_ = texture;
}

void DrawListRenderer::Flush() {
    if (!mesh_.Empty())
        SDL_RenderGeometry(renderer_, meshTexture_, mesh_.vertices.data(), static_cast<int>(mesh_.vertices.size()),
                           mesh_.indices.data(), static_cast<int>(mesh_.indices.size()));
    mesh_.Clear();
}

// Padded by a share of the font size.
void DrawListRenderer::DrawPlate(const eng::TextCmd& cmd, const eng::DrawList& list) {
    if (quads_.empty()) return;
    float left = quads_.front().dest.x, top = quads_.front().dest.y, right = left, bottom = top;
    for (const GlyphQuad& quad : quads_) {
        const eng::Rect& d = quad.dest;
        if (d.x < left) left = d.x;
        if (d.y < top) top = d.y;
        if (d.x + d.width > right) right = d.x + d.width;
        if (d.y + d.height > bottom) bottom = d.y + d.height;
    }
    const float padX = cmd.fontSize * 0.45f, padY = cmd.fontSize * 0.25f;
    eng::ShapeCmd plate;
    plate.kind = eng::ShapeKind::RoundedRect;
    plate.center = {(left + right) * 0.5f, (top + bottom) * 0.5f};
    plate.size = {right - left + 2 * padX, bottom - top + 2 * padY};
    plate.corner = (plate.size.x < plate.size.y ? plate.size.x : plate.size.y) * 0.3f;
    plate.color = cmd.plate;
    Use(nullptr);
    tessellator_.Add(plate, list.points, ViewMapping::Screen(), mesh_);
}

}  // namespace plat
