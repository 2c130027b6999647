#include "DemoScene.h"
#include "app/GameSetup.h"
#include "app/GameWindow.h"
#include "app/KeyRemap.h"
#include "app/Screenshot.h"
#include "app/ViewMath.h"
#include "app/WindowedSession.h"
#include "platform/core/Engine.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Light.h"
#include "platform/ui/Material.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/Renderer.h"

#include <GL/glew.h>
#include <SDL.h>
#include <imgui.h>

#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace app {
namespace {

struct Rgb {
    int r, g, b;
};

int brightness(Rgb c) {
    return c.r + c.g + c.b;
}

// Opens the window once per test; a test without a display skips with the reason.
class WindowSmokeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        window = GameWindow::open("cranesim test", 1280, 720, error);
        if (!window) {
            GTEST_SKIP() << "no display for a window (" << error
                         << "); run under xvfb-run -a to include this test";
        }
    }

    Rgb pixel(const std::vector<std::uint8_t>& rgba, int x, int y) const {
        const std::size_t at = (static_cast<std::size_t>(y) * window->width() + x) * 4;
        return {rgba[at], rgba[at + 1], rgba[at + 2]};
    }

    // Where most pixels of a colour sit: the mean x and y (image rows from the top) of the
    // pixels for which `is` holds, and how many there are.
    template <class Predicate>
    void centroid(const std::vector<std::uint8_t>& rgba, Predicate is, double& x, double& y,
                  long& count) const {
        x = y = 0.0;
        count = 0;
        for (int row = 0; row < window->height(); ++row) {
            for (int column = 0; column < window->width(); ++column) {
                if (is(pixel(rgba, column, row))) {
                    x += column;
                    y += row;
                    ++count;
                }
            }
        }
        if (count > 0) {
            x /= count;
            y /= count;
        }
    }

    std::unique_ptr<GameWindow> window;
};

TEST_F(WindowSmokeTest, DemoSceneRendersTheLeftHandedWorldAndWidgetsIntoAScreenshot) {
    eng::Engine engine;
    test::buildDemoScene(engine);
    WindowedSession session(engine, *window, KeyRemap{}, false);
    eng::ScriptedInputSource script;
    session.useScriptedInput(script);
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(session.frame(1.f / 60.f));
        if (i < 9) {
            session.present();
        }
    }
    const int width = window->width();
    const int height = window->height();
    const std::vector<std::uint8_t> rgba = readFramebuffer(width, height);

    double x = 0.0;
    double y = 0.0;
    long count = 0;
    centroid(
        rgba, [](Rgb c) { return c.r > 120 && c.g < 60 && c.b < 60; }, x, y, count);
    EXPECT_GT(count, 2000) << "the red box is drawn";
    EXPECT_GT(x, 0.55 * width) << "+X is on the right of the view";
    centroid(
        rgba, [](Rgb c) { return c.b > 120 && c.r < 60 && c.g < 90; }, x, y, count);
    EXPECT_GT(count, 2000) << "the blue box is drawn";
    EXPECT_LT(x, 0.45 * width) << "-X is on the left";
    centroid(
        rgba, [](Rgb c) { return c.g > 120 && c.r < 80 && c.b < 80; }, x, y, count);
    EXPECT_GT(count, 1000) << "the green sphere is drawn";
    EXPECT_LT(y, 0.4 * height) << "+Y is up";
    centroid(
        rgba, [](Rgb c) { return c.r > 200 && c.g > 160 && c.b < 90; }, x, y, count);
    EXPECT_GT(count, 3000) << "the yellow button is drawn";
    EXPECT_LT(x, 0.2 * width) << "at the bottom left of the canvas";
    EXPECT_GT(y, 0.8 * height);

    const auto file = std::filesystem::temp_directory_path() / "cranesim-smoke.png";
    ASSERT_TRUE(writeScreenshot(file, width, height));
    int w = 0;
    int h = 0;
    int channels = 0;
    unsigned char* png = stbi_load(file.string().c_str(), &w, &h, &channels, 3);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    std::set<int> colours;
    for (int i = 0; i < w * h; i += 97) {
        colours.insert((png[3 * i] << 16) | (png[3 * i + 1] << 8) | png[3 * i + 2]);
    }
    stbi_image_free(png);
    EXPECT_GT(colours.size(), 20u) << "the picture is not of one colour";
    std::filesystem::remove(file);
}

