#include "platform/ui/PointerRouter.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng::test {
namespace {

// A hold-button pair as the game writes them: press sets a flag, release clears it, and the
// frame handler records every frame in which the flag was set.
class HoldProbe : public Component {
  public:
    bool flag = false;
    std::vector<std::int64_t> activeFrames;
    void onFrame() override {
        if (flag) {
            activeFrames.push_back(time().frameCount());
        }
    }
};

class PointerRouterTest : public ::testing::Test, public SceneFixture {
  protected:
    // A widget with an image, centred at `centre` (canvas pixels).
    GameObject& widget(const char* name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
        GameObject& object = this->object(name, parent);
        object.node().setPosition(Vec3(centre, 0.f));
        object.addComponent<RectNode>().size = size;
        object.addComponent<Image>();
        return object;
    }

    // One frame with the pointer at `point`, the button held or not.
    void step(Vec2 point, bool held) {
        router.update(engine, point, held);
        frame();
    }

    PointerRouter router;
};

TEST_F(PointerRouterTest, HoldButtonPressesOnDownAndReleasesOnUpOrWhenThePointerLeaves) {
    auto& probe = addObjectWith<HoldProbe>("Crane");
    GameObject& object = widget("RaiseButton", {200.f, 100.f}, {100.f, 50.f});
    auto& button = object.addComponent<Button>();
    int clicks = 0;
    int releases = 0;
    button.onPress.bind([&] { probe.flag = true; });
    button.onRelease.bind([&] {
        probe.flag = false;
        ++releases;
    });
    button.onClick.bind([&] { ++clicks; });
    frame();

    const Vec2 on{210.f, 110.f};
    const Vec2 off{400.f, 400.f};
    const std::int64_t start = engine.time().frameCount();
    step(off, false); // +1
    step(on, true); // +2: down
    step(on, true); // +3
    step(on, true); // +4
    step(on, false); // +5: up
    EXPECT_EQ(probe.activeFrames, (std::vector<std::int64_t>{start + 2, start + 3, start + 4}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(releases, 1);

    probe.activeFrames.clear();
    step(on, true); // +6: down
    step(on, true); // +7
    step(off, true); // +8: leaves while held
    step(off, true); // +9
    step(off, false); // +10: up away from the button
    EXPECT_EQ(probe.activeFrames, (std::vector<std::int64_t>{start + 6, start + 7}));
    EXPECT_EQ(releases, 2) << "leaving releases once; the later pointer up adds nothing";
    EXPECT_EQ(clicks, 1) << "no click when the pointer comes up elsewhere";

    step(off, true); // a press that starts beside the button does nothing to it
    step(on, true);
    step(on, false);
    EXPECT_FALSE(button.isHeld());
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouterTest, TopmostTargetWinsAndEventsGoToTheNearestHandlingAncestor) {
    GameObject& back = widget("Back", {300.f, 300.f}, {200.f, 200.f});
    auto& backButton = back.addComponent<Button>();
    GameObject& front = widget("Front", {350.f, 300.f}, {100.f, 100.f});
    auto& frontButton = front.addComponent<Button>();
    // A label inside the front button: hit first, but it handles nothing itself.
    GameObject& label = object("Label", &front);
    label.node().setPosition({350.f, 300.f, 0.f});
    label.addComponent<RectNode>().size = {80.f, 20.f};
    label.addComponent<Text>().text = "Up";
    // A decoration drawn over everything that ignores the pointer.
    GameObject& glass = widget("Glass", {300.f, 300.f}, {400.f, 400.f});
    glass.getComponent<Image>()->raycastTarget = false;
    int backClicks = 0;
    int frontClicks = 0;
    backButton.onClick.bind([&] { ++backClicks; });
    frontButton.onClick.bind([&] { ++frontClicks; });
    frame();

    struct Case {
        Vec2 point;
        int back;
        int front;
        const char* reason;
    };
    const std::vector<Case> cases{
        {{350.f, 300.f}, 0, 1, "label over the front button: the button gets the click"},
        {{390.f, 340.f}, 0, 2, "front button outside its label"},
        {{220.f, 220.f}, 1, 2, "only the back button there"},
        {{600.f, 600.f}, 1, 2, "only the non-target decoration there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        step(c.point, true);
        step(c.point, false);
        EXPECT_EQ(backClicks, c.back);
        EXPECT_EQ(frontClicks, c.front);
    }
    front.setActive(false);
    step({390.f, 340.f}, true);
    step({390.f, 340.f}, false);
    EXPECT_EQ(backClicks, 2) << "a hidden widget is not hit";
}

TEST_F(PointerRouterTest, DragsReachEventTriggersAndMoveSliders) {
    GameObject& wheel = widget("Wheel", {200.f, 200.f}, {100.f, 100.f});
    auto& trigger = wheel.addComponent<EventTrigger>();
    std::vector<std::string> events;
    const auto record = [&](const char* name) {
        return [&events, name](const PointerEvent& event) {
            events.push_back(std::string(name) + " " + std::to_string(int(event.position.x)));
        };
    };
    trigger.addListener(PointerPhase::Down, record("down"));
    trigger.addListener(PointerPhase::BeginDrag, record("begin"));
    trigger.addListener(PointerPhase::Drag, record("drag"));
    trigger.addListener(PointerPhase::EndDrag, record("end"));
    trigger.addListener(PointerPhase::Up, record("up"));
    trigger.addListener(PointerPhase::Click, record("click"));

    GameObject& sliderObject = widget("Volume", {640.f, 100.f}, {200.f, 20.f});
    auto& slider = sliderObject.addComponent<Slider>(0.5f);
    slider.minValue = 0.f;
    slider.maxValue = 10.f;
    frame();

    step({200.f, 200.f}, true);
    step({202.f, 200.f}, true); // within the threshold: no drag yet
    step({230.f, 200.f}, true);
    step({230.f, 200.f}, true); // no motion, no drag event
    step({400.f, 200.f}, true); // outside the wheel: drags continue
    step({400.f, 200.f}, false);
    EXPECT_EQ(events, (std::vector<std::string>{"down 200", "begin 230", "drag 230", "drag 400",
                                                "up 400", "end 400"}));

    step({590.f, 100.f}, true); // a quarter along
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    step({800.f, 100.f}, true); // past the end
    EXPECT_FLOAT_EQ(slider.value(), 10.f);
    step({800.f, 100.f}, false);
}

} // namespace
} // namespace eng::test
