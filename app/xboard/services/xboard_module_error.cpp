#include "app/xboard/services/xboard_module_error.h"

#include "app/xboard/services/sentry_bootstrap.h"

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
