#pragma once

#include "platform/math/Types.h"

#include <span>

namespace eng {

class GameObject;

// Whether the object is a widget the pointer can hit: it has a rectangle and an active, enabled
// graphic that is a raycast target, or a button, toggle or slider (which the app draws itself
// when they have no graphic).
bool isPointerTarget(const GameObject& object);

// The topmost pointer target whose rectangle contains `canvasPoint`, searching the objects in
// drawing order (later ones are on top); null when none.
GameObject* pickWidget(std::span<GameObject* const> drawOrder, Vec2 canvasPoint);

// The object that receives the pointer events for a hit: the hit object or its nearest
// ancestor with a component that handles pointers (anything but plain widget and scene parts
// such as rectangles, texts, images, animators, sounds); the hit object when none does.
GameObject& pointerReceiver(GameObject& hit);

} // namespace eng
