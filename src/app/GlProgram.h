#pragma once

namespace app {

// Compiles and links a GLSL vertex and fragment shader pair (needs a current context); a
// failure logs the driver's message and gives a program that draws nothing.
unsigned int linkProgram(const char* vertexSource, const char* fragmentSource);

// In builds with assertions, logs each GL error code once per `where` seen after the calls
// before it; release builds skip the check. Returns the number of errors found.
int checkGlErrors(const char* where);

} // namespace app
