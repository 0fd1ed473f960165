#include "platform/sdl/ShapeCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <numbers>
#include <span>

namespace plat {

namespace {

// How far past half its size a curve's ink reaches: the tessellator pushes a coarse polygon's
// corners out to the curve's area (at most 5.5%, at eight segments), then the edge fades over
// half a pixel more; two texels of clear space keep filtering off the cell's edge.
constexpr float kCurveBulge = 1.06f;
constexpr float kSpriteMargin = 2.5f;
constexpr float kFringe = 0.5f;       // the fade past a shape's edge
constexpr float kFilterReach = 1;     // texels a filtered sample reads beyond its own

// Corners, in halves of the covered extent, round a cell's middle: an octagon whose sides touch
// the ellipse within it (x + y reaches the square root of two), and a rectangle.
constexpr float kCut = 0.41421356f;  // the square root of two, less one
constexpr eng::Vec2 kOctagon[8] = {{-kCut, -1}, {kCut, -1}, {1, -kCut}, {1, kCut},
                                   {kCut, 1},   {-kCut, 1}, {-1, kCut}, {-1, -kCut}};
constexpr eng::Vec2 kRectangle[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
// The octagon's corners reach this far out: scaled by its inverse, it lies within the ellipse.
constexpr float kInscribed = 0.9238795f;  // the cosine of an eighth of a half turn
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDiagonalReach = 1.4142136f;  // texels a filtered sample reads off its own, slantwise
constexpr float kHoleSafety = 0.5f;            // for the atlas's rounding of its corners
// Smaller clear middles are not worth the triangles of the band round them.
constexpr float kSmallestHole = 0.3f;

bool IsRound(eng::ShapeKind kind) {
    return kind == eng::ShapeKind::Circle || kind == eng::ShapeKind::Ellipse || kind == eng::ShapeKind::Ring;
}

// Room for the curved shapes of a few busy frames; when it runs out the cache starts afresh.
constexpr size_t kKeptVertices = 1 << 16, kKeptIndices = 1 << 18;

bool IsCurved(eng::ShapeKind kind) { return kind != eng::ShapeKind::Line && kind != eng::ShapeKind::Polygon; }

// The hash only picks a slot; callers still compare the whole look, so a collision costs a rebuild
// and not a wrong shape. Fields are hashed by their bits, so 0 and -0 compare equal but may land
// in different slots, which is merely a miss.
size_t SlotFor(eng::ShapeKind kind, std::initializer_list<float> fields, size_t slots) {
    uint64_t hash = static_cast<uint64_t>(kind) + 1;
    for (const float field : fields) {
        uint32_t bits = 0;  // the browser's library has no std::bit_cast
        std::memcpy(&bits, &field, sizeof bits);
        hash = (hash ^ bits) * 0x100000001B3ULL;
    }
    return static_cast<size_t>((hash ^ (hash >> 29)) % slots);
}

}  // namespace

ShapeCache::ShapeCache(SDL_Renderer* spriteRenderer) {
    kept_.vertices.reserve(kKeptVertices);
    kept_.indices.reserve(kKeptIndices);
    if (spriteRenderer) atlas_ = std::make_unique<SpriteAtlas>(spriteRenderer);
    // The pointers kept here point into sprites_, an array inside this object, so they stay good
    // only while the cache itself stays where it is.
    placed_.reserve(kSlots);
}

size_t ShapeCache::SlotOf(const Look& look) {
    return SlotFor(look.kind, {look.size.x, look.size.y, look.rotation, look.thickness, look.corner, look.color.r,
                               look.color.g, look.color.b, look.color.a},
                   kSlots);
}

size_t ShapeCache::SlotOf(const SpriteLook& look) {
    return SlotFor(look.kind, {float(look.width), float(look.height), float(look.thickness), float(look.corner)}, kSlots);
}

// Raising the generation makes every slot stale at once. Slots start at generation 0 and the count
// at 1, so a slot never filled cannot match.
void ShapeCache::Forget() {
    ++generation_;
    kept_.Clear();
}

void ShapeCache::Add(const eng::ShapeCmd& shape, std::span<const eng::Vec2> points, const ViewMapping& view,
                     eng::Vec2 screenSize, Mesh& out, bool lasting) {
    // Point shapes depend on their points, which a Look does not hold, so they go past both
    // caches.
    if (!IsCurved(shape.kind)) {
        tessellator_.Add(shape, points, view, out);
        return;
    }
    if (AddSprite(shape, view, out, lasting)) return;
    // The kept triangles are in pixels for one scale and screen size. Views of different scales
    // used in turn would therefore empty the cache at each change; sprites, tried before this, are
    // not affected.
    if (view.Scale() != scale_ || !(screenSize == screenSize_)) {
        scale_ = view.Scale();
        screenSize_ = screenSize;
        Forget();
    }
    const Look look{shape.kind, shape.size, shape.rotation, shape.thickness, shape.corner, shape.color};
    const eng::Vec2 offset = view.ToPixels(shape.center) - view.ToPixels({0, 0});
    const size_t firstVertex = out.vertices.size(), firstIndex = out.indices.size();
    Kept& slot = slots_[SlotOf(look)];
    if (slot.generation == generation_ && slot.look == look) {
        ++hits_;
        const auto from = kept_.vertices.begin() + slot.firstVertex;
        out.vertices.insert(out.vertices.end(), from, from + slot.vertexCount);
        // Kept indices count from the shape's own first vertex: with 100 vertices already in
        // `out`, a kept index 2 becomes 102.
        const int base = static_cast<int>(firstVertex);
        for (uint32_t i = slot.firstIndex; i < slot.firstIndex + slot.indexCount; ++i)
            out.indices.push_back(kept_.indices[i] + base);
    } else {
        eng::ShapeCmd atOrigin = shape;
        atOrigin.center = {0, 0};
        tessellator_.Add(atOrigin, points, view, out);
        Keep(slot, look, out, firstVertex, firstIndex);
    }
    // The move comes last, for copied and new triangles alike. Keep must have read them from `out`
    // before it, while they still stand at the origin, or the next copy would be moved twice.
    out.Shift(firstVertex, offset);
}

void ShapeCache::Keep(Kept& slot, const Look& look, const Mesh& out, size_t firstVertex, size_t firstIndex) {
    const size_t vertices = out.vertices.size() - firstVertex, indices = out.indices.size() - firstIndex;
    // A shape larger than the whole store would not fit even after emptying it, so it is left out
    // and the slot keeps what it had.
    if (vertices > kKeptVertices || indices > kKeptIndices) return;
    // This has to come before the slot is filled, since it changes both the generation and the
    // start offsets. With 60,000 vertices kept, a shape of 6,000 passes the limit of 65,536, so
    // the store is emptied and the shape goes in at offset 0.
    if (kept_.vertices.size() + vertices > kKeptVertices || kept_.indices.size() + indices > kKeptIndices) Forget();
    slot = {look, generation_, static_cast<uint32_t>(kept_.vertices.size()), static_cast<uint32_t>(vertices),
            static_cast<uint32_t>(kept_.indices.size()), static_cast<uint32_t>(indices)};
    kept_.vertices.insert(kept_.vertices.end(), out.vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex),
                          out.vertices.end());
    const int base = static_cast<int>(firstVertex);
    for (size_t i = firstIndex; i < out.indices.size(); ++i) kept_.indices.push_back(out.indices[i] - base);
}

void ShapeCache::BeginFrame() {
    ++frame_;
    // lastReset_ starts at 0, so the first emptying here comes no earlier than frame 120.
    if (atlas_ && atlas_->Full() && frame_ - lastReset_ >= kFramesBetweenResets) {
        ResetSprites();
        lastReset_ = frame_;
    }
}

void ShapeCache::CommitSprites() {
    // Sprites placed in play wait in placed_ across frames: after a commit at frame 100, one
    // placed at 110 goes in at 130. A lasting one placed meanwhile takes all the waiting ones in
    // with it at once. lastCommit_ starts 30 frames back, so the first commit need not wait.
    if (!atlas_ || placed_.empty() || (!lastingPlaced_ && frame_ - lastCommit_ < kFramesBetweenCommits)) return;
    atlas_->Commit();
    lastCommit_ = frame_;
    lastingPlaced_ = false;
    // A slot given to another look since keeps it unplaced until its own turn.
    for (Sprite* sprite : placed_) sprite->drawn = sprite->placed;
    placed_.clear();
}

// The waiting list goes too, or the next commit would mark sprites as drawn whose cells belong to
// the emptied atlas.
void ShapeCache::ResetSprites() {
    if (!atlas_) return;
    atlas_->Reset();
    placed_.clear();
    lastingPlaced_ = false;
}

std::optional<ShapeCache::SpriteLook> ShapeCache::SpriteFor(const eng::ShapeCmd& shape, float scale) const {
    if (!WorldTexture() || !IsCurved(shape.kind) || shape.color.a <= 0) return std::nullopt;
    const SpriteLook look = SpriteLookOf(shape, scale);
    // A side under a quarter of a pixel rounds to 0 steps. Refusing it here also keeps AddSprite
    // from dividing by a zero sprite size.
    if (look.width == 0 || look.height == 0) return std::nullopt;
    const eng::Vec2 half = CellHalf(look);
    // The limit is on the cell with its margin, so the shape itself may be about 146 pixels
    // across: 146 * 0.53 + 2.5 rounds up to a half of 80.
    if (2 * half.x > kLargestSprite || 2 * half.y > kLargestSprite) return std::nullopt;
    return look;
}

// Rounding up to whole texels gives the cell an even side and puts its middle on a texel boundary.
// A 10 pixel circle needs 5 * 1.06 + 2.5 = 7.8, so its half is 8 and its cell 16.
eng::Vec2 ShapeCache::CellHalf(const SpriteLook& look) {
    return {std::ceil(PixelsOf(look.width, kSizeStep) * 0.5f * kCurveBulge + kSpriteMargin),
            std::ceil(PixelsOf(look.height, kSizeStep) * 0.5f * kCurveBulge + kSpriteMargin)};
}

bool ShapeCache::AddSprite(const eng::ShapeCmd& shape, const ViewMapping& view, Mesh& out, bool lasting) {
    const std::optional<SpriteLook> sprite = SpriteFor(shape, view.Scale());
    if (!sprite) return false;
    const SpriteLook& look = *sprite;
    Sprite& slot = Meet(look);
    const bool settled = lasting || slot.framesSeen >= kFramesBeforeSprite;
    if (!slot.placed && (!settled || !DrawSprite(slot, look, shape.kind, lasting))) return false;
    // A lasting shape's quad is kept for frames to come, which the commit comes before.
    if (!slot.drawn && !lasting) return false;
    ++spriteQuads_;
    // The cell's texel axes on the screen, for the shape turned counter-clockwise in the world,
    // stretched from the sprite's size to the shape's own.
    const eng::Vec2 turn = ViewMapping::AxisX(shape.rotation);
    const eng::Vec2 across = eng::Vec2{turn.x, -turn.y} * (Across(shape) * view.Scale() / PixelsOf(look.width, kSizeStep));
    const eng::Vec2 down = eng::Vec2{turn.y, turn.x} * (Along(shape) * view.Scale() / PixelsOf(look.height, kSizeStep));
    const eng::Vec2 middle = view.ToPixels(shape.center);
    const SDL_Color color = ToSdlColor(shape.color);
    const float texel = 1.f / static_cast<float>(SpriteAtlas::kSize);
    // Only the texels the ink reaches, and those filtering reads beside them, are covered: the
    // rest of the cell is clear and would only be filled for nothing. A curve's cell is covered
    // by an octagon about its ink, a rounded rectangle's by a rectangle.
    const eng::Vec2 half = InkHalf(look, slot.half);
    const std::span<const eng::Vec2> outline =
        IsRound(shape.kind) ? std::span<const eng::Vec2>(kOctagon) : std::span<const eng::Vec2>(kRectangle);
    const int first = static_cast<int>(out.vertices.size());
    const auto corner = [&](eng::Vec2 at, eng::Vec2 extent) {
        const eng::Vec2 reach{at.x * extent.x, at.y * extent.y};
        const eng::Vec2 uv = (slot.corner + slot.half + reach) * texel;
        out.AddVertex(middle + across * reach.x + down * reach.y, color, uv);
    };
    for (const eng::Vec2 at : outline) corner(at, half);
    // A ring's clear middle is left out too: an octagon within it.
    const std::optional<eng::Vec2> hole = IsRound(shape.kind) ? ClearMiddleHalf(look) : std::nullopt;
    if (!hole) {
        for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) out.AddTriangle(first, first + i, first + i + 1);
        return true;
    }
    const eng::Vec2 inscribed = *hole * kInscribed;
    for (const eng::Vec2 at : kOctagon) corner(at, inscribed);
    for (int i = 0; i < 8; ++i) {
        const int j = (i + 1) % 8;
        out.AddQuad(first + i, first + j, first + 8 + j, first + 8 + i);
    }
    return true;
}

