#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Types.h"

namespace eng {
class AudioSource;
class Node;
} // namespace eng

namespace game {

// The backhoe's rear: two stabiliser legs and the excavator arm of two slides (arrow0,
// arrow5) and four rotary joints (Arrow1 to Arrow4, clamped rotary steps about their chosen
// axes; an inverted range is not swapped). Hold buttons drive the legs (both together) and
// every arm part but arrow5; each motion also has a key group (modifier with forward or back
// key), which sets the engine sound's working pitch while it runs and its resting pitch when
// its key is released (button steps leave the pitch alone). Holding the left-leg raise keys
// restarts the engine sound every frame. Seven ram pairs are turned to face each other after
// every frame. The engine sound is the audio source on the component's own object; the front
// components use it too. Positions local, angles degrees, speeds per second.
class RearArron : public eng::Component {
  public:
    enum class RotAxis_Arrow1 { XAxis = 0, YAxis = 1, ZAxis = 2 };
    enum class RotAxis_Arrow2 { XAxis = 0, YAxis = 1, ZAxis = 2 };
    enum class RotAxis_Arrow3 { XAxis = 0, YAxis = 1, ZAxis = 2 };
    enum class RotAxis_Arrow4 { XAxis = 0, YAxis = 1, ZAxis = 2 };

    eng::Ref<eng::Node> targetA_L; // left stabiliser leg
    eng::Ref<eng::Node> targetB_R; // right stabiliser leg
    float speed = 0.f; // leg speed
    eng::KeyCode KeyFOR_L = eng::KeyCode::None; // left leg raise
    eng::KeyCode KeyAB_L = eng::KeyCode::None;
    eng::KeyCode KeyBAK_L = eng::KeyCode::None; // left leg lower
    eng::Vec3 forwardPos_L{0.f}; // raised
    eng::Vec3 rearPos_L{0.f}; // lowered
    eng::KeyCode KeyFOR_R = eng::KeyCode::None;
    eng::KeyCode KeyAB_R = eng::KeyCode::None;
    eng::KeyCode KeyBAK_R = eng::KeyCode::None;
    eng::Vec3 forwardPos_R{0.f};
    eng::Vec3 rearPos_R{0.f};
    eng::Ref<eng::Node> arrow0; // first slide of the arm
    eng::KeyCode KeyFOR_Arrow = eng::KeyCode::None;
    eng::KeyCode KeyAB_Arrow = eng::KeyCode::None;
    eng::KeyCode KeyBAK_Arrow = eng::KeyCode::None;
    eng::Vec3 forwardPos_Arrow{0.f};
    eng::Vec3 rearPos_Arrow{0.f};
    float speedRear_Arron = 0.f;
    eng::Ref<eng::Node> Arrow1; // rotary joint 1
    eng::KeyCode KeyFOR_Arrow1 = eng::KeyCode::None;
    eng::KeyCode KeyAB_Arrow1 = eng::KeyCode::None;
    eng::KeyCode KeyBAK_Arrow1 = eng::KeyCode::None;
    float speedRear_Arrow1 = 0.f; // degrees per second
    float minValue_Arrow1 = 0.f;
    float maxValue_Arrow1 = 0.f;

  private:
    eng::Vec3 myRotation_Arrow1{0.f};

  public:
    RotAxis_Arrow1 myRotAxis_Arrow1 = RotAxis_Arrow1::XAxis;
    eng::Ref<eng::Node> Arrow2; // rotary joint 2
    eng::KeyCode KeyFOR_Arrow2 = eng::KeyCode::None;
    eng::KeyCode KeyAB_Arrow2 = eng::KeyCode::None;
    eng::KeyCode KeyBAK_Arrow2 = eng::KeyCode::None;
    float speedRear_Arrow2 = 0.f; // degrees per second
    float minValue_Arrow2 = 0.f;
    float maxValue_Arrow2 = 0.f;

  private:
    eng::Vec3 myRotation_Arrow2{0.f};

  public:
    RotAxis_Arrow2 myRotAxis_Arrow2 = RotAxis_Arrow2::XAxis;
    eng::Ref<eng::Node> Arrow3; // rotary joint 3
    eng::KeyCode KeyFOR_Arrow3 = eng::KeyCode::None;
    eng::KeyCode KeyAB_Arrow3 = eng::KeyCode::None;
    eng::KeyCode KeyBAK_Arrow3 = eng::KeyCode::None;
    float speedRear_Arrow3 = 0.f; // degrees per second
    float minValue_Arrow3 = 0.f;
    float maxValue_Arrow3 = 0.f;

  private:
    eng::Vec3 myRotation_Arrow3{0.f};

