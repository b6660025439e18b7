#include "runner/worker_pool.h"

#include <QThreadPool>

namespace runner {

void keepWorkerThreads(QThreadPool& pool)
{
    pool.setExpiryTimeout(-1);
}

} // namespace runner
