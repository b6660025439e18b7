#include "app/xboard/services/crash_reports/xboard_module_error.h"

#include "app/xboard/services/crash_reports/sentry_bootstrap.h"

#include <QDebug>
#include <QString>

namespace xbpanel {

void reportXboardModuleError(const std::string& where, std::exception_ptr error,
                             const std::string& stackTrace)
{
    qDebug().noquote() << QString::fromStdString("[XboardModule] " + where + ": " +
                                                 reportedErrorOf(error).value + "\n" + stackTrace);
    SentryBootstrap::captureSwallowed(error, stackTrace, where);
}

} // namespace xbpanel