std::optional<eng::Vec2> ShapeCache::ClearMiddleHalf(const SpriteLook& look) {
    const bool ring = look.kind == eng::ShapeKind::Ring || look.thickness > 0;
    if (!ring) return std::nullopt;
    const eng::Vec2 radii{PixelsOf(look.width, kSizeStep) * 0.5f, PixelsOf(look.height, kSizeStep) * 0.5f};
    // The band's outer polygon holds the curve shrunk by the cosine of half a segment; its inner
    // edge, and the fade inside that, lie the band's width and the fade further in along every
    // normal; filtering reads up to a texel's diagonal beyond a sample.
    const float segment = kPi / static_cast<float>(ShapeTessellator::SegmentsFor(std::max(radii.x, radii.y)));
    const eng::Vec2 held = radii * std::cos(segment);
    const float band = look.thickness > 0 ? PixelsOf(look.thickness, kThicknessStep) : ShapeTessellator::kHairline;
    const float inward = band + kFringe + kDiagonalReach + kHoleSafety;
    // A curve shrunk by this share keeps `inward` from every point of it (its narrowest half
    // reaches no less than the shorter radius).
    const float kept = 1 - inward / std::min(held.x, held.y);
    if (kept < kSmallestHole) return std::nullopt;
    return held * kept;
}