// A picture published in the engine shows in an image naming it, the right way up and tinted
// by the image's colour, cut at its fill amount; a new picture under the name replaces it, and
// a removed one gives the image back its plain drawing.
TEST_F(WindowSmokeTest, PublishedPictureShowsInItsImageTintedFilledAndReplaced) {
    eng::Engine engine;
    eng::GameObject& eye = engine.createObject("Camera");
    eye.addComponent<eng::Camera>();
    eng::GameObject& object = engine.createObject("Card");
    object.node().setPosition({640.f, 360.f, 0.f}); // canvas centre, y up
    object.addComponent<eng::RectNode>().size = {400.f, 200.f};
    auto& image = object.addComponent<eng::Image>();
    image.sprite = "card";
    // 2 x 2 pixels: red and green on the top row, blue and white below.
    const auto quadrants = [](std::uint8_t topLeftRed) {
        eng::Picture picture;
        picture.width = picture.height = 2;
        picture.rgba = {topLeftRed, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
        return picture;
    };
    engine.pictures().publish("card", quadrants(255));
    WindowedSession session(engine, *window, KeyRemap{}, false);
    eng::ScriptedInputSource script;
    session.useScriptedInput(script);
    const auto seen = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            EXPECT_TRUE(session.frame(1.f / 60.f));
            if (i + 1 < frames) {
                session.present();
            }
        }
        std::vector<std::uint8_t> rgba = readFramebuffer(window->width(), window->height());
        session.present();
        return rgba;
    };
    // Sample points well inside each quarter of the 400 x 200 rectangle (window rows from the top).
    const int left = 540;
    const int right = 740;
    const int top = 310;
    const int bottom = 410;

    std::vector<std::uint8_t> rgba = seen(3);
    EXPECT_EQ(session.pictureTextures().uploadCount(), 1) << "uploaded once, not every frame";
    Rgb c = pixel(rgba, left, top);
    EXPECT_TRUE(c.r > 200 && c.g < 60 && c.b < 60) << "red top left: " << c.r << " " << c.g;
    c = pixel(rgba, right, top);
    EXPECT_TRUE(c.g > 200 && c.r < 60 && c.b < 60) << "green top right";
    c = pixel(rgba, left, bottom);
    EXPECT_TRUE(c.b > 200 && c.r < 60 && c.g < 60) << "blue bottom left";
    c = pixel(rgba, right, bottom);
    EXPECT_TRUE(c.r > 200 && c.g > 200 && c.b > 200) << "white bottom right";
    const Rgb outside = pixel(rgba, 300, 360);

    // Tinted by the colour, and only the left 80 % shown (up to x = 760), not squeezed.
    image.color = {1.f, 0.5f, 1.f, 1.f};
    image.fillAmount = 0.8f;
    rgba = seen(1);
    c = pixel(rgba, 800, bottom);
    EXPECT_EQ(brightness(c), brightness(outside)) << "the cut-off part is not drawn";
    c = pixel(rgba, right, bottom);
    EXPECT_TRUE(c.r > 200 && c.g > 100 && c.g < 160 && c.b > 200) << "white tinted: " << c.g;

    // A new picture under the name is uploaded again; a removal frees it.
    image.color = {1.f, 1.f, 1.f, 1.f};
    image.fillAmount = 1.f;
    engine.pictures().publish("card", quadrants(0));
    rgba = seen(1);
    c = pixel(rgba, left, top);
    EXPECT_LT(c.r, 60) << "the top left is black in the new picture";
    EXPECT_EQ(session.pictureTextures().uploadCount(), 2);
    engine.pictures().remove("card");
    rgba = seen(1);
    EXPECT_EQ(session.pictureTextures().textureCount(), 0)
        << "the removed picture's texture is freed";
    c = pixel(rgba, right, bottom);
    EXPECT_TRUE(c.r > 200 && c.g > 200 && c.b > 200) << "a plain white box again";
    c = pixel(rgba, left, top);
    EXPECT_GT(c.r, 200);
}

// A lit stage for reading what the renderer draws: a camera 8 m up looking down at 45 degrees
// over a 40 m grey ground, the sun straight overhead, and the crane's hook block 3 m above the
// ground point the camera looks at.
struct NoonStage {
    static constexpr float kHookHeight = 3.f;
    eng::Vec3 hookGround{0.f, 0.f, 8.f}; // the ground point under the hook

