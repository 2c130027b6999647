/*
 * Hands tests references to private fields of CraneController through static functions, so the
 * controller has to name this struct as a friend.
 */
#pragma once

#include "crane/CraneController.h"

namespace game {

// Private state of CraneController that the crane tests read and set up.
struct CraneControllerTestAccess {
    // A non-const reference lets a test write the field as well as read it, as when releasing the
    // hook directly; the change takes effect in the controller itself.
    static bool& startArrow(CraneController& c) { return c.startArrow_Bool; }
    static bool& stopHook(CraneController& c) { return c.stopHook; }
    static bool& arrowFor(CraneController& c) { return c.arrowFor_Bool; }
    static eng::Vec3& rotationArrow0(CraneController& c) { return c.myRotationArrow0; }
    static bool& rackFL(CraneController& c) { return c.rackFL_Bool; }
    static bool& rackFR(CraneController& c) { return c.rackFR_Bool; }
    static bool& rackBL(CraneController& c) { return c.rackBL_Bool; }
    static bool& rackBR(CraneController& c) { return c.rackBR_Bool; }
    static bool& supportFL(CraneController& c) { return c.supportFL_Bool; }
    static bool& supportFR(CraneController& c) { return c.supportFR_Bool; }
    static bool& supportBL(CraneController& c) { return c.supportBL_Bool; }
    static bool& supportBR(CraneController& c) { return c.supportBR_Bool; }
};

} // namespace game
