#include "app/GameSetup.h"
#include "app/GameWindow.h"
#include "app/KeyRemap.h"
#include "app/ProgramOptions.h"
#include "app/WindowedSession.h"
#include "crane/CraneController.h"
#include "keys/KeyController.h"
#include "platform/core/Engine.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasProjection.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/Text.h"
#include "scenes/hud/HookInsetPlacement.h"
#include "scenes/levelselect/LevelSelectScene.h"
#include "scenes/menu/MenuScene.h"
#include "vehicles/CarControllerCrane.h"

#include <GL/glew.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace app {
namespace {

// A player's first minutes in the real window at 1280 x 720, driven through SDL events as the
// mouse and keyboard make them.
class WindowPlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        window = GameWindow::open("cranesim play test", 1280, 720, error);
        if (!window) {
            GTEST_SKIP() << "no display for a window (" << error
                         << "); run under xvfb-run -a to include this test";
        }
        ProgramOptions options;
        options.dataDir = std::filesystem::temp_directory_path() / "cranesim-window-play";
        std::filesystem::remove_all(options.dataDir);
        engine = createGame(options);
        session = std::make_unique<WindowedSession>(*engine, *window, KeyRemap{}, false);
        session->setKeyFile(options.dataDir / kKeyRemapFileName);
        keyFile = options.dataDir / kKeyRemapFileName;
        engine->scenes().load(0);
        run(5);
    }
    void TearDown() override {
        session.reset();
        engine.reset();
    }

    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            ASSERT_TRUE(session->frame(1.f / 60.f));
            session->present();
        }
    }

    // The centre of a shown widget in window pixels (origin top left).
    SDL_Point centreOf(const char* name) {
        eng::GameObject* object = engine->find(name);
        EXPECT_NE(object, nullptr) << name << " is not on the screen";
        if (object == nullptr) {
            return {-1, -1};
        }
        const auto* rect = object->getComponent<eng::RectNode>();
        std::array<eng::Vec3, 4> corners;
        rect->getWorldCorners(corners);
        const eng::Vec2 centre = 0.5f * (eng::Vec2(corners[0]) + eng::Vec2(corners[2]));
        return {static_cast<int>(centre.x), static_cast<int>(720.f - centre.y)};
    }

    void mouse(SDL_Point at, Uint32 type) {
        SDL_Event event{};
        if (type == SDL_MOUSEMOTION) {
            event.type = SDL_MOUSEMOTION;
            event.motion.x = at.x;
            event.motion.y = at.y;
        } else {
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = at.x;
            event.button.y = at.y;
        }
        SDL_PushEvent(&event);
    }

    // A click whose press and release both arrive within one frame.
    void click(const char* name) {
        const SDL_Point at = centreOf(name);
        mouse(at, SDL_MOUSEMOTION);
        mouse(at, SDL_MOUSEBUTTONDOWN);
        mouse(at, SDL_MOUSEBUTTONUP);
        run(3);
    }

    // Moves the display's pointer there (the pause menu reads it from the display, the game
    // from the motion event).
    void pointAt(SDL_Point at) {
        SDL_WarpMouseInWindow(window->handle(), at.x, at.y);
        mouse(at, SDL_MOUSEMOTION);
        run(2);
    }

    // A click on a pause-menu button where the menu last drew it (in the keys table's `row`);
    // a menu that closes lets go of the pointer in the frame after.
    void clickMenu(const char* label, const char* row = "") {
        const auto drawn = session->pause().drawnButton(label, row);
        ASSERT_TRUE(drawn.has_value()) << label << " is not in view";
        const SDL_Point at{static_cast<int>(0.5f * (drawn->left + drawn->right)),
                           static_cast<int>(0.5f * (drawn->top + drawn->bottom))};
        pointAt(at);
        mouse(at, SDL_MOUSEBUTTONDOWN);
        mouse(at, SDL_MOUSEBUTTONUP);
        run(4);
    }

    // Turns the wheel towards the player (the page scrolls down) until the button is in view.
    void scrollToMenuButton(const char* label, const char* row) {
        pointAt({640, 400});
        for (int notch = 0; notch < 40 && !session->pause().drawnButton(label, row); ++notch) {
            SDL_Event event{};
            event.type = SDL_MOUSEWHEEL;
            event.wheel.y = -1;
            SDL_PushEvent(&event);
            run(2);
        }
    }

    void key(SDL_Scancode code) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.keysym.scancode = code;
            SDL_PushEvent(&event);
            run(2);
        }
    }

    std::string activeScene() const {
        return engine->scenes().nameAt(engine->scenes().activeIndex());
    }

    std::unique_ptr<GameWindow> window;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<WindowedSession> session;
    std::filesystem::path keyFile;
};

