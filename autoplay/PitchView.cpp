/*
 * Read takes a snapshot of both teams, the far posts and the try line; the const methods then
 * answer from it, or ask the camera and physics through the engine pointer it stored. Until the
 * first Read that pointer is null: the point lookups give nothing and every pixel counts as clear.
 * Runners hold plain pointers into the scene, so a snapshot is good only while those objects live.
 * A tap point is found by trying places on a marker and casting each back through its pixel.
 */
#include "autoplay/PitchView.h"

#include <array>
#include <cmath>

#include "engine/Engine.h"

namespace {

// The runners' tap markers' names, held once: the pitch is read every frame.
const eng::Name& MateMarker() {
    static const eng::Name name("hitOb");
    return name;
}
const eng::Name& OpponentMarker() {
    static const eng::Name name("hitObEn");
    return name;
}

// Where around a marker a tap may land, as shares of its radius: the centre first.
constexpr std::array<float, 3> kTapRings{0, 0.45f, 0.75f};
// Eight directions lie 45 degrees apart, so a marker gets at most 1 + 8 + 8 = 17 tries.
constexpr int kTapDirections = 8;

int IndexOf(const std::vector<PitchView::Runner>& runners, const eng::GameObject* object) {
    for (size_t i = 0; i < runners.size(); ++i)
        if (runners[i].body == object) return static_cast<int>(i);
    return -1;
}

float MarkerRadius(const eng::GameObject& marker) {
    const auto* circle = marker.GetComponent<eng::CircleCollider>();
    // Without a circle the radius is 0, and every ring falls on the centre.
    return circle ? circle->radius * marker.LossyScale().x : 0;
}

}  // namespace

PitchView::PitchView() {
    mates_.reserve(kRunnersRoom);
    opponents_.reserve(kRunnersRoom);
    found_.reserve(kRunnersRoom);
}

void PitchView::Read(const eng::Engine& engine) {
    // The pointer is kept for the later queries, so the engine must outlive their use.
    engine_ = &engine;
    screen_ = {engine.input.ScreenWidth(), engine.input.ScreenHeight()};
    static const eng::Name kMates("teamPlayer"), kOpponents("teamEnemy");
    ReadTeam(kMates, MateMarker(), mates_);
    ReadTeam(kOpponents, OpponentMarker(), opponents_);
    ReadGoal();
}

void PitchView::ReadTeam(eng::Name tag, eng::Name markerName, std::vector<Runner>& into) {
    into.clear();
    // found_ is shared with FarEndBox, so its contents serve only until the next lookup.
    engine_->FindObjectsWithTag(tag, found_);
    for (eng::GameObject* body : found_) {
        eng::GameObject* marker = body->FindChild(markerName);
        if (marker && !marker->ActiveInHierarchy()) marker = nullptr;
        into.push_back({body, marker, body->Position().xy()});
    }
}

// The user's team attacks the far end (+y): its posts and its in-goal area.
void PitchView::ReadGoal() {
    // Cleared first, so that a scene without posts or a try zone does not keep the last frame's.
    posts_.reset();
    tryLineY_.reset();
    static const eng::Name kPosts("posts"), kTryZone("tryZone");
    if (const auto posts = FarEndBox(kPosts))
        posts_ = Posts{posts->min.x, posts->max.x, (posts->min.y + posts->max.y) * 0.5f};
    // The attack runs towards +y, so the lower edge of the zone is the one a runner reaches first.
    if (const auto zone = FarEndBox(kTryZone)) tryLineY_ = zone->min.y;
}

std::optional<PitchView::Box> PitchView::FarEndBox(eng::Name tag) {
    engine_->FindObjectsWithTag(tag, found_);
    for (eng::GameObject* object : found_) {
        const auto* box = object->GetComponent<eng::BoxCollider>();
        if (!box) continue;
        const eng::Vec2 centre = object->Position().xy() + box->offset;
        const eng::Vec3 scale = object->LossyScale();
        const eng::Vec2 half = eng::Vec2{box->size.x * scale.x, box->size.y * scale.y} * 0.5f;
        // The first box whose centre lies beyond y = 0 wins; a box centred exactly on 0 is passed
        // over.
        if (centre.y > 0) return Box{centre - half, centre + half};
    }
    return std::nullopt;
}

int PitchView::MateIndex(const eng::GameObject* object) const { return IndexOf(mates_, object); }
int PitchView::OpponentIndex(const eng::GameObject* object) const { return IndexOf(opponents_, object); }

std::optional<eng::Vec2> PitchView::OnScreen(eng::Vec2 world) const {
    const eng::Camera* camera = engine_ ? engine_->MainCamera() : nullptr;
    if (!camera) return std::nullopt;
    const eng::Vec2 pixel = camera->WorldToScreen(world);
    // The borders count as on the screen: a pixel at x equal to the width is still accepted.
    if (pixel.x < 0 || pixel.y < 0 || pixel.x > screen_.x || pixel.y > screen_.y) return std::nullopt;
    return pixel;
}

// The tap ray as the input handler casts it: the nearest collider, taken as the marker of the
// runner it belongs to.
const eng::GameObject* PitchView::MarkerHitAt(eng::Vec2 world) const {
    // engine_ is not tested here: callers get a camera through it first, which proves it is set.
    const eng::Collider* hit = engine_->physics.Pick(world);
    if (!hit) return nullptr;
    const eng::GameObject& object = hit->gameObject();
    if (object.name == MateMarker() || object.name == OpponentMarker()) return &object;
    // A hit on a runner's body counts as its marker, but only while that marker is active. A
    // collider that is neither marker nor the parent of one gives nothing, so whatever it covers
    // cannot be tapped there.
    for (const eng::Name& name : {MateMarker(), OpponentMarker()})
        if (const eng::GameObject* marker = object.FindChild(name); marker && marker->ActiveInHierarchy())
            return marker;
    return nullptr;
}

std::optional<eng::Vec2> PitchView::TapPointOn(const eng::GameObject& marker) const {
    const eng::Camera* camera = engine_ ? engine_->MainCamera() : nullptr;
    if (!camera) return std::nullopt;
    const eng::Vec2 centre = marker.Position().xy();
    const float radius = MarkerRadius(marker);
    for (const float ring : kTapRings) {
        // Ring 0 is a single point, so one direction is enough. With a radius of 2 the other rings
        // lie 0.9 and 1.5 from the centre.
        const int directions = ring == 0 ? 1 : kTapDirections;
        for (int i = 0; i < directions; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(directions);
            const eng::Vec2 world = centre + eng::Vec2{std::cos(angle), std::sin(angle)} * (ring * radius);
            const auto pixel = OnScreen(world);
            // The tap resolves through the pixel as the input handler will, so test it that way.
            if (pixel && MarkerHitAt(camera->ScreenToWorld(*pixel)) == &marker) return pixel;
        }
    }
    return std::nullopt;
}

bool PitchView::IsClearOfMarkers(eng::Vec2 pixel) const {
    const eng::Camera* camera = engine_ ? engine_->MainCamera() : nullptr;
    // Without a camera no marker can be looked up, and the pixel passes as clear. Bodies with an
    // active marker count as markers here too.
    return !camera || !MarkerHitAt(camera->ScreenToWorld(pixel));
}
