/*
 * Fills the given engine with a fixed scene by creating objects and attaching components to them.
 * The box helper makes the solid parts and widget makes the screen rectangles, to which
 * buildDemoScene adds images and controls. The objects belong to the engine and nothing is kept
 * here. The engine is not cleared first, so a second call adds a second set.
 */
#include "DemoScene.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Light.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Material.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <memory>

namespace app::test {

namespace {

std::shared_ptr<eng::Material> material(eng::Vec4 color) {
    auto made = std::make_shared<eng::Material>();
    made->color = color;
    return made;
}

void box(eng::Engine& engine, const char* name, eng::Vec3 position, eng::Vec3 size,
         std::shared_ptr<eng::Material> surface,
         eng::Renderer::Shape shape = eng::Renderer::Shape::Box) {
    eng::GameObject& object = engine.createObject(name);
    object.node().setPosition(position);
    auto& renderer = object.addComponent<eng::Renderer>();
    renderer.shape = shape;
    renderer.size = size;
    // The pointer was taken by value, so moving it leaves the caller's copy intact; that lets many
    // boxes be given the same material.
    renderer.material = std::move(surface);
}

eng::GameObject& widget(eng::Engine& engine, const char* name, eng::Vec2 centre, eng::Vec2 size) {
    eng::GameObject& object = engine.createObject(name);
    object.node().setPosition(eng::Vec3(centre, 0.f));
    object.addComponent<eng::RectNode>().size = size;
    return object;
}

} // namespace

void buildDemoScene(eng::Engine& engine, int extraBoxes) {
    eng::GameObject& eye = engine.createObject("Camera");
    eye.addComponent<eng::Camera>().backgroundColor = {0.35f, 0.5f, 0.7f, 1.f};
    eng::GameObject& sun = engine.createObject("Sun");
    sun.node().setEulerAngles({50.f, 30.f, 0.f});
    sun.addComponent<eng::Light>().type = eng::LightType::Directional;

    box(engine, "Red", {3.f, 0.f, 10.f}, eng::Vec3(2.f), material({0.9f, 0.1f, 0.1f, 1.f}));
    box(engine, "Blue", {-3.f, 0.f, 10.f}, eng::Vec3(2.f), material({0.1f, 0.2f, 0.95f, 1.f}));
    box(engine, "Green", {0.f, 3.f, 10.f}, eng::Vec3(1.5f), material({0.1f, 0.85f, 0.2f, 1.f}),
        eng::Renderer::Shape::Sphere);
    box(engine, "Floor", {0.f, -2.f, 15.f}, {40.f, 1.f, 40.f}, material({0.5f, 0.5f, 0.5f, 1.f}),
        eng::Renderer::Shape::Plane);
    // One material shared by all the crates, so changing its colour through any of them recolours
    // them all.
    const auto grey = material({0.7f, 0.7f, 0.72f, 1.f});
    const eng::Renderer::Shape shapes[] = {
        eng::Renderer::Shape::Box, eng::Renderer::Shape::Cylinder, eng::Renderer::Shape::Capsule};
    // A count of zero or less adds no crates.
    for (int i = 0; i < extraBoxes; ++i) {
        const float x = static_cast<float>(i % 10) * 2.5f - 11.f;
        // The integer division picks the row before the cast, ten crates to a row. Crate 13 has x
        // = 3 * 2.5 - 11 = -3.5 and z = 20 + 1 * 3 = 23, and 13 % 3 = 1 makes it a cylinder.
        const float z = 20.f + static_cast<float>(i / 10) * 3.f;
        box(engine, "Crate", {x, -1.f, z}, {1.f, 2.f, 1.f}, grey, shapes[i % 3]);
    }

    eng::GameObject& rope = engine.createObject("Rope");
    auto& line = rope.addComponent<eng::LineRenderer>();
    // The count comes first so that points 0 and 1 exist when they are set.
    line.setPositionCount(2);
    line.setPosition(0, {0.f, 5.f, 12.f});
    line.setPosition(1, {0.f, 0.f, 12.f});
    line.material = material({0.05f, 0.05f, 0.05f, 1.f});

    eng::GameObject& button = widget(engine, "HornButton", {120.f, 80.f}, {160.f, 60.f});
    button.addComponent<eng::Image>().color = {0.95f, 0.8f, 0.2f, 1.f};
    button.addComponent<eng::Button>();
    eng::GameObject& label = engine.createObject("Label", &button.node());
    // The label is a child of the button, yet it is given the button's full centre again, not an
    // offset from it. Its size is repeated too, so a change to the button's place or size must be
    // made in both.
    label.node().setPosition({120.f, 80.f, 0.f});
    label.addComponent<eng::RectNode>().size = {160.f, 60.f};
    auto& text = label.addComponent<eng::Text>();
    text.text = "HORN";
    text.fontSize = 24;
    text.color = {0.1f, 0.1f, 0.1f, 1.f};

    eng::GameObject& icon = widget(engine, "HookIcon", {1200.f, 640.f}, {100.f, 100.f});
    auto& picture = icon.addComponent<eng::Image>();
    picture.sprite = "hook";
    picture.color = {0.2f, 0.6f, 0.3f, 1.f};
    widget(engine, "Sound", {1180.f, 80.f}, {160.f, 40.f}).addComponent<eng::Toggle>(true);
    widget(engine, "Speed", {640.f, 40.f}, {300.f, 20.f}).addComponent<eng::Slider>(0.3f);
}

} // namespace app::test
