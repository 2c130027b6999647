#include "app/PauseOverlay.h"

#include "app/ControlWords.h"
#include "app/KeyBindingTable.h"
#include "app/KeyLayoutInput.h"
#include "platform/core/Engine.h"
#include "platform/input/KeyNames.h"
#include "scenes/hud/KeyButton.h"
#include "scenes/menu/GameLevels.h"

#include <imgui.h>

#include <algorithm>
#include <string>

namespace app {

namespace {

const ImVec4 kConflict{1.f, 0.45f, 0.35f, 1.f};
const ImVec4 kDim{0.75f, 0.78f, 0.85f, 1.f};

// Controls that no key record holds: the driving axes, the mouse and the menu itself.
struct FixedControl {
    const char* words;
    const char* keys;
};
constexpr FixedControl kCommonControls[] = {
    {"Steer, drive, reverse", "Arrow keys or W A S D"},
    {"Turn the camera", "Hold the right mouse button and move the mouse"},
    {"Zoom the camera", "Mouse wheel"},
    {"Pause menu", "Esc"},
    {"Full screen on / off", "F11"},
};
constexpr FixedControl kForkliftControls[] = {
    {"Steer", "Left / Right arrow, or drag the steering wheel"},
    {"Drive", "Up arrow, or hold GAS"},
    {"Brake, then reverse", "Down arrow, or hold BRAKE"},
    {"Fork up / down", "Page Up / Page Down, or drag the fork lever"},
    {"Restart", "R"},
};

void row(const char* words, const std::string& keys, const ImVec4* colour = nullptr) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(words);
    ImGui::TableNextColumn();
    if (colour != nullptr) {
        ImGui::TextColored(*colour, "%s", keys.c_str());
    } else {
        ImGui::TextUnformatted(keys.c_str());
    }
}

const KeyBinding* bindingOf(eng::KeyCode game::KeyController::*field) {
    for (const KeyBinding& binding : keyBindings()) {
        if (binding.field == field) {
            return &binding;
        }
    }
    return nullptr;
}

// Whether the second key of a chord: those share keys by design ("=" and "-").
bool chordKey(eng::KeyCode game::KeyController::*field) {
    for (const ControlWords& control : craneLevelControls()) {
        for (const ControlKey& key : {control.first, control.second}) {
            if (key.key == field && key.held != nullptr) {
                return true;
            }
        }
    }
    return false;
}

// The words of another control that uses the same key as `field`, or null.
const char* clashWith(const game::KeyController& keys, eng::KeyCode game::KeyController::*field) {
    const eng::KeyCode key = keys.*field;
    if (key == eng::KeyCode::None) {
        return nullptr;
    }
    for (const ControlWords& control : craneLevelControls()) {
        for (const ControlKey& other : {control.first, control.second}) {
            for (auto otherField : {other.held, other.key}) {
                if (otherField == nullptr || otherField == field || keys.*otherField != key) {
                    continue;
                }
                if (chordKey(field) && chordKey(otherField)) {
                    continue;
                }
                return control.words.data();
            }
        }
    }
    return nullptr;
}

} // namespace

void PauseOverlay::open(eng::Engine& engine) {
    if (open_) {
        return;
    }
    open_ = true;
    page_ = Page::Menu;
    savedTimeScale_ = engine.time().timeScale();
    engine.time().setTimeScale(0.f);
    settings_ = PlayerSettings::load(engine.settings());
}

void PauseOverlay::resume(eng::Engine& engine) {
    if (!open_) {
        return;
    }
    open_ = false;
    rebinding_ = nullptr;
    engine.time().setTimeScale(savedTimeScale_);
}

void PauseOverlay::escape(eng::Engine& engine) {
    if (!open_) {
        open(engine);
    } else if (rebinding_ != nullptr) {
        rebinding_ = nullptr;
    } else if (page_ != Page::Menu) {
        page_ = Page::Menu;
    } else {
        resume(engine);
    }
}

void PauseOverlay::restart(eng::Engine& engine) {
    resume(engine);
    engine.time().setTimeScale(1.f);
    engine.scenes().reloadActive();
}

void PauseOverlay::toMainMenu(eng::Engine& engine) {
    resume(engine);
    engine.time().setTimeScale(1.f);
    engine.scenes().load(0);
}

