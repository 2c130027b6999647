#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Types.h"

#include <vector>

namespace eng {
class GameObject;
class LineRenderer;
class Node;
class RigidBody;
} // namespace eng

namespace game {

class CarControllerCrane;
class HookCrane;
class InfoPanelCrane;
class KeyController;
class ONOFFTruckCrane;

// The truck crane: slews the cabin, luffs the boom, telescopes its four sections, pays out and
// hauls in the hook rope, releases and stows the hook and moves the four outriggers.
//
// Commands come from held on-screen buttons (a start method sets a flag, its stop twin clears
// it; the frame pass runs the flag's routine once per frame while it is set, ungated) and from
// the keys of `keyControllerScript`, which the frame pass polls, gated by the crane mode
// (`onOffCrane_Bool`) and the hook state (`startArrow_Bool`). Every motion is its speed times
// the frame time. Angles in degrees, speeds per second, positions local to the node's parent.
// Every reference is a required scene setting except `pisA` and `pisB`. Main thread only.
//
// The implementation is split by concern: CraneController.cpp (frame pass, late pass, hold
// buttons), CraneControllerSlewLuff.cpp, CraneControllerBoomRope.cpp, CraneControllerHook.cpp,
// CraneControllerOutriggers.cpp.
class CraneController : public eng::Component {
  public:
    // References.
    eng::Ref<KeyController> keyControllerScript;
    eng::Ref<ONOFFTruckCrane> oNOFFTruckCraneScripr; // receives the hook's kinematic flag
    eng::Ref<InfoPanelCrane> InfoPanelCraneScript;
    eng::Ref<CarControllerCrane> carControllerCraneScript; // its audioSourceCar pitch rises

    // Slewing and luffing.
    eng::Ref<eng::Node> rotationCrane; // the slewing cabin
    float speedRotationCrane = 0.f; // degrees per second
    eng::Ref<eng::Node> arrow0; // the boom pivot; only its local X angle changes
    float minValueArrow0 = 0.f; // degrees, compared in [0, 360)
    float maxValueArrow0 = 0.f; // degrees, compared in [0, 360)
    float speedArrow0 = 0.f; // degrees per second

  private:
    eng::Vec3 myRotationArrow0{0.f}; // local Euler angles of arrow0 as last set

  public:
    eng::Ref<eng::Node> pisA; // luffing ram cylinder; optional (with pisB)
    eng::Ref<eng::Node> pisB; // luffing ram rod; optional (with pisA)

    // Boom sections: entries 0 to 3 of arrowFor travel between their extended (forArrow_i)
    // and retracted (backArrow_i) local positions.
    std::vector<eng::Ref<eng::Node>> arrowFor;
    eng::Vec3 forArrow_0{0.f};
    eng::Vec3 backArrow_0{0.f};
    eng::Vec3 forArrow_1{0.f};
    eng::Vec3 backArrow_1{0.f};
    eng::Vec3 forArrow_2{0.f};
    eng::Vec3 backArrow_2{0.f};
    eng::Vec3 forArrow_3{0.f};
    eng::Vec3 backArrow_3{0.f};
    float speedArrowFor = 0.f; // local units per second

  private:
    bool arrowFor_Bool = true; // true: towards the extended positions

  public:
    // Hook and rope.
    bool onHook_Bool = true; // the hook is stowed, as far as the hook key knows
    eng::Ref<eng::RigidBody>
        arrowToHook; // boom head body; the released hook's joint connects to it
    eng::Ref<eng::GameObject> dopCable; // hidden while the hook is released by key
    eng::Ref<eng::GameObject> hook; // has a RigidBody and a HookCrane
    eng::Ref<eng::Node> onHookPoint; // stowed pose of the hook
    float limitHook = 0.f; // rope length: linear limit of the hook's joint

  private:
    bool stopHook = true; // limitHook is not below 0; gates the haul-in key

  public:
    float speedHoock = 0.f; // rope units per second
    eng::Ref<HookCrane> hookCraneScript;

  private:
    bool startArrow_Bool = false; // key-driven crane motions are allowed (hook released by key)

  public:
    // Outrigger racks (flag true: towards up) and support beams (flag true: towards out).
    eng::Ref<eng::Node> rackFL;
    eng::Vec3 uPRackFL{0.f};
    eng::Vec3 downRackFL{0.f};

  private:
    bool rackFL_Bool = true;

  public:
    eng::Ref<eng::Node> rackFR;
    eng::Vec3 uPRackFR{0.f};
    eng::Vec3 downRackFR{0.f};

  private:
    bool rackFR_Bool = true;

  public:
    eng::Ref<eng::Node> rackBL;
    eng::Vec3 uPRackBL{0.f};
    eng::Vec3 downRackBL{0.f};

  private:
    bool rackBL_Bool = true;

  public:
    eng::Ref<eng::Node> rackBR;
    eng::Vec3 uPRackBR{0.f};
    eng::Vec3 downRackBR{0.f};

  private:
    bool rackBR_Bool = true;

  public:
    eng::Ref<eng::Node> supportFL;
    eng::Vec3 forSupportFL{0.f};
    eng::Vec3 backSupportFL{0.f};

  private:
    bool supportFL_Bool = true;

  public:
    eng::Ref<eng::Node> supportFR;
    eng::Vec3 forSupportFR{0.f};
    eng::Vec3 backSupportFR{0.f};

  private:
    bool supportFR_Bool = true;

  public:
    eng::Ref<eng::Node> supportBL;
    eng::Vec3 forSupportBL{0.f};
    eng::Vec3 backSupportBL{0.f};

  private:
    bool supportBL_Bool = true;

