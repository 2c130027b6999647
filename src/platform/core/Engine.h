#pragma once

#include "platform/core/Application.h"
#include "platform/core/EngineServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/LifeShare.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/PhysicsStepper.h"
#include "platform/core/PictureRegistry.h"
#include "platform/core/Prefab.h"
#include "platform/core/QualitySettings.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Ref.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/store/StoredSettings.h"
#include "platform/web/WebClient.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace eng {

class InputSource;

// The runtime that scenes live in: the objects, the clocks, input, stored settings, scenes,
// physics, and the player loop that calls the components' handlers.
//
// One frame (advanceFrame):
//   1. apply a pending scene load;
//   2. advance the clocks: frame time = min(wall time, 1/3 s) x time scale;
//   3. read input;
//   4. run creation and pending first-run handlers;
//   5. physics steps, as many fixed steps as the scaled time owes (none at time scale 0):
//      physics-step handlers, then the physics (components, world step, trigger events);
//   6. frame handlers;
//   7. web requests move on; actions queued for the main thread; resumed waiting routines,
//      then due delayed calls;
//   8. after-frame handlers;
//   9. render;
//  10. deferred destruction.
// Handlers may create and destroy objects at any point: creations take part from the next
// phase on (never before their first-run handler), destruction happens at step 10.
// Main thread only.
class Engine {
  public:
    // An empty settings file keeps the stored settings in memory only.
    explicit Engine(std::filesystem::path settingsFile = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    Time& time() { return time_; }
    Input& input() { return input_; }
    StoredSettings& settings() { return *settings_; }
    SceneManager& scenes() { return scenes_; }
    const SceneManager& scenes() const { return scenes_; }
    const Time& time() const { return time_; }
    Application& application() { return application_; }
    QualitySettings& quality() { return quality_; }
    Screen& screen() { return screen_; }
    RandomSource& random() { return random_; }
    RoutineScheduler& routines() { return routines_; }
    WebClient& web() { return web_; }
    // What engine-layer packages keep per engine (cameras, the level manager's slot ...).
    EngineServices& services() { return services_; }
    const EngineServices& services() const { return services_; }
    // The registry behind every Ref into this engine's objects and components.
    LifeRegistry& lives() const { return *lives_; }
    // Actions other threads (the ads SDK) hand to the main thread; thread-safe to post to.
    MainThreadDispatcher& dispatcher() { return *dispatcher_; }
    // The same dispatcher for a thread that may outlive the engine: what it posts after the
    // engine is gone is never run.
    std::shared_ptr<MainThreadDispatcher> sharedDispatcher() const { return dispatcher_; }
    // The decoded pictures that images can show by name.
    PictureRegistry& pictures() { return pictures_; }
    const PictureRegistry& pictures() const { return pictures_; }

    void setInputSource(InputSource* source) { inputSource_ = source; }
    // The physics simulation stepped inside each physics step; owned by the engine and
    // destroyed after every object.
    void setPhysics(std::unique_ptr<PhysicsStepper> physics) { physics_ = std::move(physics); }
    PhysicsStepper* physics() const { return physics_.get(); }
    void setRenderer(std::function<void()> render) { render_ = std::move(render); }

    GameObject& createObject(std::string_view name = "GameObject", Node* parent = nullptr);
    // A copy of the template as a new root (or child of parent) at a world pose.
    GameObject& instantiate(const Prefab& prefab, Vec3 position, Quat rotation,
                            Node* parent = nullptr);
    // Destruction happens at the end of the frame (or after `delaySeconds` of game time);
    // the object and its descendants stop running handlers at once.
    void destroy(GameObject* object, float delaySeconds = 0.f);
    void destroy(Component* component);
    // Keeps the root of this object (and so the object) alive across scene loads.
    void keepAcrossLoads(GameObject& object);

    GameObject* find(std::string_view name) const; // first active object so named
    GameObject* findWithTag(std::string_view tag) const; // first active object so tagged
    void findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    template <class T> T* findObjectOfType() const {
        for (const auto& object : objects_) {
            if (object->activeInHierarchy() && !object->destroyRequested()) {
                if (T* found = object->getComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    int objectCount() const { return static_cast<int>(objects_.size()); }
    // Every object in creation order, including inactive ones and those being destroyed.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // One turn of the player loop; wallSeconds is the real time since the previous frame.
    void advanceFrame(float wallSeconds);
    // Runs the creation and enable handlers owed by objects built since the last flush.
    void flushCreations();
    // The app went to the background (true) or came back (false). On pause, saves the settings
    // and waits until they are on disk.
    void notifyApplicationPause(bool paused);
    // Quit handlers and a final save of the stored settings, waited for.
    void shutdown();

  private:
    friend class GameObject;
    friend class Component;

    void applyPendingSceneLoad();
    void runPendingFirstRuns();
    void runPhysicsSteps();
    void runHook(std::vector<Component*>& list, void (Component::*handler)());
    void processDestruction();
    void runDestroyHandler(Component& component);
    template <class Call> void callRunningComponents(Call call);
    void destroyNow(GameObject& object);
    void markForDestruction(GameObject& object);
    void destroyAllObjects(bool keepSurvivors);

    void registerComponent(Component& component);
    void updateActivation(Component& component);
    void queueFirstRun(Component& component);

    // Declared first, destroyed last: objects release their ids into it and services may
    // hold Refs.
    LifeShare lives_ = LifeRegistry::create();
    EngineServices services_;
    Time time_;
    Input input_;
    std::unique_ptr<StoredSettings> settings_;
    SceneManager scenes_;
    Application application_;
    QualitySettings quality_;
    Screen screen_;
    RandomSource random_;
    WebClient web_; // before the routines, whose requests it must outlive
    std::shared_ptr<MainThreadDispatcher> dispatcher_ = std::make_shared<MainThreadDispatcher>();
    PictureRegistry pictures_;
    RoutineScheduler routines_{time_, *lives_};
    std::unique_ptr<PhysicsStepper> physics_;
    InputSource* inputSource_ = nullptr;
    std::function<void()> render_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> frameHandlers_;
    std::vector<Component*> physicsHandlers_;
    std::vector<Component*> afterFrameHandlers_;
    std::vector<Component*> pendingCreation_;
    std::vector<Component*> pendingFirstRun_;
    struct DelayedDestruction {
        Ref<GameObject> object;
        double dueTime;
    };
    std::vector<DelayedDestruction> delayedDestruction_;
    std::vector<Component*> doomedComponents_;
    std::vector<std::unique_ptr<GameObject>> doomedObjects_;
    bool destructionPending_ = false;
    bool shutDown_ = false;
};

} // namespace eng