void PauseOverlay::chooseBinding(eng::KeyCode game::KeyController::*field, const char* words) {
    rebinding_ = field;
    rebindingWords_ = words;
    rebindFailed_ = false;
}

void PauseOverlay::keyPressed(eng::KeyCode key) {
    if (rebinding_ == nullptr) {
        return;
    }
    if (key != eng::KeyCode::Escape) {
        if (const KeyBinding* binding = bindingOf(rebinding_)) {
            rebindFailed_ = !layout_.rebind(*binding, key);
        }
    }
    rebinding_ = nullptr;
}

bool PauseOverlay::button(const char* label, float width) {
    const bool pressed = ImGui::Button(label, ImVec2(width, 0.f));
    if (pressed && onButton) {
        onButton();
    }
    return pressed;
}

void PauseOverlay::draw(eng::Engine& engine, const game::KeyController* keys, float windowWidth,
                        float windowHeight, ImFont* font) {
    if (!open_) {
        return;
    }
    const float scale = std::min(windowWidth / 1280.f, windowHeight / 720.f);
    ImGui::GetBackgroundDrawList()->AddRectFilled(
        ImVec2(0.f, 0.f), ImVec2(windowWidth, windowHeight), IM_COL32(0, 0, 0, 150));
    ImGui::SetNextWindowPos(ImVec2(0.5f * windowWidth, 0.5f * windowHeight), ImGuiCond_Always,
                            ImVec2(0.5f, 0.5f));
    const bool wide = page_ == Page::Controls || page_ == Page::Settings;
    ImGui::SetNextWindowSize(ImVec2((wide ? 820.f : 420.f) * scale, (wide ? 640.f : 0.f) * scale),
                             ImGuiCond_Always);
    if (font != nullptr) {
        ImGui::PushFont(font);
    }
    ImGui::Begin("Paused", nullptr,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoTitleBar);
    // The menu's words at 20 pixels of the 720-line reference screen.
    const float fontPixels = font != nullptr ? font->FontSize : 13.f;
    ImGui::SetWindowFontScale(20.f * scale / fontPixels);
    const float width = ImGui::GetContentRegionAvail().x;
    switch (page_) {
    case Page::Menu:
        drawMenu(engine, width);
        break;
    case Page::Controls:
        drawControls(engine, keys);
        break;
    case Page::Settings:
        drawSettings(engine, keys);
        break;
    case Page::ConfirmQuit:
        drawConfirmQuit(engine, width);
        break;
    }
    ImGui::End();
    if (font != nullptr) {
        ImGui::PopFont();
    }
}

void PauseOverlay::drawMenu(eng::Engine& engine, float width) {
    ImGui::TextUnformatted("Paused");
    ImGui::Separator();
    if (button("Resume", width)) {
        resume(engine);
    }
    if (button("Restart", width)) {
        restart(engine);
    }
    if (button("Controls", width)) {
        page_ = Page::Controls;
    }
    if (button("Settings", width)) {
        page_ = Page::Settings;
    }
    if (button("Main menu", width)) {
        toMainMenu(engine);
    }
    if (button("Quit", width)) {
        page_ = Page::ConfirmQuit;
    }
}

void PauseOverlay::drawConfirmQuit(eng::Engine& engine, float width) {
    ImGui::TextUnformatted("Quit the game?");
    ImGui::Separator();
    if (button("Yes, quit", width)) {
        engine.application().quit();
    }
    if (button("No, go back", width)) {
        page_ = Page::Menu;
    }
}

void PauseOverlay::drawControls(eng::Engine& engine, const game::KeyController* keys) {
    if (button("Back", 160.f)) {
        page_ = Page::Menu;
    }
    ImGui::SameLine();
    ImGui::TextColored(kDim, "\"1 + =\": hold 1 and = together");
    ImGui::BeginChild("controls");
    if (ImGui::BeginTable("controls", 2, ImGuiTableFlags_RowBg)) {
        for (const FixedControl& control : kCommonControls) {
            row(control.words, control.keys);
        }
        if (keys != nullptr) {
            for (const ControlWords& control : craneLevelControls()) {
                row(control.words.data(), controlKeysText(*keys, control));
            }
        } else if (engine.scenes().activeName() == scenes::scene_names::kForklift) {
            for (const FixedControl& control : kForkliftControls) {
                row(control.words, control.keys);
            }
        }
        // The on-screen buttons and the keys that work them.
        for (const auto& object : engine.objects()) {
            const auto* keyed = object->getComponent<scenes::KeyButton>();
            if (keyed != nullptr && !keyed->action.empty()) {
                const std::string key = keyed->keyText();
                if (!key.empty()) {
                    row(("Button: " + keyed->action).c_str(), key, &kDim);
                }
            }
        }
        ImGui::EndTable();
    }
    ImGui::EndChild();
}

