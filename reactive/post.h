#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace reactive {

// Runs fn on owner's thread, from its event loop, after the posting call has returned: the
// one way code here defers work or hops between threads. Safe to call from any thread while
// owner lives. Posts to one owner run in the order they were made; a post whose owner is
// destroyed first is dropped unrun.
void post(QObject* owner, std::function<void()> fn);

// Work that is under way and will still deliver something: every post until it has run or
// been dropped, and each hold below while it lives. Counted across all threads, so that a test
// can tell when nothing more is on its way, even from a worker.
[[nodiscard]] int pendingWork();

// Counts as pending work while any copy lives. Work that leaves the thread before it posts
// (a job on a worker pool) holds one from its start, so the count never drops to zero between
// the hand-over and the post that brings its result back.
[[nodiscard]] std::shared_ptr<const void> holdPendingWork();

} // namespace reactive