eng::Vec2 ShapeCache::InkHalf(const SpriteLook& look, eng::Vec2 cellHalf) {
    // A rounded rectangle's corners lie within its sides, however its arcs are pushed out. A
    // round look's polygon has its corners pushed out to the curve's area, by as much as its
    // segments take, and its fade reaches a little further at the corners, along their mitres.
    float bulge = 1, fringe = kFringe;
    if (IsRound(look.kind)) {
        const float radius = std::max(PixelsOf(look.width, kSizeStep), PixelsOf(look.height, kSizeStep)) * 0.5f;
        const float step = 2 * kPi / static_cast<float>(ShapeTessellator::SegmentsFor(radius));
        bulge = std::sqrt(step / std::sin(step));
        fringe = kFringe / std::cos(step / 2);
    }
    const auto reach = [&](int32_t steps, float cell) {
        return std::min(PixelsOf(steps, kSizeStep) * 0.5f * bulge + fringe + kFilterReach, cell);
    };
    return {reach(look.width, cellHalf.x), reach(look.height, cellHalf.y)};
}

ShapeCache::SpriteLook ShapeCache::SpriteLookOf(const eng::ShapeCmd& shape, float scale) {
    const auto steps = [scale](float length, float fine) { return StepsOf(length * scale, fine); };
    return {shape.kind, steps(Across(shape), kSizeStep), steps(Along(shape), kSizeStep),
            steps(std::max(shape.thickness, 0.f), kThicknessStep), steps(std::max(shape.corner, 0.f), kSizeStep)};
}

