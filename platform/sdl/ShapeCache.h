// World shapes tessellated where the camera's centre would put the world's origin and then moved
// to their own centre, so that triangles depend on a shape's look and not on where it stands:
// the curved shapes of a frame (a crowd of fans in a few shirt colours, the same runner art frame
// after frame) are tessellated once and copied into place while the camera's size and the
// screen stay the same. Shapes drawn from points are tessellated where they lie.
//
// Given a renderer to draw sprites on, a small curved shape is drawn once, white and unturned,
// into a sprite atlas, and queued as one quad of it in its own colour and turn: every shirt
// colour of the crowd and every way a runner faces share one sprite. Triangles then go with the
// atlas texture (WorldTexture), whose corner is white, and sprites met in a frame are drawn into
// the atlas by CommitSprites before the batch that uses them is handed over.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/DrawList.h"
#include "platform/sdl/Mesh.h"
#include "platform/sdl/ShapeTessellator.h"
#include "platform/sdl/SpriteAtlas.h"
#include "platform/sdl/ViewMapping.h"

namespace plat {

class ShapeCache {
public:
    // Sprites' sides in pixels up to this; larger shapes are triangles, cheap for their size.
    static constexpr int kLargestSprite = 160;
    // A full atlas is emptied at most this often, so a frame with more sprites than it holds
    // draws the rest as triangles rather than redrawing the atlas every frame.
    static constexpr int kFramesBetweenResets = 120;
    // A look becomes a sprite once it has been met in this many frames: drawing into the atlas
    // stalls some GPUs, so a shape that changes size every frame (a runner diving) stays
    // triangles rather than drawing a new sprite each frame.
    static constexpr int kFramesBeforeSprite = 3;
    // Drawing into the atlas costs some GPUs a frame or two, so sprites settled in play wait
    // and go in together, at most this often; the retained layer's go in at once.
    static constexpr int kFramesBetweenCommits = 30;

