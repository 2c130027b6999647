/*
 * Gives input tests a scripted source and an Input that reads it, advanced by hand one frame at a
 * time, 1/60 s by default.
 */
#pragma once

#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"

#include <gtest/gtest.h>

namespace eng::test {

class InputFixture : public ::testing::Test {
  protected:
    void frame(float dt = 1.0f / 60.0f) { input.beginFrame(&source, dt); }
    void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            frame(dt);
        }
    }

    ScriptedInputSource source;
    Input input;
};

} // namespace eng::test
