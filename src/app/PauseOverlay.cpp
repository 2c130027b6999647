/*
 * Runs the pause menu: it stops game time while open, draws its pages with ImGui and acts on a
 * button in the same call that draws it. open() saves the time scale that resume() puts back, and
 * escape() steps back one level at a time. A click on a key in the settings page marks that
 * binding as waiting, and the next keyPressed() passes the key to KeyLayoutInput, which changes
 * the level's record and the stored layout. The texts are cached and rebuilt when a page or key
 * change marks them stale or the key record is another one.
 */
#include "app/PauseOverlay.h"

#include "ads/GoogleMobileAdsScript.h"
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
// Shown when the level has no key record and the active scene is the forklift one.
constexpr FixedControl kForkliftControls[] = {
    {"Steer", "Left / Right arrow, or drag the steering wheel"},
    {"Drive", "Up arrow, or hold GAS"},
    {"Brake, then reverse", "Down arrow, or hold BRAKE"},
    {"Fork up / down", "Page Up / Page Down, or drag the fork lever"},
    {"Restart", "R"},
};

// A null `colour` keeps the style's own text colour; the push and the pop must stay under the same
// condition, or ImGui's style stack goes out of balance.
void row(const char* words, const char* keys, const ImVec4* colour = nullptr) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(words);
    ImGui::TableNextColumn();
    if (colour != nullptr) {
        ImGui::PushStyleColor(ImGuiCol_Text, *colour);
    }
    ImGui::TextUnformatted(keys);
    if (colour != nullptr) {
        ImGui::PopStyleColor();
    }
}

// Hands out the table's own entry rather than a copy, because the layout matches bindings by
// address. Null when no entry holds the field.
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
            // In "1 + =" the held key is 1 and the second key is =. A control without a held key
            // is a plain key and does not count.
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
    // Unbound controls all hold None, which would otherwise show as a clash between them.
    if (key == eng::KeyCode::None) {
        return nullptr;
    }
    for (const ControlWords& control : craneLevelControls()) {
        for (const ControlKey& other : {control.first, control.second}) {
            for (auto otherField : {other.held, other.key}) {
                if (otherField == nullptr || otherField == field || keys.*otherField != key) {
                    continue;
                }
                // Two chords may share their second key, since the held key tells them apart. A
                // chord's second key that equals a plain control's key still counts as a clash.
                if (chordKey(field) && chordKey(otherField)) {
                    continue;
                }
                // The pointer is kept in the key rows and printed with %s, so the words must end
                // in a null character and outlive the rows.
                return control.words.data();
            }
        }
    }
    return nullptr;
}

// Room for every button of the longest page, so that recording them never allocates.
constexpr std::size_t kDrawnButtons = 160;

} // namespace

PauseOverlay::PauseOverlay(KeyLayoutInput& layout) : layout_(layout) {
    drawn_.reserve(kDrawnButtons);
}

void PauseOverlay::open(eng::Engine& engine) {
    // Opening twice would save the paused scale of 0 as the one to go back to, and resume() would
    // leave the game standing.
    if (open_) {
        return;
    }
    open_ = true;
    settingsOnly_ = false;
    showPage(Page::Menu);
    savedTimeScale_ = engine.time().timeScale();
    engine.time().setTimeScale(0.f);
    // Read after the call above, so the menu's own change is already counted and a different count
    // in resume() means that someone else set the scale.
    scaleSetsWhenPaused_ = engine.time().timeScaleSets();
    settings_ = PlayerSettings::load(engine.settings());
    sceneControls_.find(engine);
}

void PauseOverlay::openSettings(eng::Engine& engine) {
    open(engine);
    showPage(Page::Settings);
    // Set after open(), which clears it. With the flag set, leaving the page closes the menu
    // instead of showing its first page.
    settingsOnly_ = true;
}

void PauseOverlay::resume(eng::Engine& engine) {
    if (!open_) {
        return;
    }
    open_ = false;
    settingsOnly_ = false;
    rebinding_ = nullptr;
    // A scale set while paused (a prompt holding time) stands; otherwise the one from before.
    if (engine.time().timeScaleSets() == scaleSetsWhenPaused_) {
        engine.time().setTimeScale(savedTimeScale_);
    }
}

void PauseOverlay::removeAds() {
    if (game::GoogleMobileAdsScript* ads =
            game::GoogleMobileAdsScript::_googleMobileAdsScript.get()) {
        ads->RemoveAds();
    }
}

