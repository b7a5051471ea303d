/*
 * Runs the handler lists in order, under a guard on the owner node.
 */
#include "toolkit/touch/TouchHandlers.h"

#include "toolkit/NodeScopeGuard.h"

bool TouchBody::ask(const TouchBeginHandlers& handlers, const Touch& touch) const {
    const NodeScopeGuard guard(owner());
    bool isClaimed = handlers.empty();
    // `|=` does not stop at the first true, so handlers after a claiming one still run.
    for (const auto& handler : handlers) isClaimed |= handler(touch);
    return isClaimed;
}

void TouchBody::tell(const TouchHandlers& handlers, const Touch& touch) const {
    if (!owner()) return;
    const NodeScopeGuard guard(owner());
    for (const auto& handler : handlers) handler(touch);
}
