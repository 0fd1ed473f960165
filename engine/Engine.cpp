/*
 * Runs a scene frame by frame and keeps the lists of objects and components that the steps of a
 * frame walk. A component enters through RegisterComponent, is woken by FlushAwake, started by
 * RunStarts and then called through ForEachLive while it is live. DestroyNow puts null in place of
 * a component's entries, because a hook may destroy things while a list is being walked; Compact
 * closes the gaps later. Destroy and LoadScene only record a request, which EndOfFrame carries out
 * once it is due. GuiPass fills the GUI part of the draw list, while the sprites wait for
 * PlaceSprites.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/Log.h"

namespace eng {

// --- Component and Contact helpers that need the engine --------------------------------------

Engine& Component::engine() const { return owner_->engine(); }

bool Component::IsLive() const {
    return enabled_ && started_ && !destroyed_ && owner_->ActiveInHierarchy();
}

// Before Awake only the flag changes, and FlushAwake reads it later to decide on OnEnable. A
// component enabled before its Start can stand in pendingStart_ twice; RunStarts drops the second
// entry because started_ is set by then.
void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!awoken_ || destroyed_ || !owner_->ActiveInHierarchy()) return;
    if (enabled) {
        OnEnable();
        if (!started_) engine().RequestStart(this);
    } else {
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    if (destroyed_) return 0;
    return engine().routines.Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { engine().routines.Stop(id); }
void Component::StopAllRoutines() { engine().routines.StopAll(this); }

const std::string& Contact::Tag() const { return other.tag.str(); }
const std::string& Contact::Name() const { return other.name.str(); }

// --- engine -----------------------------------------------------------------------------------

namespace {
// The file name is appended as it is, so the folder must end in a separator: "data/" gives
// "data/settings.txt". With no folder at all the path is empty.
std::string SettingsFile(Platform& platform) {
    const std::string folder = platform.settingsFolder.empty() ? platform.PreferencePath() : platform.settingsFolder;
    return folder.empty() ? std::string() : folder + "settings.txt";
}
}  // namespace

// Members are made in the order of their declaration, and platform_ comes after audio and
// settings, so these two are built from the parameter. The callback given to settings holds a
// reference to the platform, which must therefore outlive its use.
Engine::Engine(Platform& platform)
    : audio(platform.AudioOut()),
      settings(SettingsFile(platform)),
      platform_(platform) {
    objects_.reserve(256);
    components_.reserve(1024);
    for (std::vector<Component*>& round : rounds_) round.reserve(1024);
    pendingAwake_.reserve(256);
    pendingStart_.reserve(256);
    renderers_.reserve(256);
    shownRetained_.reserve(RetainedLayer::kSpritesRoom);
    shownPlaced_.reserve(PlacedLayer::kSpritesRoom);
    pendingDestroy_.reserve(64);
    input.platform = platform.Kind();
    settings.OnSaved([&platform] { platform.FilesWritten(); });
}

Engine::~Engine() {
    // Components may reach services while they go, so objects leave before the services do.
    // By index: an OnDestroy may still make objects, and those go too.
    for (size_t i = 0; i < objects_.size(); ++i)
        if (!objects_[i]->Parent() && !objects_[i]->IsDestroyed()) DestroyNow(*objects_[i]);
    Compact();
}

GameObject& Engine::CreateObject(std::string name, std::string tag, GameObject* parent) {
    auto object = std::make_shared<GameObject>(*this, std::move(name), std::move(tag));
    if (parent) object->SetParent(parent, false);
    objects_.push_back(object);
    return *object;
}

GameObject& Engine::Instantiate(const Template& from, Vec3 position) {
    GameObject& object = from(*this);
    // Set before FlushAwake, so that a component woken there finds its object already in position.
    // Start still waits for RunStarts.
    object.SetPosition(position);
    FlushAwake();
    return object;
}

void Engine::RegisterComponent(Component* component) {
    // Makes the remembered answers of FindObjectOfType stale, a remembered null included.
    ++componentGeneration_;
    components_.push_back(component);
    for (std::vector<Component*>& round : rounds_) round.push_back(component);
    pendingAwake_.push_back(component);
    if (auto* renderer = dynamic_cast<ShapeRenderer*>(component)) renderers_.push_back(renderer);
}

void Engine::RequestStart(Component* component) { pendingStart_.push_back(component); }

// Even without a delay the object stays until EndOfFrame, and a negative delay counts as zero. A
// second request does no harm, since DestroyNow returns at once for a destroyed object. The weak
// pointer lets the object go earlier by another way.
void Engine::Destroy(GameObject& object, float delaySeconds) {
    if (object.IsDestroyed()) return;
    pendingDestroy_.push_back({object.weak_from_this(), time.time + std::max(0.f, delaySeconds)});
}

// The mark goes on the root because LoadPending looks at roots only. A marked object that is later
// put under an unmarked root goes with that root.
void Engine::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    root->persistent_ = true;
}

std::vector<GameObject*> Engine::FindObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    FindObjectsWithTag(tag, found);
    return found;
}

void Engine::FindObjectsWithTag(std::string_view tag, std::vector<GameObject*>& found) const {
    found.clear();
    const std::optional<eng::Name> wanted = eng::Name::Find(tag);
    if (wanted) FindObjectsWithTag(*wanted, found);  // else no object was ever tagged so
}

void Engine::FindObjectsWithTag(Name tag, std::vector<GameObject*>& found) const {
    found.clear();
    for (const auto& object : objects_)
        if (object->tag == tag && !object->IsDestroyed() && object->ActiveInHierarchy()) found.push_back(object.get());
}

// Returns the first match in the order of objects_. Hidden objects are passed over, as are
// destroyed ones that Compact has not yet removed.
GameObject* Engine::Find(std::string_view name) const {
    const std::optional<eng::Name> wanted = eng::Name::Find(name);
    if (!wanted) return nullptr;
    for (const auto& object : objects_)
        if (object->name == *wanted && !object->IsDestroyed() && object->ActiveInHierarchy()) return object.get();
    return nullptr;
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    for (auto& [existing, build] : scenes_)
        if (existing == name) {
            build = std::move(builder);
            return;
        }
    scenes_.emplace_back(std::move(name), std::move(builder));
}

bool Engine::HasScene(std::string_view name) const {
    return std::any_of(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.first == name; });
}

// Of several calls before the next LoadPending, the last with a registered name wins; an unknown
// name leaves the earlier request standing.
void Engine::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        return;
    }
    pendingScene_ = name;
}

void Engine::LoadSceneNow(std::string_view name) {
    LoadScene(name);
    LoadPending();
}

void Engine::LoadPending() {
    if (pendingScene_.empty()) return;
    // Taken out before any hook or builder runs, so that one asking for another scene leaves its
    // request for the next LoadPending. The clear is needed because a moved-from string has no
    // specified value.
    const std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject& object = *objects_[i];
        // Roots are enough, as DestroyNow takes the children along.
        if (!object.Parent() && !object.persistent_ && !object.IsDestroyed()) DestroyNow(object);
    }
    Compact();
    drawList_.RestGroups();
    // The old scene's buttons stay in drawList_ until the next GuiPass; this keeps Step from
    // handing them to NoteTouches.
    sceneShown_ = false;
    sceneName_ = name;
    ++sceneLoads_;
    for (const auto& [sceneName, build] : scenes_)
        if (sceneName == name) {
            build(*this);
            break;
        }
    FlushAwake();
}

std::vector<Component*>& Engine::RoundOf(Component::Hook which) {
    return rounds_[which == Component::kFixedUpdate ? 0 : which == Component::kUpdate ? 1 : 2];
}

// Calls the hook on the live components of one round. If a round of five gains two during the
// walk, only the first five are visited. Nulls left by DestroyNow are skipped, so the indices of
// the others hold. A component marked in unusedHooks_ is taken off after the walk, since erasing
// it at once would shift those still to come.
template <class Hook>
void Engine::ForEachLive(Component::Hook which, Hook hook) {
    std::vector<Component*>& round = RoundOf(which);
    // Components added meanwhile wait for their first frame; a scene loaded at once shortens the list.
    const size_t count = round.size();
    bool leaving = false;
    for (size_t i = 0; i < count && i < round.size(); ++i) {
        Component* c = round[i];
        if (!c) continue;
        // Known from an earlier call; a hook may destroy its own component, so nothing is read after it.
        if (c->unusedHooks_ & which) {
            leaving = true;
            continue;
        }
        if (c->IsLive()) hook(*c);
    }
    // Those whose class leaves the hook as it is come off its round, the others keep their order.
    if (leaving) std::erase_if(round, [which](const Component* c) { return c && (c->unusedHooks_ & which); });
}

void Engine::FlushAwake() {
    // Walked by index, because an Awake may add components to this list and make it reallocate.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i];
        if (c->destroyed_ || c->awoken_) continue;
        // Set before the call: an Awake that uses Instantiate runs FlushAwake again over the same
        // list, which must not wake this component twice.
        c->awoken_ = true;
        c->Awake();
        if (c->destroyed_) continue;
        if (c->enabled_ && c->owner_->ActiveInHierarchy()) c->OnEnable();
        // Queued even when disabled or hidden, since RunStarts holds it back until it can start.
        pendingStart_.push_back(c);
    }
    pendingAwake_.clear();
}

void Engine::RunStarts() {
    // A component whose object is hidden starts when it is first live.
    size_t kept = 0;
    // Entries that must wait are moved down in place; kept never passes i, so nothing unread is
    // overwritten. With A, B and C queued and B hidden, A and C start and B remains.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (c->destroyed_ || c->started_) continue;
        if (!c->enabled_ || !c->owner_->ActiveInHierarchy()) {
            pendingStart_[kept++] = c;
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    pendingStart_.resize(kept);
}

// Time left over is carried to the next frame: a frame of two and a half steps runs two and leaves
// half a step. The small tolerance lets a step run when rounding leaves the sum just short of it.
void Engine::FixedSteps(float seconds) {
    fixedAccumulator_ += seconds;
    while (fixedAccumulator_ + 1e-7 >= Time::kFixedStep) {
        fixedAccumulator_ -= Time::kFixedStep;
        time.inFixedStep = true;
        ForEachLive(Component::kFixedUpdate, [](Component& c) { c.FixedUpdate(); });
        physics.Step(Time::kFixedStep);
        time.inFixedStep = false;
        // Wakes what this step created. Such components join FixedUpdate only after a later
        // RunStarts, because IsLive asks for started_.
        FlushAwake();
    }
}

// Those yet to start lay out for the new size in Start, after this.
bool Engine::NoteScreenSize() {
    const Vec2 size{input.ScreenWidth(), input.ScreenHeight()};
    if (size == screenSize_) return false;
    screenSize_ = size;
    // By index: a re-layout may create objects, growing the list.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        // Disabled and hidden components are told as well; the size is already noted, so they
        // would not hear of it again when shown.
        if (c && c->started_ && !c->destroyed_) c->OnScreenResize();
    }
    return true;
}

// The order matters: waking comes before starting, so that a new component can start in the same
// frame, and both come before the hooks. The held flag is read once, so a hook that changes it
// does not split the frame.
void Engine::Step(float seconds) {
    if (!PlaysFrames()) return;
    const bool held = held_;
    const float played = held ? 0.f : seconds;
    time.deltaTime = played;
    time.time += played;
    ++time.frameCount;
    routines.SetClock(time.time, time.frameCount);
    input.BeginFrame();
    // A new scene, or the screen in a new shape, has shown none of its buttons yet.
    const bool reshaped = NoteScreenSize();
    // Has to come before GuiPass, which clears the buttons of the last frame that the touches are
    // matched against.
    presses.NoteTouches(input, sceneShown_ && !reshaped ? &drawList_ : nullptr);
    FlushAwake();
    RunStarts();
    if (!held) FixedSteps(seconds);
    RunUpdates(held);
    if (!held) {
        routines.Tick(time.time, time.frameCount);
        tweens.Advance(seconds);
        FlushAwake();
    }
    GuiPass();
    EndOfFrame();
}

void Engine::RunUpdates(bool held) {
    ForEachLive(Component::kUpdate, [held](Component& c) {
        if (!held || c.runsWhileHeld) c.Update();
    });
    FlushAwake();
}

void Engine::GuiPass() {
    drawList_.Clear();
    drawList_.screenSize = {input.ScreenWidth(), input.ScreenHeight()};
    // Without a camera the last centre, size and background stay in force, as Clear leaves them
    // alone.
    if (mainCamera_) {
        drawList_.cameraCenter = mainCamera_->gameObject().Position().xy();
        drawList_.cameraSize = mainCamera_->orthographicSize;
        drawList_.clearColor = mainCamera_->background;
        audio.listener = mainCamera_->gameObject().Position();
    }
    gui.BeginFrame(input, presses, drawList_);
    ForEachLive(Component::kOnGUI, [this](Component& c) {
        gui.BeginComponent();
        c.OnGUI();
    });
    gui.EndFrame();
    spritesPending_ = true;
    sceneShown_ = true;
}

// Does its work at most once per GuiPass, guarded by spritesPending_. It is const because Frame
// is, so the lists and layers it fills are mutable. Until it runs, the screen items stand in
// submission order.
void Engine::PlaceSprites() const {
    if (!spritesPending_) return;
    spritesPending_ = false;
    shownRetained_.clear();
    shownPlaced_.clear();
    for (const ShapeRenderer* renderer : renderers_) {
        if (!renderer || !renderer->Enabled() || renderer->destroyed_ || !renderer->gameObject().ActiveInHierarchy())
            continue;
        (renderer->retained ? shownRetained_ : shownPlaced_).push_back(renderer);
    }
    retainedLayer_.Update(shownRetained_, drawList_);
    placedLayer_.Update(shownPlaced_, drawList_);
    drawList_.SortScreen();
}

// Group 0 must stay at rest, so a shift for it is ignored. Naming group 3 first grows the list to
// four entries, with groups 1 and 2 at zero.
void Engine::SetGroupShift(uint8_t group, Vec2 shift) {
    if (group == 0) return;
    if (drawList_.groupShifts.size() <= group) drawList_.groupShifts.resize(group + 1u);
    drawList_.groupShifts[group] = shift;
}

// The reference leads to the engine's own list, which the next played Step refills in place; copy
// it to keep a frame.
const DrawList& Engine::Frame() const {
    PlaceSprites();
    return drawList_;
}

void Engine::EndOfFrame() {
    // By index, with no reference held over DestroyNow: an OnDestroy may call Destroy and grow the
    // list. A request added that way without a delay is handled in this same loop.
    for (size_t i = 0; i < pendingDestroy_.size(); ++i) {
        if (pendingDestroy_[i].due > time.time + 1e-9) continue;
        if (auto object = pendingDestroy_[i].object.lock()) DestroyNow(*object);
        // An emptied entry counts as expired, so the erase below drops it together with entries
        // whose objects went by another way.
        pendingDestroy_[i].object.reset();
    }
    std::erase_if(pendingDestroy_, [](const PendingDestroy& p) { return p.object.expired(); });
    Compact();
    LoadPending();
}

// Destroys the children first, then this object's components in order. The flag set at the start
// stops a second entry from an OnDestroy. The object itself stays in objects_ until Compact.
void Engine::DestroyNow(GameObject& object) {
    if (object.destroyed_) return;
    PlaceSprites();  // the last frame shows what was there when it ended
    object.destroyed_ = true;
    ++componentGeneration_;
    // A copy, because each child erases itself from children_ as it goes.
    const std::vector<GameObject*> children = object.children_;
    for (GameObject* child : children) DestroyNow(*child);
    // Routines go before the tweens: ending a tween resumes whatever awaited it.
    for (const auto& component : object.components_) routines.StopAll(component.get());
    tweens.Stop(object);
    for (size_t i = 0; i < object.components_.size(); ++i) {  // OnDestroy may add components
        Component* c = object.components_[i].get();
        routines.StopAll(c);
        // A component that never woke gets no OnDestroy.
        if (c->awoken_) c->OnDestroy();
        c->destroyed_ = true;
        std::replace(components_.begin(), components_.end(), c, static_cast<Component*>(nullptr));
        for (std::vector<Component*>& round : rounds_)
            std::replace(round.begin(), round.end(), c, static_cast<Component*>(nullptr));
        // For a component that is no ShapeRenderer the cast gives null, and replacing null with
        // null changes nothing.
        std::replace(renderers_.begin(), renderers_.end(), dynamic_cast<ShapeRenderer*>(c),
                     static_cast<ShapeRenderer*>(nullptr));
        if (mainCamera_ == c) mainCamera_ = nullptr;
    }
    if (object.parent_) std::erase(object.parent_->children_, &object);
    object.parent_ = nullptr;
    needsCompact_ = true;
}

void Engine::Compact() {
    if (!needsCompact_) return;
    std::erase(components_, nullptr);
    for (std::vector<Component*>& round : rounds_) std::erase(round, nullptr);
    std::erase(renderers_, nullptr);
    // The pending lists must be cleaned before objects_: erasing an object can free its
    // components, and these tests read through the raw pointers.
    std::erase_if(pendingAwake_, [](Component* c) { return c->destroyed_; });
    std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
    std::erase_if(objects_, [](const std::shared_ptr<GameObject>& o) { return o->destroyed_; });
    needsCompact_ = false;
}

// Setting the present state again tells nobody. Disabled and hidden components hear of a change
// too, as long as they have woken.
void Engine::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    // By index: a pause hook may create objects, growing the list.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->awoken_ && !c->destroyed_) c->OnApplicationPause(paused);
    }
}

bool Engine::OpenURL(std::string_view url) {
    // A failure is logged as a warning, and the caller learns of it from the result.
    const bool opened = platform_.OpenURL(url);
    if (!opened) Log::Warning("Could not open " + std::string(url));
    return opened;
}

}  // namespace eng
