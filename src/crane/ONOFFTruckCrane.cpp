/*
 * Switches the truck and the crane vehicle on and off, each refusing to start while the other's
 * engine runs, and handles what hangs on that: engine sounds, headlights, turn indicators,
 * cameras, the second trailer and crane mode. onFrame polls the keys for cameras, lights,
 * indicators and crane mode; the engine and trailer toggles are separate entry points. Many flags
 * say what the next call or key press will do, so startTruck_Bool is true while the truck is off.
 * Timed work runs in two named routines, which are stopped by the same name they were started
 * with.
 */
#include "crane/ONOFFTruckCrane.h"

#include "cameras/CameraOrbitCar.h"
#include "crane/CraneController.h"
#include "crane/InfoPanelCrane.h"
#include "keys/KeyController.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Light.h"
#include "platform/ui/Material.h"
#include "vehicles/CarControllerCrane.h"
#include "vehicles/CarControllerTruck.h"
#include "vehicles/Trailer.h"

#include <cstddef>

namespace game {

namespace {

constexpr const char* kEmission = "_EMISSION";
// Both vehicles start their engine routine under this one name, so stopping either engine ends
// whichever start is pending.
constexpr const char* kStartEngineRoutine = "StartEngineIE";
constexpr const char* kTurnIndicatorRoutine = "TurnIndicatorIE";

// Icon colours: lit is opaque white, dim is white at alpha 50/255.
const eng::Vec4 kLit{1.f, 1.f, 1.f, 1.f};
const eng::Vec4 kDim{1.f, 1.f, 1.f, 50.f / 255.f};

// The helpers from here down skip a reference that yields null, so a command carries on with the
// icons, lamps and sounds that are set.
void setColour(const eng::Ref<eng::Image>& image, const eng::Vec4& colour) {
    if (eng::Image* target = image.get()) {
        target->color = colour;
    }
}

void setShown(const eng::Ref<eng::Image>& image, bool shown) {
    if (eng::Image* target = image.get()) {
        target->setEnabled(shown);
    }
}

void setActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (eng::GameObject* target = object.get()) {
        target->setActive(active);
    }
}

template <class T> void switchComponent(const eng::Ref<T>& component, bool enabled) {
    if (T* target = component.get()) {
        target->setEnabled(enabled);
    }
}

void setAllLights(const std::vector<eng::Ref<eng::Light>>& lights, bool enabled) {
    for (const auto& light : lights) {
        switchComponent(light, enabled);
    }
}

// The headlights are entries 0 and 1; a shorter array switches the entries it has.
void setHeadlights(const std::vector<eng::Ref<eng::Light>>& lights, bool enabled) {
    for (std::size_t i = 0; i < 2 && i < lights.size(); ++i) {
        switchComponent(lights[i], enabled);
    }
}

void setEmission(const std::shared_ptr<eng::Material>& material, bool enabled) {
    if (!material) {
        return;
    }
    if (enabled) {
        material->enableKeyword(kEmission);
    } else {
        material->disableKeyword(kEmission);
    }
}

// Only the box collider is switched; the object itself stays as it is, and an object without such
// a collider is left alone.
void setComBox(const eng::Ref<eng::GameObject>& com, bool enabled) {
    if (eng::GameObject* target = com.get()) {
        if (auto* box = target->getComponent<eng::BoxCollider>()) {
            box->setEnabled(enabled);
        }
    }
}

void setCraneMode(const eng::Ref<CraneController>& crane, bool on) {
    if (CraneController* target = crane.get()) {
        target->onOffCrane_Bool = on;
    }
}

void play(const eng::Ref<eng::AudioSource>& source) {
    if (eng::AudioSource* target = source.get()) {
        target->play();
    }
}

void stop(const eng::Ref<eng::AudioSource>& source) {
    if (eng::AudioSource* target = source.get()) {
        target->stop();
    }
}

} // namespace

// The source belongs to the object of cameraCranTruck, whichever camera is showing: the cabin view
// disables only the camera component. The result is null without a camera or a source, and callers
// check for that.
eng::AudioSource* ONOFFTruckCrane::cameraAudio() const {
    eng::Camera* camera = cameraCranTruck.get();
    return camera != nullptr ? camera->object().getComponent<eng::AudioSource>() : nullptr;
}

