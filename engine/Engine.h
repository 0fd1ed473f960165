// The engine a scene runs in: owns the objects and every service, and runs one frame at a time
// in a fixed order (input, fixed steps with physics, per-frame hooks, routines, tweens, GUI, draw).
// The app's pause (in the background) stops its frames; a held game's frames go on without time.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/Gui.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/PlacedLayer.h"
#include "engine/Platform.h"
#include "engine/PressRule.h"
#include "engine/RetainedLayer.h"
#include "engine/Routine.h"
#include "engine/Settings.h"
#include "engine/ShapeRenderer.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace eng {

class Engine {
public:
    using Template = std::function<GameObject&(Engine&)>;
    using SceneBuilder = std::function<void(Engine&)>;

    explicit Engine(Platform& platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time time;
    Input input;
    PressRule presses;  // which button each touch went down on
    Routines routines;
    Tweens tweens{routines};
    Physics physics;
    Gui gui;
    Audio audio;
    Settings settings;

    Platform& platform() { return platform_; }

    // Objects.
    GameObject& CreateObject(std::string name, std::string tag = "Untagged", GameObject* parent = nullptr);
    GameObject& Instantiate(const Template& from, Vec3 position);
    void Destroy(GameObject& object, float delaySeconds = 0);
    void DontDestroyOnLoad(GameObject& object);
    // Active objects with the tag, in the order they were made.
    std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) const;
    // The same into a caller's list, which keeps its room: for lookups made every frame.
    void FindObjectsWithTag(std::string_view tag, std::vector<GameObject*>& found) const;
    // By a tag's name held by the caller, which needs no look-up of its text.
    void FindObjectsWithTag(Name tag, std::vector<GameObject*>& found) const;
    GameObject* Find(std::string_view name) const;
    template <class T>
    T* FindObjectOfType() const {
        const void* type = &GameObject::kLookupKey<T>;
        for (const TypeFind& find : typeFinds_)
            if (find.type == type && find.generation == componentGeneration_) return static_cast<T*>(find.found);
        T* found = nullptr;
        for (const auto& object : objects_)
            if (!object->IsDestroyed() && (found = object->GetComponent<T>())) break;
        typeFinds_[nextTypeFind_] = {type, componentGeneration_, found};
        nextTypeFind_ = (nextTypeFind_ + 1) % typeFinds_.size();
        return found;
    }
    int ObjectCount() const { return static_cast<int>(objects_.size()); }

    // Scenes: registered by name, loaded at the end of the frame that asks.
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    void LoadScene(std::string_view name);
    // Loads at once, for start-up and tests.
    void LoadSceneNow(std::string_view name);
    const std::string& SceneName() const { return sceneName_; }
    int SceneLoads() const { return sceneLoads_; }

    Camera* MainCamera() const { return mainCamera_; }
    void SetMainCamera(Camera* camera) { mainCamera_ = camera; }

    // One frame of the given length, unless PlaysFrames() says none is played.
    void Step(float seconds);
    // The app in the background: frames stop, and every component hears of it (OnApplicationPause).
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    // Holding the game, as a pause overlay does: its time stands still (no fixed steps or physics;
    // routines, tweens and delayed destroys wait; a frame lasts no time) while touches and the GUI
    // go on, so that the overlay can take the tap that lets go. Per-frame hooks run only for the
    // components that serve outside the game's time (Component::runsWhileHeld). Takes effect
    // from the next frame.
    void SetHeld(bool held) { held_ = held; }
    bool Held() const { return held_; }
    // A held game plays its frames even in the background, so its overlay is what shows there.
    bool PlaysFrames() const { return !paused_ || held_; }
    // What the last frame shows. Its sprites are placed and sorted on the first ask, so a frame
    // nobody draws or reads costs only its GUI pass.
    const DrawList& Frame() const;
    // The buttons the last frame's GUI pass drew (DrawList::buttons and their names), without
    // placing its sprites: for readers of the screen's buttons, which runs every frame headless.
    const DrawList& Buttons() const { return drawList_; }
    // From this frame on, draws the sprites of `group` (ShapeRenderer::shiftGroup, > 0), kept or
    // placed each frame, moved by `shift` in the world.
    void SetGroupShift(uint8_t group, Vec2 shift);
    // How many times the retained sprites' shapes have been placed anew.
    int RetainedBuilds() const { return retainedLayer_.Builds(); }
    // How many times the moving sprites' shapes have all been placed anew and put in order.
    int PlacedBuilds() const { return placedLayer_.Builds(); }
    // How many moving sprites have been placed again in their places, turned, grown or restyled.
    long PlacedReplacements() const { return placedLayer_.Replacements(); }

    bool OpenURL(std::string_view url);
    void SetKeepAwake(bool keepAwake) { platform_.SetKeepAwake(keepAwake); }

    // For GameObject and Component.
    uint64_t NextObjectId() { return nextObjectId_++; }
    void RegisterComponent(Component* component);
    void RequestStart(Component* component);

private:
    struct PendingDestroy {
        std::weak_ptr<GameObject> object;
        double due;
    };
    template <class Hook>
    void ForEachLive(Component::Hook which, Hook hook);
    std::vector<Component*>& RoundOf(Component::Hook which);
    void FlushAwake();
    void RunStarts();
    void FixedSteps(float seconds);
    void RunUpdates(bool held);
    // Tells the components of a new screen size; whether there was one.
    bool NoteScreenSize();
    void GuiPass();
    void PlaceSprites() const;
    void EndOfFrame();
    void DestroyNow(GameObject& object);
    void Compact();
    void LoadPending();

    // The last few FindObjectOfType answers (none included), good until a component is added or
    // an object destroyed: players and bots look the same few types up every frame.
    struct TypeFind {
        const void* type = nullptr;
        uint64_t generation = 0;
        void* found = nullptr;
    };

    Platform& platform_;
    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // Each per-frame hook's round: the components not yet known to leave it as it is, in the
    // order they were made (fixed step, frame, GUI pass).
    std::array<std::vector<Component*>, 3> rounds_;
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> pendingStart_;
    std::vector<ShapeRenderer*> renderers_;
    std::vector<PendingDestroy> pendingDestroy_;
    std::vector<std::pair<std::string, SceneBuilder>> scenes_;
    std::string sceneName_;
    std::string pendingScene_;
    int sceneLoads_ = 0;
    Camera* mainCamera_ = nullptr;
    mutable std::array<TypeFind, 4> typeFinds_{};
    mutable size_t nextTypeFind_ = 0;
    uint64_t componentGeneration_ = 1;
    mutable DrawList drawList_;
    mutable RetainedLayer retainedLayer_;
    mutable PlacedLayer placedLayer_;
    mutable std::vector<const ShapeRenderer*> shownRetained_, shownPlaced_;
    mutable bool spritesPending_ = false;
    double fixedAccumulator_ = 0;
    Vec2 screenSize_;  // the screen's size in the last frame, in pixels
    uint64_t nextObjectId_ = 1;
    bool paused_ = false;
    bool held_ = false;
    // The last frame drawn shows the present scene: none has been drawn since it loaded.
    bool sceneShown_ = false;
    bool needsCompact_ = false;
};

}  // namespace eng