// One press undoes one thing: first a waiting key choice, then the page, then the pause itself.
void PauseOverlay::escape(eng::Engine& engine) {
    if (!open_) {
        open(engine);
    } else if (rebinding_ != nullptr) {
        rebinding_ = nullptr;
    } else if (page_ != Page::Menu) {
        leavePage(engine);
    } else {
        resume(engine);
    }
}

void PauseOverlay::leavePage(eng::Engine& engine) {
    if (settingsOnly_) {
        resume(engine);
    } else {
        showPage(Page::Menu);
    }
}

void PauseOverlay::showPage(Page page) {
    page_ = page;
    wordsStale_ = true;
}

void PauseOverlay::restart(eng::Engine& engine) {
    resume(engine);
    // resume() may bring back a slowed scale or leave one set by a prompt, so the normal speed
    // must be set after it for the reloaded scene to run.
    engine.time().setTimeScale(1.f);
    engine.scenes().reloadActive();
}

void PauseOverlay::toMainMenu(eng::Engine& engine) {
    resume(engine);
    // As in restart(), the scale is set after resume() so that the menu scene does not start
    // slowed or stopped.
    engine.time().setTimeScale(1.f);
    engine.scenes().load(0);
}

void PauseOverlay::chooseBinding(eng::KeyCode game::KeyController::*field, const char* words) {
    rebinding_ = field;
    // The pointer is kept, not the text, so the words must last until a key is pressed.
    rebindingWords_ = words;
    rebindFailed_ = false;
}

void PauseOverlay::keyPressed(eng::KeyCode key) {
    if (rebinding_ == nullptr) {
        return;
    }
    // Escape cancels the choice, so it cannot be bound from here.
    if (key != eng::KeyCode::Escape) {
        if (const KeyBinding* binding = bindingOf(rebinding_)) {
            // A false result means that the key file was not written; the new key works all the
            // same, and drawKeys() tells the player.
            rebindFailed_ = !layout_.rebind(*binding, key);
        }
    }
    rebinding_ = nullptr;
    // Key names and clashes are worked out again at the next draw, as one new key can make or
    // clear a clash in other rows.
    wordsStale_ = true;
}

bool PauseOverlay::button(const char* label, float width, std::string_view row) {
    const bool pressed = ImGui::Button(label, ImVec2(width, 0.f));
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    // IsRectVisible() is true for a mere overlap, so a button half scrolled away would pass if
    // tested whole. Testing one pixel at each of two opposite corners demands that both ends are
    // in view.
    const bool wholeInView = ImGui::IsRectVisible(min, ImVec2(min.x + 1.f, min.y + 1.f)) &&
                             ImGui::IsRectVisible(ImVec2(max.x - 1.f, max.y - 1.f), max);
    // Past the reserved room a button still works but is not recorded, which keeps the vector from
    // growing.
    if (wholeInView && drawn_.size() < drawn_.capacity()) {
        drawn_.push_back({label, row, {min.x, min.y, max.x, max.y}});
    }
    // The callback runs before the caller acts on the press.
    if (pressed && onButton) {
        onButton();
    }
    return pressed;
}

std::optional<PauseOverlay::ItemRect> PauseOverlay::drawnButton(std::string_view label,
                                                                std::string_view row) const {
    // Finds what the last draw recorded, so a button scrolled out of view gives nothing. Two
    // controls can show the same key name, and `row` then tells their buttons apart; an empty
    // `row` takes the first match.
    for (const DrawnButton& drawn : drawn_) {
        if (drawn.label == label && (row.empty() || drawn.row == row)) {
            return drawn.rect;
        }
    }
    return std::nullopt;
}

