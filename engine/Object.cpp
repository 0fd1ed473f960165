#include "engine/Object.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace eng {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;


// A positive angle turns x towards y: (1, 0) by 90 degrees becomes (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// An axis scaled to zero has no inverse; it yields 0 so that no infinity or NaN enters a position
// or scale.
float SafeDivide(float a, float b) { return b != 0 ? a / b : 0.f; }
}  // namespace

GameObject::GameObject(Engine& engine, std::string name_, std::string tag_)
    : name(name_), tag(tag_), engine_(engine), id_(engine.NextObjectId()) {}

GameObject::~GameObject() = default;

// Composed from the root down, with one sine and cosine per turned level, so that every point
// of a sprite is placed from one walk up its parents.
GameObject::Placement GameObject::WorldPlacement() const {
    if (!parent_) return Frame(localPosition, localRotation, localScale);
    return PlacementUnder(parent_->WorldPlacement());
}

// The sine and cosine of the last world rotation are kept: an object is placed many times a
// frame (each of its children's sprites and bodies), mostly at the same turn.
GameObject::Placement GameObject::Frame(Vec3 position, float rotation, Vec3 scale) const {
    Placement p{.position = position, .rotation = rotation, .scale = scale};
    if (rotation == 0) return p;
    if (rotation != turn_.degrees) turn_ = {rotation, std::cos(rotation * kDegToRad), std::sin(rotation * kDegToRad)};
    p.cos = turn_.cos;
    p.sin = turn_.sin;
    return p;
}

// Only the parent's placement counts, as an object's own rotation and scale do not move its
// origin.
Vec3 GameObject::Position() const { return parent_ ? parent_->WorldPlacement().Apply(localPosition) : localPosition; }

void GameObject::SetPosition(Vec3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float GameObject::Rotation() const { return parent_ ? parent_->Rotation() + localRotation : localRotation; }

Vec3 GameObject::LossyScale() const {
    if (!parent_) return localScale;
    const Vec3 p = parent_->LossyScale();
    return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

Vec3 GameObject::TransformPoint(Vec3 local) const { return WorldPlacement().Apply(local); }

// Undoes the placement backwards: shift, turn, then scale. With the object at (10, 0), turned 90
// degrees and scaled by 2, world (10, 4) becomes (0, 4), then (4, 0), then (2, 0).
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    const Placement p = WorldPlacement();
    const Vec2 v = Rotate({world.x - p.position.x, world.y - p.position.y}, -p.rotation);
    return {SafeDivide(v.x, p.scale.x), SafeDivide(v.y, p.scale.y), SafeDivide(world.z - p.position.z, p.scale.z)};
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A loop of parents would make the walks up the tree endless, so it is refused before anything
    // has changed.
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) {
            Log::Error("Cannot make '" + name.str() + "' a child of its own descendant '" + parent->name.str() + "'");
            return;
        }
    // Read while the old parent is still linked, since the world values are worked out through it.
    const bool wasActive = ActiveInHierarchy();
    const Vec3 worldPosition = Position();
    const float worldRotation = Rotation();
    const Vec3 worldScale = LossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    RefreshActiveInHierarchy();
    if (worldPositionStays) {
        // Local values are solved against the new parent: a world rotation of 90 under one of 30
        // becomes 60, and a world scale of 6 under 2 becomes 3.
        const Vec3 parentScale = parent_ ? parent_->LossyScale() : Vec3{1, 1, 1};
        SetPosition(worldPosition);
        localRotation = worldRotation - (parent_ ? parent_->Rotation() : 0.f);
        localScale = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                      SafeDivide(worldScale.z, parentScale.z)};
    }
    // Hooks run last, when links and placement are final.
    NotifyActiveChanged(wasActive);
}

GameObject* GameObject::FindChild(Name childName) const {
    for (GameObject* child : children_)
        if (child->name == childName) return child;
    return nullptr;
}

// Takes a path such as "arm/hand", one level per call. Only the first child matching each part is
// followed, so a second "arm" holding the "hand" is not tried.
GameObject* GameObject::FindChild(std::string_view childName) const {
    const auto slash = childName.find('/');
    const std::optional<Name> head = Name::Find(childName.substr(0, slash));
    if (!head) return nullptr;  // no object was ever called that
    GameObject* child = FindChild(*head);
    if (!child || slash == std::string_view::npos) return child;
    return child->FindChild(childName.substr(slash + 1));
}

void GameObject::SetActive(bool active) {
    if (active == active_) return;
    const bool wasActive = ActiveInHierarchy();
    active_ = active;
    RefreshActiveInHierarchy();
    NotifyActiveChanged(wasActive);
}

// Before any hook hears of the change, so that every hook sees the whole branch as it now is.
void GameObject::RefreshActiveInHierarchy() {
    // Reads the parent's stored flag, so a parent must be refreshed before its children.
    activeInHierarchy_ = active_ && (!parent_ || parent_->activeInHierarchy_);
    for (GameObject* child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::NotifyActiveChanged(bool wasActive) {
    const bool isActive = ActiveInHierarchy();
    // Switching an object on under a hidden parent changes nothing in the hierarchy, so no hook
    // runs.
    if (isActive == wasActive || destroyed_) return;
    // By index: the hooks may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i].get();
        if (!component->awoken_ || !component->enabled_) continue;
        if (isActive) {
            component->OnEnable();
        } else {
            component->StopAllRoutines();  // a hidden object's sequences end, as they would on a device
            component->OnDisable();
        }
    }
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->active_) children_[i]->NotifyActiveChanged(wasActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    // Taken before the move, which leaves the unique_ptr empty; the object owns the component from
    // then on.
    Component* raw = component.get();
    components_.push_back(std::move(component));
    lookups_ = {};  // a remembered "none" may now be wrong
    engine_.RegisterComponent(raw);
}

}  // namespace eng
