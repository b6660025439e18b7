/*
 * Keeps a stack of the reveal queries in progress, so that code reached while a viewport works out
 * its answer can find the innermost one and leave callbacks in it.
 */
#include "lumiq_ui/sliver_list/sliver_extensions.h"

namespace lumiq {

namespace {

std::vector<OffsetToRevealContext*>& revealContexts()
{
    static std::vector<OffsetToRevealContext*> stack;
    return stack;
}

} // namespace

OffsetToRevealContext* OffsetToRevealContext::innermost()
{
    return revealContexts().empty() ? nullptr : revealContexts().back();
}

toolkit::RevealedOffset revealOffsetWithContext(const toolkit::RevealingViewport& viewport,
                                                const toolkit::RenderObject& child)
{
    OffsetToRevealContext context;
    revealContexts().push_back(&context);
    const toolkit::RevealedOffset result = viewport.offsetToReveal(child, context.alignment);
    revealContexts().pop_back();
    // The context is off the stack by now, so a query started from a callback does not nest in
    // this one.
    for (const auto& callback : context.callbacks)
        callback(result);
    return result;
}

} // namespace lumiq