  public:
    RotAxis_Arrow3 myRotAxis_Arrow3 = RotAxis_Arrow3::XAxis;
    eng::Ref<eng::Node> Arrow4; // rotary joint 4
    eng::KeyCode KeyFOR_Arrow4 = eng::KeyCode::None;
    eng::KeyCode KeyAB_Arrow4 = eng::KeyCode::None;
    eng::KeyCode KeyBAK_Arrow4 = eng::KeyCode::None;
    float speedRear_Arrow4 = 0.f; // degrees per second
    float minValue_Arrow4 = 0.f;
    float maxValue_Arrow4 = 0.f;

  private:
    eng::Vec3 myRotation_Arrow4{0.f};

  public:
    RotAxis_Arrow4 myRotAxis_Arrow4 = RotAxis_Arrow4::XAxis;
    eng::Ref<eng::Node> arrow5; // second slide of the arm
    eng::KeyCode KeyFOR_Arrow5 = eng::KeyCode::None;
    eng::KeyCode KeyAB_Arrow5 = eng::KeyCode::None;
    eng::KeyCode KeyBAK_Arrow5 = eng::KeyCode::None;
    eng::Vec3 forwardPos_Arrow5{0.f};
    eng::Vec3 rearPos_Arrow5{0.f};
    float speedRear_Arron5 = 0.f;
    eng::Ref<eng::Node> Piston1F; // ram pairs
    eng::Ref<eng::Node> Piston2F;
    eng::Ref<eng::Node> Piston1G;
    eng::Ref<eng::Node> Piston2G;
    eng::Ref<eng::Node> Piston1B;
    eng::Ref<eng::Node> Piston2B;
    eng::Ref<eng::Node> Piston1D;
    eng::Ref<eng::Node> Piston2D;
    eng::Ref<eng::Node> Piston1C;
    eng::Ref<eng::Node> Piston2C;
    eng::Ref<eng::Node> Det1D;
    eng::Ref<eng::Node> Det2D;
    eng::Ref<eng::Node> Det1C;
    eng::Ref<eng::Node> Det2C;
    eng::Ref<eng::AudioSource> audioF; // engine sound, from the own object at first run

  private:
    bool solkaldir = false;
    bool solindir = false;
    bool sagkaldir = false;
    bool sagindir = false;
    bool kepceac = false;
    bool kepcekapat = false;
    bool kepcesol = false;
    bool kepcesag = false;
    bool bombirileri = false;
    bool bombirgeri = false;
    bool bomikiileri = false;
    bool bomikigeri = false;
    bool bombac = false;
    bool bombkapat = false;
    bool arkakovaac = false;
    bool arkakovakapat = false;

  public:
    // The engine sound of `rear`, or null when the reference or its sound is missing.
    static eng::AudioSource* soundOf(const eng::Ref<RearArron>& rear);

    // Hold buttons: press sets, release clears.
    void arkakaldirbuton() { solkaldir = sagkaldir = true; }
    void arkakaldirbutondur() { solkaldir = sagkaldir = false; }
    void arkaindirbuton() { solindir = sagindir = true; }
    void arkaindirdurbuton() { solindir = sagindir = false; }
    void kepcebirac() { kepceac = true; }
    void kepcebiracdur() { kepceac = false; }
    void kepcekapats() { kepcekapat = true; }
    void kepcekapatdur() { kepcekapat = false; }
    void arkakepcesabirsol() { kepcesol = true; }
    void arkakepcesabirsoldur() { kepcesol = false; }
    void arkakepcesabitsag() { kepcesag = true; }
    void arkakepcesabitsagdur() { kepcesag = false; }
    void bombirileriac() { bombirileri = true; }
    void bombirileriacdur() { bombirileri = false; }
    void bombirgeriac() { bombirgeri = true; }
    void bombirgeriacdur() { bombirgeri = false; }
    void bomikiileriac() { bomikiileri = true; }
    void bomikiileriacdur() { bomikiileri = false; }
    void bomikigeriac() { bomikigeri = true; }
    void bomikigeriacdur() { bomikigeri = false; }
    void bomkokac() { bombac = true; }
    void bombacdur() { bombac = false; }
    void bomkokkapat() { bombkapat = true; }
    void bombkokkapatdur() { bombkapat = false; }
    void arkabomacs() { arkakovaac = true; }
    void arkabomacdur() { arkakovaac = false; }
    void arkabomkapat() { arkakovakapat = true; }
    void arkabomkapatdur() { arkakovakapat = false; }

    void onFirstRun() override;
    void onFrame() override;
    void onAfterFrame() override;

  private:
    void RearliftupL();
    void RearliftdowenL();
    void RearliftupR();
    void RearliftdowenR();
    void Arrow0up();
    void Arrow0dowen();
    void Arrow5up();
    void Arrow5dowen();
    void Arrow1up();
    void Arrow1dowen();
    void Arrow2up();
    void Arrow2dowen();
    void Arrow3up();
    void Arrow3dowen();
    void Arrow4up();
    void Arrow4dowen();
};

} // namespace game
