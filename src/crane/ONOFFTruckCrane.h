#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "vehicles/TruckEngineSwitch.h"

#include <memory>
#include <vector>

namespace eng {
class AudioClip;
class AudioSource;
class Camera;
class GameObject;
class Image;
class Light;
class Material;
} // namespace eng

namespace game {

class CameraOrbitCar;
class CarControllerCrane;
class CarControllerTruck;
class CraneController;
class InfoPanelCrane;
class KeyController;
class Trailer;

// Engines, lights and crane-mode switch of the truck-crane level: starts and stops the engines
// of the truck and the crane vehicle (at most one runs at a time), enables their wheeled
// controllers, switches the exterior and cabin cameras, the headlights, the turn indicators,
// the crane mode of the crane vehicle (by key only while the hook is stowed) and the second
// trailer behind the truck. The exterior camera's object carries the audio source that plays
// the start, stop and indicator sounds. Public operations are also bound to on-screen buttons.
class ONOFFTruckCrane : public TruckEngineSwitch {
  public:
    eng::Ref<KeyController> keyControllerScript; // cameraCraneA_B, headlinghts, turning, onOffCrane
    std::shared_ptr<eng::AudioClip> startEngine;
    std::shared_ptr<eng::AudioClip> stopEngine;

  private:
    bool startEngineIE_Bool = true; // the start sound is due

  public:
    eng::Ref<eng::Camera> cameraCranTruck; // exterior (orbit) camera; its object's audio source
    eng::Ref<eng::Camera> camCabine; // cabin camera
    eng::Ref<CameraOrbitCar> cameraOrbitCarScript;
    std::shared_ptr<eng::Material> materialTruck; // emissive while the truck's headlights are on
    std::vector<eng::Ref<eng::Light>> headlights_Truck; // entries 0 and 1 are used
    std::vector<eng::Ref<eng::Light>> turnIndicatorTruck; // all entries used
    eng::Ref<CarControllerTruck> carControllerTruck;
    eng::Ref<eng::AudioSource> sound_Truck; // the truck's engine loop

  private:
    bool startEngineIE_Sound_Truck = false; // the truck's engine is running

  private:
    bool onBlockTruck_Bool = true; // the truck's engine is off

  public:
    eng::Ref<eng::GameObject> com1; // its box collider is enabled only while the truck runs
    eng::Ref<eng::GameObject> dop1; // shown while trailer 2 is hidden
    eng::Ref<eng::GameObject> dop2;
    eng::Ref<eng::GameObject> trailer2;

  private:
    bool OnTrailer2_Bool = true; // trailer 2 is hidden

  public:
    eng::Ref<Trailer> trailerTruck;
    eng::Ref<eng::Image> trailer2Image;
    eng::Ref<eng::Image> iconFrame;

  private:
    bool OnImageOnTraile2 = true; // the trailer-2 picture is hidden

  public:
    std::shared_ptr<eng::Material> materialCrane;
    std::vector<eng::Ref<eng::Light>> headlights_Crane; // entries 0 and 1 are used
    std::vector<eng::Ref<eng::Light>> turnIndicatorCrane; // all entries used
    eng::Ref<CarControllerCrane> carControllerCrane;
    eng::Ref<eng::AudioSource> sound_Crane; // the crane vehicle's engine loop

  private:
    bool startEngineIE_Sound_Crane = false; // the crane vehicle's engine is running
    bool startCrane_Bool = true; // the crane vehicle's engine is off
    bool onBlockCrane_Bool = true; // the crane vehicle's engine is off
    bool keyOnCrane_Bool = true; // the next crane-mode key press switches on

  public:
    eng::Ref<CraneController> craneControllerScript;

  private:
    bool onCameraCabine_Bool = true; // the exterior camera is the active one

  public:
    bool checkOoOffCraneTruck = true; // the hook is kinematic (stowed); written by the crane
    eng::Ref<eng::Image> headlightsImage;
    eng::Ref<eng::Image> turnIndicatorImage;

  private:
    bool keyHeadlights_Bool = true; // the next headlight key press switches on
    bool keyTurnIndicator_Bool = true; // the next indicator key press starts blinking

  public:
    std::shared_ptr<eng::AudioClip> turnIndicatorSound;

  private:
    bool turnIndicatorIE_Bool = true; // the next blink phase lights the indicators
    bool turnIndicatorIE_Start_Bool = false; // indicators may start: an engine runs

  public:
    eng::Ref<CraneController> craneController; // a second reference to the crane's controller
    eng::Ref<InfoPanelCrane> InfoPanelCraneScript;

    // Start the truck's engine when both are off, or stop it when it runs. A stop also ends a
    // start still waiting for its engine loop.
    void StartTruck();
    // Start the crane vehicle's engine when both are off, or stop it when it runs (as above).
    void StartCrane();
    // Crane mode on / off, without the key's conditions.
    void vincaktif();
    void vinckapali();
    // Crane mode on when the hook is released.
    void CheckONHook();
    void HeadlightsON();
    void HeadlightsOFF();
    // One blink phase of the turn indicators.
    void TurnIndicatorIEOn();
    // Show or hide the second trailer behind the truck.
    void OnTrailer2();
    // Show or hide the trailer-2 picture and its frame.
    void OnImageOnTraile();

    // Start sound, 0.5 s, then the running engine's loop; once per start. Named
    // "StartEngineIE".
    eng::Routine StartEngineIE();
    // Blink phases every 0.35 s until stopped by name ("TurnIndicatorIE").
    eng::Routine TurnIndicatorIE();

    void onFrame() override;

    // Seconds between the start sound and the engine loop.
    static constexpr float kEngineStartDelay = 0.5f;
    // Seconds per indicator blink phase.
    static constexpr float kBlinkPhase = 0.35f;

  private:
    friend struct ONOFFTruckCraneTestAccess;

    // The audio source on the exterior camera's object, or null.
    eng::AudioSource* cameraAudio() const;
    void playOnCamera(const std::shared_ptr<eng::AudioClip>& clip) const;
    // Shows or hides the crane panel and its icons (each call toggles them).
    void panelEngineToggle();
};

} // namespace game