void PauseOverlay::refreshWords(const eng::Engine& engine, const game::KeyController* keys) {
    // draw() calls this each time while the menu is open; leaving early here avoids building the
    // strings and searching for clashes again.
    if (!wordsStale_ && wordsFor_ == keys) {
        return;
    }
    wordsStale_ = false;
    wordsFor_ = keys;

    controlRows_.clear();
    for (const FixedControl& control : kCommonControls) {
        controlRows_.push_back({control.words, control.keys});
    }
    if (keys != nullptr) {
        for (const ControlWords& control : craneLevelControls()) {
            controlRows_.push_back({std::string(control.words), controlKeysText(*keys, control)});
        }
    } else if (engine.scenes().activeName() == scenes::scene_names::kForklift) {
        for (const FixedControl& control : kForkliftControls) {
            controlRows_.push_back({control.words, control.keys});
        }
    }
    // The on-screen buttons and the keys that work them.
    for (const auto& object : engine.objects()) {
        // These rows depend on the scene and not on the key record, so they are added with or
        // without one. A button with no action or no key text is left out.
        const auto* keyed = object->getComponent<scenes::KeyButton>();
        if (keyed != nullptr && !keyed->action.empty()) {
            std::string key = keyed->keyText();
            if (!key.empty()) {
                controlRows_.push_back({"Button: " + keyed->action, std::move(key), true});
            }
        }
    }

    keyRows_.clear();
    if (keys == nullptr) {
        return;
    }
    for (const ControlWords& control : craneLevelControls()) {
        KeyRow& shown = keyRows_.emplace_back();
        shown.words = control.words;
        // A control fills up to four cells, in the order held key then main key, for its first and
        // then its second key. Null fields take no cell.
        for (const ControlKey& key : {control.first, control.second}) {
            for (auto field : {key.held, key.key}) {
                if (field == nullptr) {
                    continue;
                }
                shown.cells[static_cast<std::size_t>(shown.cellCount++)] = {
                    field, eng::displayKeyName(keys->*field)};
                // The first clash found stands for the whole row.
                if (shown.clash == nullptr) {
                    shown.clash = clashWith(*keys, field);
                }
            }
        }
    }
}

void PauseOverlay::draw(eng::Engine& engine, const game::KeyController* keys, float windowWidth,
                        float windowHeight, ImFont* font) {
    // Cleared before the check for an open menu, so that a closed one reports no buttons.
    drawn_.clear();
    if (!open_) {
        return;
    }
    refreshWords(engine, keys);
    // The smaller ratio keeps the window inside the screen: 2560 by 1080 gives min(2, 1.5) = 1.5.
    const float scale = std::min(windowWidth / 1280.f, windowHeight / 720.f);
    ImGui::GetBackgroundDrawList()->AddRectFilled(
        ImVec2(0.f, 0.f), ImVec2(windowWidth, windowHeight), IM_COL32(0, 0, 0, 150));
    ImGui::SetNextWindowPos(ImVec2(0.5f * windowWidth, 0.5f * windowHeight), ImGuiCond_Always,
                            ImVec2(0.5f, 0.5f));
    const bool wide = page_ == Page::Controls || page_ == Page::Settings;
    // A height of 0 lets ImGui fit the window to its content, which suits the short pages; the two
    // wide pages have a fixed height and scroll inside a child region.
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
    // The font scale is a factor on the font's own size: at scale 1.5 with a 13-pixel font, 30 /
    // 13 is about 2.3.
    ImGui::SetWindowFontScale(20.f * scale / fontPixels);
    const float width = ImGui::GetContentRegionAvail().x;
    // A button may change page_ or close the menu inside these calls. The current page is still
    // drawn to its end, and the change shows at the next draw.
    switch (page_) {
    case Page::Menu:
        drawMenu(engine, width);
        break;
    case Page::Controls:
        drawControls(engine);
        break;
    case Page::Settings:
        drawSettings(engine, keys != nullptr);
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
        showPage(Page::Controls);
    }
    if (button("Settings", width)) {
        showPage(Page::Settings);
    }
    if (button("Main menu", width)) {
        toMainMenu(engine);
    }
    if (button("Quit", width)) {
        showPage(Page::ConfirmQuit);
    }
}

void PauseOverlay::drawConfirmQuit(eng::Engine& engine, float width) {
    ImGui::TextUnformatted("Quit the game?");
    ImGui::Separator();
    if (button("Yes, quit", width)) {
        engine.application().quit();
    }
    if (button("No, go back", width)) {
        showPage(Page::Menu);
    }
}

void PauseOverlay::drawControls(eng::Engine& engine) {
    if (button("Back", 160.f)) {
        leavePage(engine);
    }
    ImGui::SameLine();
    ImGui::TextColored(kDim, "\"1 + =\": hold 1 and = together");
    // Back stays outside the child region, so it does not scroll away with the list.
    ImGui::BeginChild("controls");
    // EndTable() belongs to a BeginTable() that returned true, while EndChild() is due in either
    // case.
    if (ImGui::BeginTable("controls", 2, ImGuiTableFlags_RowBg)) {
        for (const ControlRow& control : controlRows_) {
            row(control.words.c_str(), control.keys.c_str(), control.button ? &kDim : nullptr);
        }
        ImGui::EndTable();
    }
    ImGui::EndChild();
}

