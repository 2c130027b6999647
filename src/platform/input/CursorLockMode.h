#pragma once

namespace eng {

// How the window holds the pointer: free, locked to the centre, or kept inside the window.
enum class CursorLockMode { None, Locked, Confined };

} // namespace eng