void ONOFFTruckCrane::playOnCamera(const std::shared_ptr<eng::AudioClip>& clip) const {
    if (eng::AudioSource* source = cameraAudio()) {
        source->playOneShot(clip, 1.f);
    }
}

// Both calls are toggles, so this has to run exactly once per start and once per stop of the crane
// vehicle; an extra call would leave the panel hidden while the engine runs.
void ONOFFTruckCrane::panelEngineToggle() {
    if (InfoPanelCrane* panel = InfoPanelCraneScript.get()) {
        panel->PanelCrane();
        panel->IconPanelCrane();
    }
}

void ONOFFTruckCrane::StartTruck() {
    if (startTruck_Bool) {
        // A refused start returns before anything changes, so the next call is again an attempt to
        // start.
        if (!onBlockCrane_Bool) {
            return;
        }
        // The sound flag may be set after the routine is started, because the routine reads it
        // only after its wait.
        startRoutine(StartEngineIE(), kStartEngineRoutine);
        startEngineIE_Sound_Truck = true;
        // While this is false StartCrane refuses to start and onFrame does not offer the cabin
        // view.
        onBlockTruck_Bool = false;
        switchComponent(carControllerTruck, true);
        setComBox(com1, true);
        if (CarControllerTruck* truck = carControllerTruck.get()) {
            truck->keyHorn_Bool = true;
        }
        startTruck_Bool = false;
        if (CameraOrbitCar* orbit = cameraOrbitCarScript.get()) {
            orbit->cameraCraneTruck = true;
        }
        turnIndicatorIE_Start_Bool = true;
    } else {
        switchComponent(carControllerTruck, false);
        startEngineIE_Sound_Truck = false;
        // A start routine still waiting would clear startEngineIE_Bool and so silence the
        // next start: it ends with the engine.
        stopRoutine(kStartEngineRoutine);
        // StartEngineIE leaves this false once it has finished, and its loop is not entered while
        // it is false, so each stop has to raise it for the next start.
        startEngineIE_Bool = true;
        setComBox(com1, false);
        stop(sound_Truck);
        playOnCamera(stopEngine);
        onBlockTruck_Bool = true;
        if (CarControllerTruck* truck = carControllerTruck.get()) {
            truck->keyHorn_Bool = false;
        }
        startTruck_Bool = true;
        // This bars only a new start of the blinking. A blink routine already running goes on
        // until the turning key stops it, though with the truck's sound flag down its lamps are no
        // longer lit.
        turnIndicatorIE_Start_Bool = false;
    }
}

void ONOFFTruckCrane::StartCrane() {
    if (startCrane_Bool) {
        // The mirror of the check in StartTruck: onBlockTruck_Bool becomes true again only when
        // the truck is switched off.
        if (!onBlockTruck_Bool) {
            return;
        }
        startRoutine(StartEngineIE(), kStartEngineRoutine);
        startEngineIE_Sound_Crane = true;
        onBlockCrane_Bool = false;
        switchComponent(carControllerCrane, true);
        if (CarControllerCrane* crane = carControllerCrane.get()) {
            crane->keyHorn_Bool = true;
        }
        turnIndicatorIE_Start_Bool = true;
        if (CameraOrbitCar* orbit = cameraOrbitCarScript.get()) {
            orbit->cameraCraneTruck = false;
        }
        panelEngineToggle();
        // With the hook left hanging, crane mode has to come on here. The key in onFrame needs a
        // stowed hook, and pollHookKey needs crane mode to stow it, so otherwise neither could go
        // first.
        if (CraneController* crane = craneControllerScript.get(); crane && !crane->onHook_Bool) {
            crane->onOffCrane_Bool = true;
        }
        startCrane_Bool = false;
    } else {
        switchComponent(carControllerCrane, false);
        startEngineIE_Sound_Crane = false;
        stopRoutine(kStartEngineRoutine); // see StartTruck
        startEngineIE_Bool = true;
        stop(sound_Crane);
        playOnCamera(stopEngine);
        onBlockCrane_Bool = true;
        if (CarControllerCrane* crane = carControllerCrane.get()) {
            crane->keyHorn_Bool = false;
        }
        turnIndicatorIE_Start_Bool = false;
        setCraneMode(craneController, false);
        panelEngineToggle();
        startCrane_Bool = true;
    }
}