    explicit NoonStage(eng::Engine& engine) {
        eng::GameObject& eye = engine.createObject("Camera");
        eye.node().setPosition({0.f, 8.f, 0.f});
        eye.node().setEulerAngles({45.f, 0.f, 0.f});
        eye.addComponent<eng::Camera>();
        eng::GameObject& sun = engine.createObject("Sun");
        sun.node().setEulerAngles({90.f, 0.f, 0.f});
        sun.addComponent<eng::Light>().type = eng::LightType::Directional;
        part(engine, "Ground", {0.f, 0.f, 10.f}, eng::Renderer::Shape::Plane, {40.f, 1.f, 40.f},
             {0.6f, 0.6f, 0.6f, 1.f});
        part(engine, "Hook", hookGround + eng::Vec3(0.f, kHookHeight, 0.f),
             eng::Renderer::Shape::HookBlock, {0.8f, 1.2f, 0.8f}, {0.9f, 0.7f, 0.1f, 1.f});
    }

    static void part(eng::Engine& engine, const char* name, eng::Vec3 at,
                     eng::Renderer::Shape shape, eng::Vec3 size, eng::Vec4 color) {
        eng::GameObject& object = engine.createObject(name);
        object.node().setPosition(at);
        auto& renderer = object.addComponent<eng::Renderer>();
        renderer.shape = shape;
        renderer.size = size;
        renderer.material = std::make_shared<eng::Material>();
        renderer.material->color = color;
    }
};

// Where a world point lands in the image (rows from the top) for the engine's current camera.
eng::Vec2 project(eng::Engine& engine, eng::Vec3 point, int width, int height) {
    const eng::Camera* camera = eng::Camera::current(engine);
    const eng::Mat4 viewProjection =
        projectionMatrix(camera->fieldOfView, static_cast<float>(width) / height, camera->nearClip,
                         camera->farClip) *
        viewMatrix(camera->node().position(), camera->node().rotation());
    const eng::Vec4 clip = viewProjection * eng::Vec4(point, 1.f);
    const eng::Vec2 ndc = eng::Vec2(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * width, (0.5f - ndc.y * 0.5f) * height};
}

TEST_F(WindowSmokeTest, TheWidgetFontDrawsTurkishLetters) {
    ImFont* font = window->widgetFont();
    if (font == nullptr) {
        GTEST_SKIP() << "no widget font file on this machine";
    }
    ImGui::GetIO().Fonts->Build();
    for (const ImWchar letter : {u'ç', u'ğ', u'ı', u'İ', u'ö', u'ş', u'ü', u'Ş', u'Ğ'}) {
        EXPECT_NE(font->FindGlyphNoFallback(letter), nullptr) << "U+" << std::hex << letter;
    }
}

