#include "reactive/post.h"

#include <QMetaObject>

#include <atomic>
#include <cassert>

namespace reactive {

namespace {

std::atomic<int>& pendingCount()
{
    static std::atomic<int> count{0};
    return count;
}

} // namespace

void post(QObject* owner, std::function<void()> fn)
{
    assert(owner && fn);
    // The hold goes with the event: delivering it and dropping it with its owner both end it.
    QMetaObject::invokeMethod(
        owner, [hold = holdPendingWork(), fn = std::move(fn)] { fn(); }, Qt::QueuedConnection);
}

int pendingWork()
{
    return pendingCount().load();
}

std::shared_ptr<const void> holdPendingWork()
{
    ++pendingCount();
    return std::shared_ptr<const void>(nullptr, [](const void*) { --pendingCount(); });
}

} // namespace reactive
