/*
 * Polls the keyboard each frame and passes at most one answer to the consent prompt, Enter going
 * before D and D before P; without a live prompt it does nothing.
 */
#include "scenes/menu/ConsentKeys.h"

#include "consent/GDPR.h"
#include "platform/input/Input.h"

namespace scenes {

void ConsentKeys::onFrame() {
    game::GDPR* prompt = consent.get();
    if (prompt == nullptr) {
        return;
    }
    if (input().getKeyDown(eng::KeyCode::Return) || input().getKeyDown(eng::KeyCode::KeypadEnter)) {
        prompt->OnUserClickAccept();
    } else if (input().getKeyDown(eng::KeyCode::D)) {
        prompt->OnUserClickCancel();
    } else if (input().getKeyDown(eng::KeyCode::P)) {
        prompt->OnUserClickPrivacyPolicy();
    }
}

} // namespace scenes
