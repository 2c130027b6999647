#pragma once

namespace eng {

// The moments of a pointer gesture on a widget, each matching one Component pointer handler.
enum class PointerPhase { Down, Up, BeginDrag, Drag, EndDrag, Click };

} // namespace eng
