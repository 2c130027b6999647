/*
 * Shows a timed notice when saving starts to fail. update() turns the store's state into a text
 * and a countdown, and draw() renders them while time remains.
 */
#include "app/SaveProblemBanner.h"

#include "platform/store/StoredSettings.h"

#include <imgui.h>

#include <algorithm>

namespace app {

void SaveProblemBanner::update(const eng::StoredSettings& settings, float seconds) {
    const bool failing = settings.savesFailing();
    // Reacts to the change from working to failing, so a lasting failure does not restart the
    // countdown.
    if (failing && !failing_) {
        text_ = "Your progress cannot be saved in " + settings.file().parent_path().string() +
                ". You can play on; changes are lost when the game closes.";
        remaining_ = kShowSeconds;
    } else {
        remaining_ = std::max(remaining_ - seconds, 0.f);
    }
    failing_ = failing;
}

void SaveProblemBanner::draw(float windowWidth, ImFont* font) const {
    if (!showing()) {
        return;
    }
    // At most 900 wide with 20 free on each side: a window of 800 gives 760.
    const float width = std::min(windowWidth - 40.f, 900.f);
    ImGui::SetNextWindowPos({0.5f * windowWidth, 12.f}, ImGuiCond_Always, {0.5f, 0.f});
    ImGui::SetNextWindowSize({width, 0.f});
    ImGui::SetNextWindowBgAlpha(0.9f);
    constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs |
                                        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                        ImGuiWindowFlags_NoFocusOnAppearing;
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4{0.45f, 0.12f, 0.08f, 1.f});
    if (font != nullptr) {
        ImGui::PushFont(font);
    }
    if (ImGui::Begin("##save-problem", nullptr, kFlags)) {
        ImGui::PushTextWrapPos(0.f);
        ImGui::TextUnformatted(text_.c_str());
        ImGui::PopTextWrapPos();
    }
    // ImGui requires End() whatever Begin() returned.
    ImGui::End();
    // The pop repeats the push's condition to keep the font stack balanced.
    if (font != nullptr) {
        ImGui::PopFont();
    }
    ImGui::PopStyleColor();
}

} // namespace app
