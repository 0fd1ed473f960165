// An object of the scene graph: name, tag, active flag, parent, placement and its components.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Name.h"

namespace eng {

class Engine;

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(Engine& engine, std::string name, std::string tag);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Name name;
    Name tag;

    // Placement relative to the parent (or the world for a top-level object).
    Vec3 localPosition;
    float localRotation = 0;  // degrees about the view axis
    Vec3 localScale{1, 1, 1};

    // Where the object's frame lies in the world: what turns its local points into world points.
    struct Placement {
        Vec3 position;
        float rotation = 0;  // degrees
        Vec3 scale{1, 1, 1};
        float cos = 1, sin = 0;  // of the rotation
        // Inline: a sprite's every point goes through it each drawn frame.
        Vec3 Apply(Vec3 local) const {
            const Vec2 v = Reach(local.xy());
            return {position.x + v.x, position.y + v.y, position.z + local.z * scale.z};
        }
        // Where a local point lies from the frame's origin, in the world: Apply less the
        // position, so that a frame moved without turning or growing places the point at the
        // new position plus the same reach, to the bit.
        Vec2 Reach(Vec2 local) const {
            Vec2 reach = local;
            Reach(reach.x, reach.y);
            return reach;
        }
        // The same in place, for a coordinate or for vectors of them side by side (Lanes).
        template <class T>
        void Reach(T& x, T& y) const {
            const T scaledX = x * scale.x, scaledY = y * scale.y;
            if (rotation == 0) {
                x = scaledX, y = scaledY;
                return;
            }
            x = scaledX * cos - scaledY * sin;
            y = scaledX * sin + scaledY * cos;
        }
    };
    Placement WorldPlacement() const;

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    Vec3 LossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    GameObject* Parent() const { return parent_; }
    // By default the world placement and size stay as they were, as an attached ball expects.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    const std::vector<GameObject*>& Children() const { return children_; }
    GameObject* FindChild(std::string_view childName) const;
    // The first child with this name, by a name held by the caller.
    GameObject* FindChild(Name childName) const;

    bool ActiveSelf() const { return active_; }
    // Kept up to date by SetActive and SetParent, as the engine asks it of every component each frame.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }
    uint64_t Id() const { return id_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        if (Component* const* cached = CachedLookup(&kLookupKey<T>)) return static_cast<T*>(*cached);
        T* found = nullptr;
        for (const auto& c : components_)
            if ((found = dynamic_cast<T*>(c.get()))) break;
        RememberLookup(&kLookupKey<T>, found);
        return found;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>()) return own;
        for (GameObject* child : children_)
            if (T* found = child->GetComponentInChildren<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    Engine& engine() const { return engine_; }

private:
    friend class Engine;
    // One address per component type, which GetComponent remembers its answers by.
    template <class T>
    static constexpr char kLookupKey = 0;
    // The last few type look-ups and their answers (none included): lists of components change
    // only when one is added, while games look the same few up every frame.
    struct Lookup {
        const void* type = nullptr;
        Component* found = nullptr;
    };
    static constexpr size_t kLookups = 4;
    Component* const* CachedLookup(const void* type) const {
        for (const Lookup& lookup : lookups_)
            if (lookup.type == type) return &lookup.found;
        return nullptr;
    }
    void RememberLookup(const void* type, Component* found) const {
        lookups_[nextLookup_] = {type, found};
        nextLookup_ = (nextLookup_ + 1) % kLookups;
    }

    Placement Frame(Vec3 position, float rotation, Vec3 scale) const;
    void Attach(std::unique_ptr<Component> component);
    void NotifyActiveChanged(bool wasActive);
    void RefreshActiveInHierarchy();

    Engine& engine_;
    uint64_t id_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::array<Lookup, kLookups> lookups_{};
    struct Turn {
        float degrees = 0, cos = 1, sin = 0;
    };
    mutable Turn turn_;
    mutable size_t nextLookup_ = 0;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
};

// A reference that reads as none once its object is gone, also across scene loads.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }
    T* get() const { return (ptr_ && !object_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    void Reset(T* target) {
        ptr_ = target;
        if constexpr (std::is_same_v<T, GameObject>)
            object_ = target ? target->weak_from_this() : std::weak_ptr<GameObject>{};
        else
            object_ = target ? target->gameObject().weak_from_this() : std::weak_ptr<GameObject>{};
    }
    std::weak_ptr<GameObject> object_;
    T* ptr_ = nullptr;
};

// Shows or hides an object that may be missing: the scene left it out, or it has gone.
inline void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
inline void SetShown(const Ref<GameObject>& object, bool shown) { SetShown(object.get(), shown); }

}  // namespace eng
