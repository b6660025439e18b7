#include "app/providers/quelt_config_provider.h"

#include "app/common/snowflake.h"
#include "app/core/core_handler_interface.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/derived_config.h"
#include "app/settings/app_path.h"
#include "reactive/run_in_background.h"

namespace providers {
namespace {

models::QueltConfig fromOutbounds(const records::Json& outbounds)
{
    return models::QueltConfig::fromOutbounds(outbounds, [] { return common::snowflake().id(); });
}

QCoro::Task<models::QueltConfig> queltConfig(reactive::Ref ref, std::int64_t id)
{
    const std::optional<models::Profile> profile = ref.read(profileProvider(id));
    if (!profile || profile->type == models::ProfileType::Custom)
        co_return models::QueltConfig{};
    core::CoreHandlerInterface* core = ref.read(coreHandlerProvider);
    auto call = core->profileOutbounds(ref.read(appPathProvider)->profilePath(id).toStdString());
    records::Json outbounds = co_await std::move(call);
    auto conversion = reactive::runInBackground(fromOutbounds, std::move(outbounds));
    co_return co_await std::move(conversion);
}

} // namespace

const reactive::AsyncFamily<models::QueltConfig, std::int64_t> queltConfigProvider{queltConfig};

} // namespace providers
