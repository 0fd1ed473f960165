// Draws one frame's draw list with SDL_Renderer: world shapes under the camera, then GUI shapes and text on top.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include <SDL2/SDL_render.h>

#include "engine/DrawList.h"
#include "platform/sdl/AtlasTextures.h"
#include "platform/sdl/BlendRuns.h"
#include "platform/sdl/FillMeter.h"
#include "platform/sdl/HoleCutter.h"
#include "platform/sdl/Font.h"
#include "platform/sdl/Mesh.h"
#include "platform/sdl/RetainedMesh.h"
#include "platform/sdl/ShapeCache.h"
#include "platform/sdl/ShapeTessellator.h"
#include "platform/sdl/TextLayout.h"

namespace plat {

// How small curved world shapes are drawn: as their own triangles, or as quads of a sprite atlas,
// which is for renderers with a GPU behind them (the software renderer samples textures coarsely).
enum class WorldShapes { Triangles, Sprites };

// Consecutive items that use the same texture (the sprite atlas, none for other shapes, a page
// of the text atlas) go to the GPU together, in the list's order, split into runs drawn as
// cheaply as the same picture allows (BlendRuns).
class DrawListRenderer {
public:
    DrawListRenderer(SDL_Renderer* renderer, Font& font, WorldShapes worldShapes = WorldShapes::Triangles);

    void Draw(const eng::DrawList& list);
    // Puts every vertex on a grid of this many steps a pixel as it is drawn (0: as it is), for
    // SDL's software renderer drawing that many samples a pixel: see Mesh::SnapToGrid.
    void SetVertexGrid(int stepsPerPixel) { vertexGrid_ = stepsPerPixel; }
    // How many times the list's retained layer has been tessellated.
    int RetainedBuilds() const { return retained_.Builds(); }
    // World shapes whose triangles were copied from ones made before.
    long CachedShapes() const { return shapes_.Hits(); }
    // World shapes drawn as one quad of the sprite atlas.
    long SpriteQuads() const { return shapes_.SpriteQuads(); }
    // The renderer dropped what its target textures held.
    void TargetsLost() { shapes_.ResetSprites(); }
    // Whether the frames drawn from now on have their fills measured (FillMeter), which costs a
    // clip of every triangle: for measuring runs only.
    void CountFills(bool counts) { countsFills_ = counts; }
    // The last frame's pixels filled over the picture's, if counted, and its draw calls.
    double LastFills() const { return fills_.Fills(); }
    int LastDrawCalls() const { return drawCalls_; }

private:
    // The last screen shape, in drawing order, that hides the whole picture: opaque, upright and
    // reaching past every edge by its corners and its edge's fade.
    static std::optional<size_t> TopCover(const eng::DrawList& list);
    // The pixels that large opaque upright screen shapes (cards) hide wholly: within their
    // corners and their edge's fade. The world beneath them is not drawn there.
    void FindOccluders(const eng::DrawList& list);
    bool Occluded(const PixelBox& box) const;
    void DrawWorld(const eng::DrawList& list, eng::Vec2 output);
    // The screen items from list.screen[first] on.
    void DrawScreen(const eng::DrawList& list, size_t first);
    void DrawText(const eng::TextCmd& cmd, const eng::DrawList& list);
    // The chips under the tinted runs of the text just laid out, and the ring round its marked
    // line, all before any glyph.
    void DrawChips(const eng::TextCmd& cmd, eng::Vec2 column, const eng::DrawList& list);
    void DrawMark(const eng::TextCmd& cmd, eng::Vec2 column, const eng::DrawList& list);
    void AddScreenShape(const eng::ShapeCmd& shape, std::span<const eng::Vec2> points);
    // Cuts what the occluders drawn after the item being drawn hide out of its triangles from
    // `firstIndex` on; the world is beneath them all.
    void CutHidden(size_t firstIndex);
    void AddGlyph(const GlyphQuad& quad, eng::Color color, eng::Vec2 offset);
    // Starts a new batch when the texture changes.
    void Use(SDL_Texture* texture);
    // For untextured screen triangles: the glyph page or sprite atlas of the batch going on,
    // whose solid corner they take, or none.
    void UseForSolids();
    void Flush();
    // One run of the batch, blended or not as it needs.
    void DrawRun(const BlendRuns::Run& run);
    // A see-through rounded backing round the ink of the text just laid out.
    void DrawPlate(const eng::TextCmd& cmd, const eng::DrawList& list);

    SDL_Renderer* renderer_;
    TextLayout layout_;
    AtlasTextures atlas_;
    ShapeTessellator tessellator_;  // for the GUI's shapes
    ShapeCache shapes_;             // for the world's
    RetainedMesh retained_;
    Mesh mesh_;
    BlendRuns blendRuns_;
    SDL_Texture* meshTexture_ = nullptr;
    FillMeter fills_;
    static constexpr size_t kMostOccluders = 4;
    std::array<PixelBox, kMostOccluders> occluders_{};
    std::array<size_t, kMostOccluders> occluderItems_{};  // their places in list.screen
    static constexpr size_t kWorld = std::numeric_limits<size_t>::max();
    size_t drawingItem_ = kWorld;  // the screen item being drawn, or the world
    HoleCutter cutter_;
    size_t occluderCount_ = 0;
    bool countsFills_ = false;
    int drawCalls_ = 0;
    std::vector<GlyphQuad> quads_;
    // This frame's pan of each shift group, in pixels: for every group a byte can name.
    std::array<eng::Vec2, 256> pans_{};
    int vertexGrid_ = 0;
};

}  // namespace plat