// Whether a shown widget with a picture or a button covers the canvas point.
const eng::GameObject* coveredBy(eng::Engine& engine, eng::Vec2 point) {
    for (const auto& object : engine.objects()) {
        const auto* rect = object->getComponent<eng::RectNode>();
        const auto* image = object->getComponent<eng::Image>();
        if (object->activeInHierarchy() && rect != nullptr && image != nullptr &&
            image->isActiveAndEnabled() && image->color.a > 0.05f &&
            rect->containsScreenPoint(point)) {
            return object.get();
        }
    }
    return nullptr;
}

TEST_F(WindowPlayTest, MenuToACraneLevelEngineCraneModeAMotionPauseSettingsRebindAndBack) {
    // The menu's Settings button opens the one settings page; its Back returns to the menu.
    click(scenes::menu_buttons::kSettings);
    ASSERT_TRUE(session->pause().isOpen());
    EXPECT_EQ(session->pause().page(), PauseOverlay::Page::Settings);
    clickMenu("Back");
    EXPECT_FALSE(session->pause().isOpen());
    EXPECT_EQ(activeScene(), "Giris");

    click(scenes::menu_buttons::kCraneLevels);

    ASSERT_EQ(activeScene(), "Level Selects");
    click(scenes::level_select::buttonName("Crane 1").c_str());
    ASSERT_EQ(activeScene(), "TruckCrane");
    run(5);

    // The engine starts from its button, and its shortcut E stops and starts it again.
    auto* drive = engine->findObjectOfType<game::CarControllerCrane>();
    ASSERT_NE(drive, nullptr);
    click("StartCraneButton");
    EXPECT_TRUE(drive->enabled()) << "a click shorter than a frame starts the engine";
    key(SDL_SCANCODE_E);
    EXPECT_FALSE(drive->enabled());
    key(SDL_SCANCODE_E);
    EXPECT_TRUE(drive->enabled());
    run(40);

    // Crane mode from its button; the pad shows on the right, over the horizon.
    click("CraneModeOnButton");
    auto* crane = engine->findObjectOfType<game::CraneController>();
    ASSERT_NE(crane, nullptr);
    EXPECT_TRUE(crane->onOffCrane_Bool);
    const SDL_Point boomUp = centreOf("BoomUpButton");
    EXPECT_GT(boomUp.x, 900);
    EXPECT_LT(boomUp.y, 360);

    // Holding the boom's Up button raises the boom while it is held.
    const float before = crane->arrow0->localEulerAngles().x;
    mouse(boomUp, SDL_MOUSEMOTION);
    mouse(boomUp, SDL_MOUSEBUTTONDOWN);
    run(60);
    mouse(boomUp, SDL_MOUSEBUTTONUP);
    run(2);
    const float raised = crane->arrow0->localEulerAngles().x;
    EXPECT_GT(raised, before + 5.f) << "about 8 degrees a second";
    run(20);
    EXPECT_NEAR(crane->arrow0->localEulerAngles().x, raised, 0.01f) << "stops when let go";

    // Nothing on the screen covers the hook, the crates or the zones in the default view.
    const eng::Camera* camera = eng::Camera::current(*engine);
    ASSERT_NE(camera, nullptr);
    const std::array watched{"Hook", "DeliveryZone", "CargoZone", "Crate1", "Crate2", "Crate3"};
    for (const char* name : watched) {
        SCOPED_TRACE(name);
        const auto seen =
            eng::projectToCanvas(*camera, engine->find(name)->node().position(), {1280.f, 720.f});
        ASSERT_TRUE(seen.has_value()) << name;
        const eng::GameObject* cover = coveredBy(*engine, *seen);
        EXPECT_EQ(cover, nullptr) << name << " is covered by " << cover->name();
    }

    // The hook inset shows in its corner with crane mode, clear of the hook, the crates and the
    // zones; none of the places it may move to lies under a shown widget (the crane's pad, the
    // readouts, the buttons). F2 hides it and shows it again.
    const eng::Camera* inset = eng::Camera::inset(*engine);
    ASSERT_NE(inset, nullptr);
    while (glGetError() != GL_NO_ERROR) {
    }
    run(2);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "drawing the inset";
    EXPECT_GT(session->sceneRenderer().insetShapes(), 0);
    const auto pixels = [](eng::Vec4 share, eng::Vec2& low, eng::Vec2& high) {
        low = eng::Vec2(share.x, share.y) * eng::Vec2(1280.f, 720.f);
        high = low + eng::Vec2(share.z, share.w) * eng::Vec2(1280.f, 720.f);
    };
    eng::Vec2 low;
    eng::Vec2 high;
    pixels(inset->viewportRect, low, high);
    for (const char* name : watched) {
        const auto seen =
            eng::projectToCanvas(*camera, engine->find(name)->node().position(), {1280.f, 720.f});
        EXPECT_FALSE(seen->x > low.x && seen->x < high.x && seen->y > low.y && seen->y < high.y)
            << name << " is under the inset";
    }
    const auto* placement = inset->object().getComponent<scenes::HookInsetPlacement>();
    ASSERT_NE(placement, nullptr);
    for (const eng::Vec4& place : placement->places) {
        pixels(place, low, high);
        for (const auto& object : engine->objects()) {
            const auto* rect = object->getComponent<eng::RectNode>();
            const auto* image = object->getComponent<eng::Image>();
            if (!object->activeInHierarchy() || rect == nullptr || image == nullptr ||
                !image->isActiveAndEnabled() || image->color.a <= 0.05f ||
                rect == placement->button.get()) {
                continue;
            }
            std::array<eng::Vec3, 4> corners;
            rect->getWorldCorners(corners);
            const bool apart = corners[2].x <= low.x || corners[0].x >= high.x ||
                               corners[2].y <= low.y || corners[0].y >= high.y;
            EXPECT_TRUE(apart) << object->name() << " overlaps the inset's place at " << low.x
                               << ", " << low.y;
        }
    }
    key(SDL_SCANCODE_F2);
    EXPECT_EQ(eng::Camera::inset(*engine), nullptr);
    EXPECT_EQ(session->sceneRenderer().insetShapes(), 0);
    key(SDL_SCANCODE_F2);
    EXPECT_EQ(eng::Camera::inset(*engine), inset);
    const int level = engine->quality().level();
    engine->quality().setLevel(0);
    run(1);
    EXPECT_EQ(session->sceneRenderer().insetShapes(), 0) << "the lowest quality draws no inset";
    engine->quality().setLevel(level);

    // Esc pauses; the pages open by clicks; a key is rebound by clicking it and pressing the
    // new one; the record and the key file get it.
    key(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(session->pause().isOpen());
    EXPECT_EQ(engine->time().timeScale(), 0.f);
    clickMenu("Controls");
    EXPECT_EQ(session->pause().page(), PauseOverlay::Page::Controls);
    clickMenu("Back");
    EXPECT_EQ(session->pause().page(), PauseOverlay::Page::Menu);
    clickMenu("Settings");
    ASSERT_EQ(session->pause().page(), PauseOverlay::Page::Settings);
    scrollToMenuButton("R", "Boom up / down");
    clickMenu("R", "Boom up / down");
    ASSERT_TRUE(session->pause().waitingForKey());
    key(SDL_SCANCODE_U);
    EXPECT_EQ(engine->findObjectOfType<game::KeyController>()->arrowUp, eng::KeyCode::U);
    EXPECT_EQ(KeyRemap::load(keyFile).assignments().size(), 1u);
    run(2);
    EXPECT_EQ(engine->find("BoomUpButtonLabel")->getComponent<eng::Text>()->text, "Up  [U]");

    // Esc goes back to the first page; Resume goes back to the game at full speed.
    key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(session->pause().page(), PauseOverlay::Page::Menu);
    clickMenu("Resume");
    EXPECT_FALSE(session->pause().isOpen());
    EXPECT_EQ(engine->time().timeScale(), 1.f);

    // The on-screen pause button opens the same menu.
    click("PauseButton");
    EXPECT_TRUE(session->pause().isOpen());
}

} // namespace
} // namespace app
