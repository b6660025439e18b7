#pragma once

class QThreadPool;

namespace runner {

// Keeps the threads of the pool that painting and background work share once they are
// started: left to expire, each one ends half a minute after its last task, a wakeup of an
// otherwise idle program, and is started again by the next frame that hands it work.
void keepWorkerThreads(QThreadPool& pool);

} // namespace runner
