/*
 * Chains the folder's preparation and the core's init call in one coroutine; an exception from
 * either reaches whoever awaits the returned task.
 */
#include "app/core/core_setup_calls.h"

#include "app/common/core_home.h"
#include "app/core/core_handler_interface.h"

namespace core {

QCoro::Task<void> initializeCore(CoreHandlerInterface& handler, QString homeDir,
                                 QString assetDataDir, std::int64_t version)
{
    models::InitParams params = common::prepareCoreHome(homeDir, assetDataDir, version);
    co_await handler.coreInit(std::move(params));
}

} // namespace core
