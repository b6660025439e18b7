#include "app/settings/disclaimer_acceptance.h"

#include <QByteArray>
#include <QtGlobal>

namespace settings {

bool disclaimerAcceptedByEnvironment()
{
    // Nothing is trimmed or interpreted: "01", " 1" or "yes" are no acceptance.
    return qgetenv("PELAXON_ACCEPT_DISCLAIMER") == QByteArrayLiteral("1");
}

} // namespace settings