// The loop body runs once per start, since it clears its own condition at the end; the flag serves
// as a gate.
eng::Routine ONOFFTruckCrane::StartEngineIE() {
    while (startEngineIE_Bool) {
        playOnCamera(startEngine);
        // The running sound waits so that the starter clip is heard first. Which vehicle gets it
        // is decided after the wait, from the sound flags.
        co_await eng::WaitSeconds{kEngineStartDelay};
        if (startEngineIE_Sound_Truck) {
            play(sound_Truck);
        }
        if (startEngineIE_Sound_Crane) {
            play(sound_Crane);
        }
        startEngineIE_Bool = false;
    }
}

// Calls must alternate with vinckapali. StartCraneText flips the letter on every call, and
// keyOnCrane_Bool tells onFrame which of the two comes next; starting from the initial letter
// state, a second call in a row would write "P" with crane mode on.
void ONOFFTruckCrane::vincaktif() {
    setCraneMode(craneControllerScript, true);
    if (CarControllerCrane* crane = carControllerCrane.get()) {
        crane->blockCarController = false;
        crane->minPitch = 0.75f;
    }
    setCraneMode(craneController, true);
    if (InfoPanelCrane* panel = InfoPanelCraneScript.get()) {
        panel->StartCraneText();
    }
    keyOnCrane_Bool = false;
}

void ONOFFTruckCrane::vinckapali() {
    setCraneMode(craneControllerScript, false);
    if (CarControllerCrane* crane = carControllerCrane.get()) {
        crane->blockCarController = true;
        crane->minPitch = 1.f;
    }
    setCraneMode(craneController, false);
    if (InfoPanelCrane* panel = InfoPanelCraneScript.get()) {
        panel->StartCraneText();
    }
    keyOnCrane_Bool = true;
}

void ONOFFTruckCrane::CheckONHook() {
    // The rule StartCrane applies, available on its own: it can turn crane mode on for a released
    // hook but never turns it off.
    if (CraneController* crane = craneControllerScript.get(); crane && !crane->onHook_Bool) {
        crane->onOffCrane_Bool = true;
    }
}

void ONOFFTruckCrane::HeadlightsON() {
    // The sound flags stand for a running engine, so the lamps of a vehicle that is off stay dark.
    if (startEngineIE_Sound_Truck) {
        setHeadlights(headlights_Truck, true);
        setEmission(materialTruck, true);
        setColour(headlightsImage, kLit);
    }
    if (startEngineIE_Sound_Crane) {
        setHeadlights(headlights_Crane, true);
        setEmission(materialCrane, true);
        setColour(headlightsImage, kLit);
    }
}

void ONOFFTruckCrane::HeadlightsOFF() {
    // The engine flags are not consulted here, because stopping an engine does not switch its
    // headlights off and they must still go out afterwards.
    setHeadlights(headlights_Truck, false);
    setHeadlights(headlights_Crane, false);
    setEmission(materialTruck, false);
    setEmission(materialCrane, false);
    setColour(headlightsImage, kDim);
}

eng::Routine ONOFFTruckCrane::TurnIndicatorIE() {
    // The routine has no end of its own and runs until stopRoutine is called with its name. One
    // pass is one phase, so a full blink takes two waits.
    for (;;) {
        TurnIndicatorIEOn();
        co_await eng::WaitSeconds{kBlinkPhase};
    }
}

void ONOFFTruckCrane::TurnIndicatorIEOn() {
    if (turnIndicatorIE_Bool) {
        setColour(turnIndicatorImage, kDim);
        if (startEngineIE_Sound_Truck) {
            setAllLights(turnIndicatorTruck, true);
        }
        if (startEngineIE_Sound_Crane) {
            setAllLights(turnIndicatorCrane, true);
        }
        turnIndicatorIE_Bool = false;
    } else {
        setColour(turnIndicatorImage, kLit);
        // Both vehicles are cleared whatever the engine flags say, so lamps lit just before an
        // engine stopped do not stay lit.
        setAllLights(turnIndicatorTruck, false);
        setAllLights(turnIndicatorCrane, false);
        turnIndicatorIE_Bool = true;
    }
}

