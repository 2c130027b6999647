#pragma once

#include "platform/core/Node.h"

namespace eng {

// Calls visit(child) for each child of `node` while visit may change the hierarchy (handlers
// that reparent, create or destroy objects). Children added meanwhile are visited too; after
// any other change the walk starts again from the first child, so visit must do nothing for a
// child it has handled already.
template <class Visit> void visitChildren(const Node& node, Visit visit) {
    for (int i = 0; Node* child = node.child(i);) {
        visit(*child);
        i = node.child(i) == child ? i + 1 : 0;
    }
}

} // namespace eng