// Fine steps while a step is more than 2% of the length, 2% steps beyond: a large shape that
// pulses or grows meets no more sprites than a small one.
int32_t ShapeCache::StepsOf(float pixels, float fine) {
    const float coarse = fine * kFineSteps;
    if (pixels <= coarse) return static_cast<int32_t>(std::lround(pixels / fine));
    static const float logRatio = std::log(kCoarseRatio);  // once, not for every shape of every frame
    return kFineSteps + static_cast<int32_t>(std::lround(std::log(pixels / coarse) / logRatio));
}

float ShapeCache::PixelsOf(int32_t steps, float fine) {
    if (steps <= kFineSteps) return static_cast<float>(steps) * fine;
    return fine * kFineSteps * std::pow(kCoarseRatio, static_cast<float>(steps - kFineSteps));
}

float ShapeCache::Across(const eng::ShapeCmd& shape) { return std::abs(shape.size.x); }

float ShapeCache::Along(const eng::ShapeCmd& shape) {
    const bool round = shape.kind == eng::ShapeKind::Circle || shape.kind == eng::ShapeKind::Ring;
    return std::abs(round ? shape.size.x : shape.size.y);
}

ShapeCache::Sprite* ShapeCache::FindSprite(const SpriteLook& look, size_t first) {
    // All the ways are tried, past stale slots too, because a look may sit beyond one. The run
    // wraps round: from slot 1022 it is 1022, 1023, 0, 1.
    for (size_t i = 0; i < kSpriteWays; ++i) {
        Sprite& slot = sprites_[(first + i) % kSlots];
        if (slot.generation == atlas_->Generation() && slot.look == look) return &slot;
    }
    return nullptr;
}