    // With `spriteRenderer`, small curved shapes are sprites on it.
    explicit ShapeCache(SDL_Renderer* spriteRenderer = nullptr);
    // Appends the shape's triangles for `view`, a camera at the origin, to `out`. A `lasting`
    // shape (the retained layer's) is a sprite at once, if it is one at all.
    void Add(const eng::ShapeCmd& shape, std::span<const eng::Vec2> points, const ViewMapping& view,
             eng::Vec2 screenSize, Mesh& out, bool lasting = false);
    // Before each frame: now and then a full atlas is emptied, so a new scene's shapes find room.
    void BeginFrame();
    // Whether Add draws the shape as a sprite, whose quad goes with WorldTexture(); so may its
    // triangles, while its look waits to become a sprite.
    bool IsSprite(const eng::ShapeCmd& shape, float scale) const { return SpriteFor(shape, scale).has_value(); }
    // The atlas, or none.
    SDL_Texture* WorldTexture() const { return atlas_ ? atlas_->Texture() : nullptr; }
    // Before the frame draws anything; the quads of the sprites placed so far are good after it.
    void CommitSprites();
    // The atlas's texels were lost (a renderer may drop its targets' contents): draw them anew.
    void ResetSprites();
    // Changes whenever quads made before may show the wrong texels.
    uint32_t SpriteGeneration() const { return atlas_ ? atlas_->Generation() : 0; }
    // Shapes whose triangles were copied rather than tessellated.
    long Hits() const { return hits_; }
    // Shapes queued as a quad of the atlas.
    long SpriteQuads() const { return spriteQuads_; }

private:
    // Everything the triangles of a shape standing at the origin depend on.
    struct Look {
        eng::ShapeKind kind = eng::ShapeKind::Circle;
        eng::Vec2 size;
        float rotation = 0, thickness = 0, corner = 0;
        eng::Color color;
        bool operator==(const Look&) const = default;
    };
    struct Kept {
        Look look;
        uint32_t generation = 0;
        uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };
    // What a sprite's texels depend on, in steps of pixels (StepsOf): neither colour, nor turn,
    // nor the camera. Its quad is stretched to the shape's exact size, so a shape that grows
    // frame by frame meets a sprite of its own only every step.
    struct SpriteLook {
        eng::ShapeKind kind = eng::ShapeKind::Circle;
        int32_t width = 0, height = 0, thickness = 0, corner = 0;
        bool operator==(const SpriteLook&) const = default;
    };
    static constexpr float kSizeStep = 0.5f, kThicknessStep = 0.25f;  // pixels, while fine
    static constexpr int32_t kFineSteps = 50;
    static constexpr float kCoarseRatio = 1.02f;
    static int32_t StepsOf(float pixels, float fine);
    static float PixelsOf(int32_t steps, float fine);
    struct Sprite {
        SpriteLook look;
        uint32_t generation = 0;
        long lastSeen = 0;  // the frame the look was last met in
        int framesSeen = 0;
        bool placed = false;     // given a cell: then
        eng::Vec2 corner, half;  // the cell's top-left texel, and half its size
        bool drawn = false;      // its texels committed
    };
    static constexpr size_t kSlots = 1024;
    // A sprite may sit in any of this many slots from its own, so two looks that share a slot
    // do not put each other out of the atlas every frame.
    static constexpr size_t kSpriteWays = 4;
    static size_t SlotOf(const Look& look);
    static size_t SlotOf(const SpriteLook& look);
    void Forget();
    void Keep(Kept& slot, const Look& look, const Mesh& out, size_t firstVertex, size_t firstIndex);
    static SpriteLook SpriteLookOf(const eng::ShapeCmd& shape, float scale);
    // The look of the sprite the shape is drawn as, if it is one.
    std::optional<SpriteLook> SpriteFor(const eng::ShapeCmd& shape, float scale) const;
    // Half the cell a look's sprite takes, its clear margin included.
    static eng::Vec2 CellHalf(const SpriteLook& look);
    // Half the extent of a cell that its ink and the texels filtering reads beside it reach.
    static eng::Vec2 InkHalf(const SpriteLook& look, eng::Vec2 cellHalf);
    // Half the extent of the ellipse in the middle of a ring's (or an outline's) cell from which
    // filtering reads only clear texels, if it is open enough to leave out of its quad.
    static std::optional<eng::Vec2> ClearMiddleHalf(const SpriteLook& look);
    // The shape's full width and height in its own frame, in world units.
    static float Across(const eng::ShapeCmd& shape);
    static float Along(const eng::ShapeCmd& shape);
    // Queues the shape as a quad of the atlas; false when it is not one.
    bool AddSprite(const eng::ShapeCmd& shape, const ViewMapping& view, Mesh& out, bool lasting);
    // The look's slot, met once more this frame; a new one if it was not kept.
    Sprite& Meet(const SpriteLook& look);
    // The look's slot among the ways from `first`, its own slot.
    Sprite* FindSprite(const SpriteLook& look, size_t first);
    // A slot for a look not kept, among the ways from `first`: a free one if there is one, else
    // one not placed.
    Sprite& SpareSprite(size_t first);
    // Finds room for the look and queues its drawing; false when there is none.
    bool DrawSprite(Sprite& slot, const SpriteLook& look, eng::ShapeKind kind, bool lasting);

    ShapeTessellator tessellator_;
    std::array<Kept, kSlots> slots_{};
    std::unique_ptr<SpriteAtlas> atlas_;
    std::array<Sprite, kSlots> sprites_{};
    std::vector<Sprite*> placed_;  // placed since the last commit
    bool lastingPlaced_ = false;   // among them a lasting shape's, whose quad is kept already
    long lastCommit_ = -kFramesBetweenCommits;
    long frame_ = 0, lastReset_ = 0;
    size_t evictions_ = 0;
    long spriteQuads_ = 0;
    Mesh kept_;  // the kept triangles, each shape's indices counted from its first vertex
    uint32_t generation_ = 1;
    float scale_ = 0;
    eng::Vec2 screenSize_;
    long hits_ = 0;
};

}  // namespace plat