// The hook's shadow at noon lies on the ground straight under it: darker than open ground
// beside it at the default quality, and not there at the lowest level, which draws no shadows
// and lights per vertex as brightly as the other levels light per pixel. The shadow map's size
// follows the quality level; a software rasteriser gets no multisampling at the highest. The
// map is drawn again only when something in it moves.
TEST_F(WindowSmokeTest, HookCastsANoonShadowWhoseMapFollowsTheQualityLevel) {
    eng::Engine engine;
    const NoonStage stage(engine);
    WindowedSession session(engine, *window, KeyRemap{}, false);
    eng::ScriptedInputSource script;
    session.useScriptedInput(script);
    const int width = window->width();
    const int height = window->height();
    const eng::Vec2 under = project(engine, stage.hookGround, width, height);
    const eng::Vec2 open =
        project(engine, stage.hookGround + eng::Vec3(4.f, 0.f, 0.f), width, height);
    ASSERT_GT(under.y, 0.f);
    ASSERT_LT(under.y, static_cast<float>(height));

    struct Seen {
        int shadowMap;
        int samples;
        int under;
        int open;
    };
    const auto drawAt = [&](int level) {
        engine.quality().setLevel(level);
        EXPECT_TRUE(session.frame(1.f / 60.f)); // draws the shadow map the next frame uses
        session.present();
        EXPECT_TRUE(session.frame(1.f / 60.f));
        const std::vector<std::uint8_t> rgba = readFramebuffer(width, height);
        session.present();
        return Seen{session.sceneRenderer().shadowMapSize(), session.sceneRenderer().samples(),
                    brightness(pixel(rgba, static_cast<int>(under.x), static_cast<int>(under.y))),
                    brightness(pixel(rgba, static_cast<int>(open.x), static_cast<int>(open.y)))};
    };
    const Seen lowest = drawAt(0);
    const Seen normal = drawAt(3);
    const Seen highest = drawAt(5);

    EXPECT_EQ(lowest.shadowMap, 0);
    EXPECT_GT(normal.shadowMap, 0);
    EXPECT_GT(highest.shadowMap, normal.shadowMap);
    EXPECT_LT(normal.under, normal.open * 3 / 4) << "the ground under the hook is in shadow";
    EXPECT_LT(highest.under, highest.open * 3 / 4);
    EXPECT_GT(lowest.under, lowest.open * 9 / 10) << "no shadows at the lowest level";
    EXPECT_NEAR(lowest.open, normal.open, normal.open / 10) << "open ground lit alike";
    if (session.sceneRenderer().softwareRasteriser()) {
        EXPECT_EQ(highest.samples, 0);
    }

    // While nothing moves the map is kept, not drawn again; when the hook moves its shadow
    // follows it.
    const int passes = session.sceneRenderer().shadowPasses();
    const Seen still = drawAt(5);
    EXPECT_EQ(session.sceneRenderer().shadowPasses(), passes);
    EXPECT_LT(still.under, still.open * 3 / 4) << "the kept map still shadows the ground";
    eng::GameObject* hook = engine.find("Hook");
    ASSERT_NE(hook, nullptr);
    hook->node().setPosition(stage.hookGround + eng::Vec3(4.f, NoonStage::kHookHeight, 0.f));
    const Seen moved = drawAt(5);
    EXPECT_GT(session.sceneRenderer().shadowPasses(), passes);
    EXPECT_LT(moved.open, moved.under * 3 / 4) << "the shadow moved with the hook";
}