void ONOFFTruckCrane::OnTrailer2() {
    if (OnTrailer2_Bool) {
        const Trailer* trailer = trailerTruck.get();
        // A false key_joinTrailer_Bool counts as coupled, and a missing trailer counts as not
        // coupled. The second trailer appears only with the truck running and the first one
        // uncoupled; a refusal leaves OnTrailer2_Bool alone, so the next call tries again.
        const bool firstCoupled = trailer != nullptr && !trailer->key_joinTrailer_Bool;
        if (startTruck_Bool || firstCoupled) {
            return;
        }
        setActive(dop1, false);
        setActive(dop2, false);
        setActive(trailer2, true);
        OnTrailer2_Bool = false;
        eng::logLine("acti");
    } else {
        // Taking the trailer away has no condition, so it also works with the truck off. dop1 and
        // dop2 are active exactly when this method has trailer2 inactive.
        setActive(dop1, true);
        setActive(dop2, true);
        setActive(trailer2, false);
        OnTrailer2_Bool = true;
        eng::logLine("kapatti");
    }
}

void ONOFFTruckCrane::OnImageOnTraile() {
    if (OnImageOnTraile2) {
        // Showing the icons needs a running truck, while hiding them does not. The state has its
        // own flag, so this toggle and OnTrailer2 do not move each other.
        if (startTruck_Bool) {
            return;
        }
        setShown(trailer2Image, true);
        setShown(iconFrame, true);
        OnImageOnTraile2 = false;
    } else {
        setShown(trailer2Image, false);
        setShown(iconFrame, false);
        OnImageOnTraile2 = true;
    }
}

void ONOFFTruckCrane::onFrame() {
    const KeyController* keys = keyControllerScript.get();
    if (keys == nullptr) {
        return;
    }
    const eng::Input& in = input();

    // Camera: the cabin view only while the truck's engine is off; back out always.
    if (in.getKeyDown(keys->cameraCraneA_B) && onCameraCabine_Bool && onBlockTruck_Bool) {
        switchComponent(cameraCranTruck, false);
        switchComponent(camCabine, true);
        // The way back is an else branch for a reason: with this flag just cleared, a separate
        // test would pass in the same frame and one press would switch there and back. The other
        // key pairs below depend on the same shape.
        onCameraCabine_Bool = false;
    } else if (in.getKeyDown(keys->cameraCraneA_B) && !onCameraCabine_Bool) {
        switchComponent(cameraCranTruck, true);
        switchComponent(camCabine, false);
        onCameraCabine_Bool = true;
    }

    // Headlights, alternately on and off.
    if (in.getKeyDown(keys->headlinghts) && keyHeadlights_Bool) {
        HeadlightsON();
        keyHeadlights_Bool = false;
    } else if (in.getKeyDown(keys->headlinghts) && !keyHeadlights_Bool) {
        HeadlightsOFF();
        keyHeadlights_Bool = true;
    }

    // Turn indicators: start only while an engine runs; stop always.
    if (in.getKeyDown(keys->turning) && keyTurnIndicator_Bool && turnIndicatorIE_Start_Bool) {
        startRoutine(TurnIndicatorIE(), kTurnIndicatorRoutine);
        if (eng::AudioSource* source = cameraAudio()) {
            // The clip is set on the source itself, and the stopping branch ends it through the
            // same source.
            source->clip = turnIndicatorSound;
            source->play();
        }
        keyTurnIndicator_Bool = false;
    } else if (in.getKeyDown(keys->turning) && !keyTurnIndicator_Bool) {
        stopRoutine(kTurnIndicatorRoutine);
        // The routine can be stopped in either phase, so the icon and all lamps are put into their
        // resting state by hand.
        setColour(turnIndicatorImage, kDim);
        if (eng::AudioSource* source = cameraAudio()) {
            source->stop();
        }
        setAllLights(turnIndicatorTruck, false);
        setAllLights(turnIndicatorCrane, false);
        keyTurnIndicator_Bool = true;
    }

    // Crane mode: only while the crane vehicle runs and the hook is stowed.
    if (in.getKeyDown(keys->onOffCrane) && keyOnCrane_Bool && !startCrane_Bool &&
        checkOoOffCraneTruck) {
        // checkOoOffCraneTruck is a copy of the hook's kinematic state made by
        // CraneController::CheckIsKin, so it is only as fresh as the last such call. Leaving crane
        // mode by this key needs it as well, so a hanging hook keeps the mode on.
        vincaktif();
    } else if (in.getKeyDown(keys->onOffCrane) && !keyOnCrane_Bool && !startCrane_Bool &&
               checkOoOffCraneTruck) {
        vinckapali();
    }
}

} // namespace game
