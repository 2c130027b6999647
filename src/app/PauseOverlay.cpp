#include "app/PauseOverlay.h"

#include "app/KeyBindingTable.h"
#include "platform/core/Engine.h"
#include "platform/input/KeyNames.h"

#include <imgui.h>

#include <string>

namespace app {

void PauseOverlay::open(eng::Engine& engine) {
    if (open_) {
        return;
    }
    open_ = true;
    savedTimeScale_ = engine.time().timeScale();
    engine.time().setTimeScale(0.f);
}

void PauseOverlay::resume(eng::Engine& engine) {
    if (!open_) {
        return;
    }
    open_ = false;
    engine.time().setTimeScale(savedTimeScale_);
}

void PauseOverlay::toggle(eng::Engine& engine) {
    if (open_) {
        resume(engine);
    } else {
        open(engine);
    }
}

void PauseOverlay::draw(eng::Engine& engine, const game::KeyController* keys, float windowWidth,
                        float windowHeight) {
    if (!open_) {
        return;
    }
    ImGui::GetBackgroundDrawList()->AddRectFilled(
        ImVec2(0.f, 0.f), ImVec2(windowWidth, windowHeight), IM_COL32(0, 0, 0, 140));
    ImGui::SetNextWindowPos(ImVec2(0.5f * windowWidth, 0.5f * windowHeight), ImGuiCond_Always,
                            ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowSize(ImVec2(440.f, 0.7f * windowHeight), ImGuiCond_Always);
    ImGui::Begin("Paused", nullptr,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoSavedSettings);
    if (ImGui::Button("Resume", ImVec2(200.f, 0.f))) {
        resume(engine);
    }
    ImGui::SameLine();
    if (ImGui::Button("Quit", ImVec2(200.f, 0.f))) {
        engine.application().quit();
    }
    ImGui::Separator();
    if (keys == nullptr) {
        ImGui::TextUnformatted("This scene has no key layout.");
    } else {
        ImGui::TextUnformatted("Keys (change them in keys.txt in the data folder)");
        ImGui::BeginChild("keys");
        if (ImGui::BeginTable("layout", 2, ImGuiTableFlags_RowBg)) {
            for (const KeyBinding& binding : keyBindings()) {
                const eng::KeyCode key = keys->*(binding.field);
                if (key == eng::KeyCode::None) {
                    continue;
                }
                ImGui::TableNextRow();
                ImGui::TableNextColumn();
                ImGui::TextUnformatted(binding.name.data(),
                                       binding.name.data() + binding.name.size());
                ImGui::TableNextColumn();
                const std::string_view name = eng::keyName(key);
                ImGui::TextUnformatted(name.data(), name.data() + name.size());
            }
            ImGui::EndTable();
        }
        ImGui::EndChild();
    }
    ImGui::End();
}

} // namespace app
