#include "reactive/call_on_thread.h"
#include "reactive/latest_compute.h"
#include "reactive/post.h"
#include "reactive/run_in_background.h"
#include "reactive/run_pooled.h"
#include "reactive/shared_completer.h"
#include "reactive/spawn.h"
#include "reactive/task_pool.h"
#include "reactive/timer_service.h"
#include "reactive/with_timeout.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QEvent>
#include <QObject>
#include <QThread>

#include "tests/support/await_task.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace reactive {
namespace {

using namespace std::chrono_literals;

// What a case sees: a clock, a log, and a thread with an object on it for hops.
struct Scene {
    VirtualTimerService timers;
    std::vector<std::string> log;
    QThread thread;
    std::unique_ptr<QObject> worker = std::make_unique<QObject>();
    QObject home;
    // What a case leaves waiting past its time-out; completed when the scene ends, so that the
    // coroutines still awaiting it run out and free their frames.
    SharedCompleter<int> abandoned{Resumption::Inline};

    Scene()
    {
        worker->moveToThread(&thread);
        thread.start();
    }
    ~Scene()
    {
        abandoned.complete(0);
        post(worker.get(), [] { QThread::currentThread()->quit(); });
        thread.wait();
    }

    void resumed() { log.push_back("resumed"); }
    // Returns once the worker has run everything posted to it before.
    void finishWorker()
    {
        QMetaObject::invokeMethod(
            worker.get(), [] {}, Qt::BlockingQueuedConnection);
    }
};

// Starts something that awaits the primitive and records "resumed" when it runs on, and
// returns the call that settles what it waits for. The call is recorded between "settling"
// and "settled"; a primitive that resumes its waiter inside it puts "resumed" between them.
struct Case {
    const char* name;
    std::function<std::function<void()>(Scene&)> arrange;
    // A worker that ends before its caller awaits it is a race; rounds give it its chances.
    int rounds = 1;
};

QCoro::Task<void> awaitThen(QCoro::Task<int> task, Scene& scene)
{
    co_await std::move(task);
    scene.resumed();
}

QCoro::Task<int> valueOf(SharedCompleter<int> completer)
{
    co_return co_await completer;
}

const Case kCases[] = {
    {"a shared completer completed",
     [](Scene& scene) -> std::function<void()> {
         SharedCompleter<int> completer;
         awaitThen(valueOf(completer), scene);
         return [completer]() mutable { completer.complete(1); };
     }},
    {"a time-out race won by its task",
     [](Scene& scene) -> std::function<void()> {
         // Inline, so that the task ends inside complete() itself.
         SharedCompleter<int> task(Resumption::Inline);
         awaitThen(withTimeout<int>(valueOf(task), scene.timers, 10s, [] { return -1; }), scene);
         return [task]() mutable { task.complete(1); };
     }},
    {"a time-out race won by its timer",
     [](Scene& scene) -> std::function<void()> {
         awaitThen(withTimeout<int>(valueOf(scene.abandoned), scene.timers, 1s, [] { return -1; }),
                   scene);
         return [&scene] { scene.timers.advance(1s); };
     }},
    {"a task pool handing a slot on",
     [](Scene& scene) -> std::function<void()> {
         auto pool = std::make_shared<TaskPool>(1);
         SharedCompleter<int> first(Resumption::Inline);
         spawn(pool->run([first] { return valueOf(first); }), "first job");
         awaitThen(pool->run([]() -> QCoro::Task<int> { co_return 2; }), scene);
         return [pool, first]() mutable { first.complete(1); };
     }},
    {"a pooled run ending its last item",
     [](Scene& scene) -> std::function<void()> {
         SharedCompleter<int> item(Resumption::Inline);
         auto run =
             runPooled(std::vector<int>{0}, [item](int) -> QCoro::Task<void> { co_await item; });
         awaitThen(
             [](QCoro::Task<void> pooled) -> QCoro::Task<int> {
                 co_await std::move(pooled);
                 co_return 0;
             }(std::move(run)),
             scene);
         // The item starts from the event loop.
         test_support::processUntil([&] { return pendingWork() == 0; });
         return [item]() mutable { item.complete(1); };
     }},
    {"background work, however soon the worker ends",
     [](Scene& scene) -> std::function<void()> {
         return [&scene] { awaitThen(runInBackground([](int input) { return input; }, 1), scene); };
     },
     200},
    {"a call on another thread, when its answer is delivered",
     [](Scene& scene) -> std::function<void()> {
         awaitThen(callOnThread(scene.worker.get(), &scene.home, [] { return 1; }), scene);
         scene.finishWorker();
         return [&scene] { QCoreApplication::sendPostedEvents(&scene.home, QEvent::MetaCall); };
     }},
    {"the newest compute's result",
     [](Scene& scene) -> std::function<void()> {
         auto compute = std::make_shared<LatestCompute<int, int>>(
             [](int input) { return input; }, [&scene](int) { scene.resumed(); });
         return [compute] { compute->submit(1); };
     }},
    {"a post",
     [](Scene& scene) -> std::function<void()> {
         return [&scene] { post(&scene.home, [&scene] { scene.resumed(); }); };
     }},
};

TEST(DeferredDelivery, NothingResumesInsideTheCallThatSettledIt)
{
    for (const Case& testCase : kCases) {
        SCOPED_TRACE(testCase.name);
        for (int round = 0; round < testCase.rounds; ++round) {
            Scene scene;
            const std::function<void()> settle = testCase.arrange(scene);
            scene.log.push_back("settling");
            settle();
            scene.log.push_back("settled");
            test_support::processUntil([&] { return scene.log.size() == 3; });
            ASSERT_EQ(scene.log, (std::vector<std::string>{"settling", "settled", "resumed"}));
        }
    }
}

} // namespace
} // namespace reactive