// Every scene of the game draws without a GL error at the lowest, default and highest quality.
// The game hears that it went to the background when the window loses its focus or is
// minimised, that it came back when both are over, and a last pause before the window closes.
TEST_F(WindowSmokeTest, FocusMinimiseAndQuittingReachTheGameAsPauses) {
    struct PauseListener : eng::Component {
        void onApplicationPause(bool paused) override { seen.push_back(paused); }
        std::vector<bool> seen;
    };
    eng::Engine engine;
    auto& listener = engine.createObject("Listener").addComponent<PauseListener>();
    WindowedSession session(engine, *window, KeyRemap{}, false);
    eng::ScriptedInputSource script;
    session.useScriptedInput(script);
    ASSERT_TRUE(session.frame(1.f / 60.f));
    listener.seen.clear(); // whatever the virtual display sent while the window opened
    auto send = [&](Uint8 kind) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(window->handle());
        event.window.event = kind;
        SDL_PushEvent(&event);
    };
    send(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_TRUE(session.frame(1.f / 60.f));
    EXPECT_EQ(listener.seen, std::vector<bool>{true});
    send(SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(session.frame(1.f / 60.f));
    send(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(session.frame(1.f / 60.f));
    EXPECT_EQ(listener.seen, std::vector<bool>{true}) << "still minimised";
    send(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(session.frame(1.f / 60.f));
    EXPECT_EQ(listener.seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(engine.application().isPaused());
    engine.application().quit();
    EXPECT_FALSE(session.frame(1.f / 60.f));
    EXPECT_EQ(listener.seen, (std::vector<bool>{true, false, true})) << "a pause before quitting";
}

TEST_F(WindowSmokeTest, EverySceneRendersWithoutGlErrors) {
    ProgramOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / "cranesim-every-scene";
    std::filesystem::remove_all(options.dataDir);
    std::unique_ptr<eng::Engine> engine = createGame(options);
    WindowedSession session(*engine, *window, KeyRemap{}, false);
    eng::ScriptedInputSource script;
    session.useScriptedInput(script);
    while (glGetError() != GL_NO_ERROR) {
    }
    for (int scene = 0; scene < engine->scenes().count(); ++scene) {
        for (int level : {0, 3, 5}) {
            engine->quality().setLevel(level);
            engine->scenes().load(scene);
            for (int frame = 0; frame < 3; ++frame) {
                ASSERT_TRUE(session.frame(1.f / 60.f));
                session.present();
            }
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR))
                << engine->scenes().nameAt(scene) << " at quality " << level;
        }
    }
}

// A delivery zone's painted marking lights up while a load set down inside it counts: the
// same pixel of the marking, seen from a camera over the zone, is brighter afterwards.
TEST_F(WindowSmokeTest, ZoneMarkingLightsUpWhenALoadInsideCounts) {
    ProgramOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / "cranesim-zone-glow";
    std::filesystem::remove_all(options.dataDir);
    std::unique_ptr<eng::Engine> engine = createGame(options);
    WindowedSession session(*engine, *window, KeyRemap{}, false);
    eng::ScriptedInputSource script;
    session.useScriptedInput(script);
    engine->scenes().load("TruckCrane");
    ASSERT_TRUE(session.frame(1.f / 60.f));
    eng::GameObject* zone = engine->find("DeliveryZone");
    eng::GameObject* crate = engine->find("Crate3"); // tagged "kargo2": every zone counts it
    ASSERT_NE(zone, nullptr);
    ASSERT_NE(crate, nullptr);
    const eng::Vec3 centre = zone->node().position();
    eng::GameObject& eye = engine->createObject("ZoneCamera");
    eye.node().setPosition(centre + eng::Vec3(0.f, 14.f, -8.f));
    eye.node().setEulerAngles({60.f, 0.f, 0.f});
    eye.addComponent<eng::Camera>().depth = 100;

    const int width = window->width();
    const int height = window->height();
    // A point on the marking's near edge strip, clear of the crate that will land mid-zone.
    const eng::Vec2 at =
        project(*engine, centre + eng::Vec3(0.f, 0.05f, -0.5f * 8.f + 0.1f), width, height);
    const auto markingBrightness = [&] {
        const std::vector<std::uint8_t> rgba = readFramebuffer(width, height);
        return brightness(pixel(rgba, static_cast<int>(at.x), static_cast<int>(at.y)));
    };
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(session.frame(1.f / 60.f));
        session.present();
    }
    ASSERT_TRUE(session.frame(1.f / 60.f));
    const int before = markingBrightness();
    session.present();

    crate->node().setPosition(centre + eng::Vec3(0.f, 2.f, 0.5f));
    for (int frame = 0; frame < 120; ++frame) {
        ASSERT_TRUE(session.frame(1.f / 60.f));
        session.present();
    }
    ASSERT_TRUE(session.frame(1.f / 60.f));
    const int after = markingBrightness();
    EXPECT_GT(after, before + 40) << "the counted delivery lights the marking";
}

// The truck's headlights light the ground in front of it at a quality level that draws lights.
TEST_F(WindowSmokeTest, HeadlightsBrightenTheGroundInFrontOfTheTruck) {
    ProgramOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / "cranesim-headlights";
    std::filesystem::remove_all(options.dataDir);
    std::unique_ptr<eng::Engine> engine = createGame(options);
    engine->quality().setLevel(3);
    WindowedSession session(*engine, *window, KeyRemap{}, false);
    eng::ScriptedInputSource script;
    session.useScriptedInput(script);
    engine->scenes().load("TruckCrane");
    ASSERT_TRUE(session.frame(1.f / 60.f));
    eng::GameObject* truck = engine->find("Truck");
    ASSERT_NE(truck, nullptr);
    eng::Vec3 ahead = truck->node().transformPoint(eng::Vec3(0.f, 0.f, 9.f));
    ahead.y = 0.05f;
    eng::GameObject& eye = engine->createObject("HeadlightCamera");
    eye.node().setPosition(truck->node().transformPoint(eng::Vec3(0.f, 3.f, 4.5f)));
    eye.node().lookAt(ahead, eng::Vec3(0.f, 1.f, 0.f));
    eye.addComponent<eng::Camera>().depth = 100;

    const eng::Vec2 at = project(*engine, ahead, window->width(), window->height());
    const auto groundBrightness = [&] {
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_TRUE(session.frame(1.f / 60.f));
            session.present();
        }
        EXPECT_TRUE(session.frame(1.f / 60.f));
        const std::vector<std::uint8_t> rgba = readFramebuffer(window->width(), window->height());
        session.present();
        return brightness(pixel(rgba, static_cast<int>(at.x), static_cast<int>(at.y)));
    };
    const int off = groundBrightness();
    for (const char* name : {"HeadlightL", "HeadlightR"}) {
        engine->find(name)->getComponent<eng::Light>()->setEnabled(true);
    }
    const int on = groundBrightness();
    EXPECT_GT(on, off + 25) << "the lit ground shows against the daylight";
}

} // namespace
} // namespace app