// Needs an atlas, which SpriteFor has checked. The returned slot may be given to another look by a
// later call.
ShapeCache::Sprite& ShapeCache::Meet(const SpriteLook& look) {
    const size_t first = SlotOf(look);
    if (Sprite* kept = FindSprite(look, first)) {
        // Frames are counted, not meetings: fifty fans of one look in a frame count once. The
        // frames need not follow one another.
        if (kept->lastSeen != frame_) ++kept->framesSeen;
        kept->lastSeen = frame_;
        return *kept;
    }
    Sprite& slot = SpareSprite(first);
    slot = {.look = look, .generation = atlas_->Generation(), .lastSeen = frame_, .framesSeen = 1};
    return slot;
}

ShapeCache::Sprite& ShapeCache::SpareSprite(size_t first) {
    for (size_t i = 0; i < kSpriteWays; ++i) {
        Sprite& slot = sprites_[(first + i) % kSlots];
        if (slot.generation != atlas_->Generation()) return slot;
    }
    // An unplaced look loses only its count of frames, while a placed one would have to be drawn
    // again, so unplaced ones give way first.
    for (size_t i = 0; i < kSpriteWays; ++i) {
        Sprite& slot = sprites_[(first + i) % kSlots];
        if (!slot.placed) return slot;
    }
    // Every way taken: the looks there take turns to give way.
    return sprites_[(first + evictions_++ % kSpriteWays) % kSlots];
}

bool ShapeCache::DrawSprite(Sprite& slot, const SpriteLook& look, eng::ShapeKind kind, bool lasting) {
    // The sprite in pixels, drawn at its look's steps.
    const eng::ShapeCmd white{.kind = kind,
                              .size = {PixelsOf(look.width, kSizeStep), PixelsOf(look.height, kSizeStep)},
                              .color = eng::Color::White(),
                              .thickness = PixelsOf(look.thickness, kThicknessStep),
                              .corner = PixelsOf(look.corner, kSizeStep)};
    const eng::Vec2 half = CellHalf(look);
    const auto corner = atlas_->Place(static_cast<int>(2 * half.x), static_cast<int>(2 * half.y));
    if (!corner) return false;
    slot.placed = true;
    slot.corner = *corner;
    slot.half = half;
    placed_.push_back(&slot);
    lastingPlaced_ = lastingPlaced_ || lasting;
    // Made about the origin and moved by whole texels, a look's texels are the same to the bit
    // wherever its cell lies.
    Mesh& pending = atlas_->Pending();
    // Other sprites may already be waiting in this mesh; only the vertices added from here on
    // belong to this cell and may be moved.
    const size_t first = pending.vertices.size();
    tessellator_.Add(white, {}, ViewMapping::WorldAbout({0, 0}, 1), pending);
    const eng::Vec2 middle = *corner + half;
    for (size_t v = first; v < pending.vertices.size(); ++v) {
        SDL_FPoint& p = pending.vertices[v].position;
        p = {std::round(p.x * 256) / 256 + middle.x, std::round(p.y * 256) / 256 + middle.y};
    }
    return true;
}

}  // namespace plat
