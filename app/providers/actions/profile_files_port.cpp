#include "app/providers/actions/profile_files_port.h"

#include "app/core/core_handler_interface.h"

namespace providers {

QCoro::Task<std::optional<std::string>> CoreValidatedProfileFiles::resolveProfileFile(QString path,
                                                                                      std::string)
{
    auto validating = m_handler.configValidate(path.toStdString());
    co_return co_await std::move(validating);
}

} // namespace providers
