/*
 * Finds and presses things in a scene's element tree, and waits for background work to reach the
 * main thread.
 */
#include "app/gallery/scene_elements.h"

#include "app/features/form/form_row.h"

#include "reactive/microtask_queue.h"
#include "reactive/post.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace ui::gallery {

void visitBelow(toolkit::Element& at, const std::function<void(toolkit::Element&)>& each)
{
    at.visitChildren([&each](toolkit::Element& child) {
        each(child);
        visitBelow(child, each);
    });
}

void pressFormRow(toolkit::Element& at, const QString& title)
{
    // Each match overwrites the last, so of several rows with this title the last one met is
    // pressed, and only after the walk has ended.
    std::function<void()> press;
    visitBelow(at, [&](toolkit::Element& child) {
        if (const auto* row = dynamic_cast<const features::form::FormRow*>(&child.component());
            row && row->title() == title && row->options().onPressed)
            press = row->options().onPressed;
    });
    if (press)
        press();
}

void letTheWorkArrive()
{
    QElapsedTimer elapsed;
    elapsed.start();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    while (elapsed.elapsed() < 20'000) {
        QCoreApplication::sendPostedEvents();
        dispatcher->processEvents(QEventLoop::AllEvents);
        // Sampled before draining, because a continuation may start new work. One queued
        // continuation thus costs another pass: the first drains it, the second finds nothing and
        // returns. After 20 s the loop ends without reporting what is left.
        const bool queued = reactive::MicrotaskQueue::main().pendingCount() > 0;
        reactive::MicrotaskQueue::main().drain();
        if (!queued && reactive::pendingWork() == 0)
            return;
        QThread::yieldCurrentThread();
    }
}

} // namespace ui::gallery