  public:
    eng::Ref<eng::Node> supportBR;
    eng::Vec3 forSupportBR{0.f};
    eng::Vec3 backSupportBR{0.f};

  private:
    bool supportBR_Bool = true;

  public:
    float speedRack = 0.f; // local units per second
    float speedSupport = 0.f; // local units per second

    // Mode: the crane keys are live (switched by ONOFFTruckCrane).
    bool onOffCrane_Bool = false;

    // Cable lines, redrawn every frame between their two end points (world positions).
    eng::Ref<eng::LineRenderer> cableArrow1;
    eng::Ref<eng::LineRenderer> cableHook1;
    eng::Ref<eng::LineRenderer> cableHook2;
    eng::Ref<eng::LineRenderer> cableHook3;
    eng::Ref<eng::LineRenderer> cableHook4;
    eng::Ref<eng::Node> pointCable_1A;
    eng::Ref<eng::Node> pointCable_2A;
    eng::Ref<eng::Node> pointHook1A;
    eng::Ref<eng::Node> pointHook2A;
    eng::Ref<eng::Node> pointHook1B;
    eng::Ref<eng::Node> pointHook2B;
    eng::Ref<eng::Node> pointHook1C;
    eng::Ref<eng::Node> pointHook2C;
    eng::Ref<eng::Node> pointHook1D;
    eng::Ref<eng::Node> pointHook2D;

  private:
    // Hold-button command flags.
    bool kolindir = false;
    bool kolkaldir = false;
    bool kabinsag = false;
    bool kabinsol = false;
    bool halatindir = false;
    bool halatkaldir = false;
    bool koluzat = false;
    bool kolkisalt = false;
    bool ayaklarac = false;
    bool ayaklarkapat = false;
    bool ayakgenislet = false;
    bool ayakdaralt = false;

  public:
    // Hold buttons: each start method sets its flag, each stop method clears it.
    void kolukaldir() { kolkaldir = true; }
    void kolkaldirdur() { kolkaldir = false; }
    void koluindir() { kolindir = true; }
    void kolindirdur() { kolindir = false; }
    void kabinsagac() { kabinsag = true; }
    void kabinsagacdur() { kabinsag = false; }
    void kabinsolac() { kabinsol = true; }
    void kabinsolacdur() { kabinsol = false; }
    void koluzatac() { koluzat = true; }
    void koluzaltdur() { koluzat = false; }
    void kolkisaltac() { kolkisalt = true; }
    void kolkisaltdur() { kolkisalt = false; }
    void halatindirac() { halatindir = true; }
    void halatindiracdur() { halatindir = false; }
    void halatkaldirac() { halatkaldir = true; }
    void halatkaldiracdur() { halatkaldir = false; }
    void ayaklariactir() { ayaklarac = true; }
    void ayaklaractirdur() { ayaklarac = false; }
    void ayaklarikapattir() { ayaklarkapat = true; }
    void ayaklarkapattirdur() { ayaklarkapat = false; }
    void ayakgenisac() { ayakgenislet = true; }
    void ayakgenisacdur() { ayakgenislet = false; }
    void ayakdaraltkapat() { ayakdaralt = true; }
    void ayakdaraltkapatdur() { ayakdaralt = false; }

    // Luffing: one step of the boom pivot's local X angle up or down, clamped to
    // [minValueArrow0, maxValueArrow0].
    void Arron0UP();
    void Arron0DOWN();
    // Pulls the crane vehicle's engine pitch towards 1.89 by 0.8 x frame time (clamped to 1).
    void SoundPitchCraneON();

    // One move-towards step of all four boom sections in the direction of arrowFor_Bool.
    void ArrowFor();
    // Cable lines: two points each, first then second end point.
    void ArrowCableLine();
    void HookCableLine1();
    void HookCableLine2(); // also sets its width multiplier to 0.017
    void HookCableLine3();
    void HookCableLine4();

    // Releases the hook when onHook_Bool is true, stows it otherwise; changes no flag.
    void OnOffHook();
    void hokac(); // release steps alone
    void hokkapat(); // stow steps alone
    // Copies the hook body's kinematic flag into oNOFFTruckCraneScripr's checkOoOffCraneTruck.
    void CheckIsKin();

    // Outriggers: one move-towards step of one part towards the target its flag names.
    void RackFL();
    void RackFR();
    void RackBL();
    void RackBR();
    void SupportFL();
    void SupportFR();
    void SupportBL();
    void SupportBR();

    void onFirstRun() override;
    void onFrame() override;
    void onAfterFrame() override;

  private:
    friend struct CraneControllerTestAccess;

    // Slew and luff routines (also the key actions).
    void kabinsagcalistir();
    void kabinsolcalistir();
    void kolsistemkaldir();
    void kolsistemindir();
    // Boom sections and rope.
    void kolsistemuzat();
    void kolsistemkisalt();
    void halatsistemindir();
    void halatsistemkaldir();
    // All-corner outrigger routines.
    void ayaksistemac();
    void ayaksistemkapat();
    void ayaksistemgenislet();
    void ayaksistemdaralt();

    // Frame pass pieces.
    void runHeldCommands();
    void drawCableLines();
    void pollSlewLuffKeys();
    void pollBoomRopeKeys();
    void pollHookKey();
    void pollOutriggerKeys();
    void pollOutriggerPair(eng::KeyCode modifier, eng::KeyCode first, eng::KeyCode second,
                           bool& flag, void (CraneController::*routine)());
    void slew(float sign);
    void applyArrow0();
    void setAllRacks(bool up);
    void releaseHook();
    void stowHook();
    void turnRamHalves();
};

} // namespace game
