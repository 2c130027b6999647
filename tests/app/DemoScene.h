#pragma once

namespace eng {
class Engine;
} // namespace eng

namespace app::test {

// A small scene for window tests: a camera at the origin looking along +Z, a sun, a red box
// right of the view's centre, a blue one left of it, a green one above it, a grey floor, a
// rope-like line, `extraBoxes` more boxes in rows behind them, and a few widgets (a button with
// a label, a named picture, a toggle, a slider).
void buildDemoScene(eng::Engine& engine, int extraBoxes = 0);

} // namespace app::test