void PauseOverlay::drawSettings(eng::Engine& engine, const game::KeyController* keys) {
    if (button("Back", 160.f)) {
        page_ = Page::Menu;
    }
    ImGui::BeginChild("settings");
    eng::StoredSettings& stored = engine.settings();
    bool changed = false;
    bool sound = PlayerSettings::soundOn(stored);
    if (ImGui::Checkbox("Sound", &sound)) {
        PlayerSettings::setSoundOn(stored, sound);
        changed = true;
    }
    ImGui::SameLine(0.f, 40.f);
    bool music = PlayerSettings::musicOn(stored);
    if (ImGui::Checkbox("Music", &music)) {
        PlayerSettings::setMusicOn(stored, music);
        changed = true;
    }
    changed |= ImGui::SliderFloat("Master volume", &settings_.masterVolume, 0.f, 1.f, "%.2f");
    changed |= ImGui::SliderFloat("Effects volume", &settings_.effectsVolume, 0.f, 1.f, "%.2f");
    changed |= ImGui::SliderFloat("Music volume", &settings_.musicVolume, 0.f, 1.f, "%.2f");
    changed |=
        ImGui::SliderFloat("Mouse sensitivity", &settings_.mouseSensitivity, 0.2f, 3.f, "%.1f");
    changed |= ImGui::Checkbox("Invert mouse Y", &settings_.invertY);
    ImGui::SameLine(0.f, 40.f);
    changed |= ImGui::Checkbox("Full screen (F11)", &settings_.fullscreen);

    eng::QualitySettings& quality = engine.quality();
    if (button("<", 40.f)) {
        quality.decreaseLevel();
    }
    ImGui::SameLine();
    ImGui::Text("Graphics quality: %s", quality.levelName().c_str());
    ImGui::SameLine();
    if (button(">", 40.f)) {
        quality.increaseLevel();
    }
    if (!qualityNote.empty()) {
        ImGui::TextDisabled("%s", qualityNote.c_str());
    }
    if (changed) {
        settings_.save(stored);
        if (onSettingsChanged) {
            onSettingsChanged(settings_);
        }
    }
    if (keys != nullptr) {
        drawKeys(*keys);
    }
    ImGui::EndChild();
}

void PauseOverlay::drawKeys(const game::KeyController& keys) {
    ImGui::Separator();
    if (rebinding_ != nullptr) {
        ImGui::TextColored(kConflict, "Press the new key for \"%s\" (Esc keeps the old one)",
                           rebindingWords_);
    } else if (rebindFailed_) {
        ImGui::TextColored(kConflict, "The key file cannot be written: the keys last this run");
    } else {
        ImGui::TextColored(kDim, "Keys: click a key, then press the new one");
    }
    if (!ImGui::BeginTable("keys", 3, ImGuiTableFlags_RowBg)) {
        return;
    }
    int id = 0;
    for (const ControlWords& control : craneLevelControls()) {
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(control.words.data());
        ImGui::TableNextColumn();
        const char* clash = nullptr;
        for (const ControlKey& key : {control.first, control.second}) {
            for (auto field : {key.held, key.key}) {
                if (field == nullptr) {
                    continue;
                }
                ImGui::PushID(id++);
                const std::string name = eng::displayKeyName(keys.*field);
                if (button(name.c_str(), 0.f)) {
                    chooseBinding(field, control.words.data());
                }
                ImGui::PopID();
                ImGui::SameLine();
                if (clash == nullptr) {
                    clash = clashWith(keys, field);
                }
            }
        }
        ImGui::NewLine();
        ImGui::TableNextColumn();
        if (clash != nullptr) {
            ImGui::TextColored(kConflict, "also: %s", clash);
        }
    }
    ImGui::EndTable();
}

} // namespace app
