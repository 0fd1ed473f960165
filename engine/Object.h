// An object of the scene graph: name, tag, active flag, parent, placement and its components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class Engine;

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(Engine& engine, std::string name, std::string tag);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;

    // Placement relative to the parent (or the world for a top-level object).
    Vec3 localPosition;
    float localRotation = 0;  // degrees about the view axis
    Vec3 localScale{1, 1, 1};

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

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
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
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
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
    void Attach(std::unique_ptr<Component> component);
    void NotifyActiveChanged(bool wasActive);

    Engine& engine_;
    uint64_t id_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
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

}  // namespace eng