void PauseOverlay::drawSettings(eng::Engine& engine, bool levelKeys) {
    if (button("Back", 160.f)) {
        leavePage(engine);
    }
    ImGui::BeginChild("settings");
    eng::StoredSettings& stored = engine.settings();
    bool changed = false;
    // The two switches are read from the store each time, not from settings_, and are changed
    // through sceneControls_.
    bool sound = PlayerSettings::soundOn(stored);
    if (ImGui::Checkbox("Sound", &sound)) {
        sceneControls_.setSound(stored, sound);
        changed = true;
    }
    ImGui::SameLine(0.f, 40.f);
    bool music = PlayerSettings::musicOn(stored);
    if (ImGui::Checkbox("Music", &music)) {
        sceneControls_.setMusic(stored, music);
        changed = true;
    }
    // The |= form draws the slider whatever `changed` holds; with || an earlier change would skip
    // the widgets after it for that frame.
    changed |= ImGui::SliderFloat("Master volume", &settings_.masterVolume, 0.f, 1.f, "%.2f");
    changed |= ImGui::SliderFloat("Effects volume", &settings_.effectsVolume, 0.f, 1.f, "%.2f");
    changed |= ImGui::SliderFloat("Music volume", &settings_.musicVolume, 0.f, 1.f, "%.2f");
    changed |=
        ImGui::SliderFloat("Mouse sensitivity", &settings_.mouseSensitivity, 0.2f, 3.f, "%.1f");
    changed |= ImGui::Checkbox("Invert mouse Y", &settings_.invertY);
    ImGui::SameLine(0.f, 40.f);
    changed |= ImGui::Checkbox("Full screen (F11)", &settings_.fullscreen);

    if (button("<", 40.f)) {
        // Quality goes straight through sceneControls_ and does not mark the settings as changed.
        sceneControls_.stepQuality(engine, false);
    }
    ImGui::SameLine();
    ImGui::Text("Graphics quality: %s", engine.quality().levelName().c_str());
    ImGui::SameLine();
    if (button(">", 40.f)) {
        sceneControls_.stepQuality(engine, true);
    }
    if (!qualityNote.empty()) {
        ImGui::TextDisabled("%s", qualityNote.c_str());
    }
    if (game::GoogleMobileAdsScript::_googleMobileAdsScript) {
        if (stored.getInt("RemoveAds") == 1) {
            ImGui::TextColored(kDim, "Ads removed (rewarded ads stay on offer)");
        } else if (button("Remove ads", 200.f)) {
            removeAds();
        }
    }
    // Saved once after all the widgets, however many changed; dragging a slider saves again at
    // each draw where its value moves.
    if (changed) {
        settings_.save(stored);
        if (onSettingsChanged) {
            onSettingsChanged(settings_);
        }
    }
    ImGui::Separator();
    // Without a key record there are no key rows to show, so a hint takes their place.
    if (levelKeys) {
        drawKeys();
    } else {
        ImGui::TextColored(kDim, "Keys: change them here from the pause menu (Esc) of a crane "
                                 "level");
    }
    ImGui::EndChild();
}

void PauseOverlay::drawKeys() {
    // A waiting choice comes before the file warning, which chooseBinding() clears anyway.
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
    for (const KeyRow& shown : keyRows_) {
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(shown.words.data(), shown.words.data() + shown.words.size());
        ImGui::TableNextColumn();
        for (int i = 0; i < shown.cellCount; ++i) {
            const KeyCell& cell = shown.cells[static_cast<std::size_t>(i)];
            // ImGui tells buttons apart by label, and several cells may show the same key name.
            // The running number gives each cell its own identity across all the rows.
            ImGui::PushID(id++);
            if (button(cell.name.c_str(), 0.f, shown.words)) {
                chooseBinding(cell.field, shown.words.data());
            }
            ImGui::PopID();
            ImGui::SameLine();
        }
        // Each cell ends with SameLine(), the last one too, so the line has to be closed here.
        ImGui::NewLine();
        ImGui::TableNextColumn();
        if (shown.clash != nullptr) {
            ImGui::TextColored(kConflict, "also: %s", shown.clash);
        }
    }
    ImGui::EndTable();
}

} // namespace app
