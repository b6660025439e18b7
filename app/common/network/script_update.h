#pragma once

#include "app/common/network/network_codes.h"
#include "app/models/common/date_time.h"
#include "app/models/common/stored_item.h"
#include "app/models/record/coded_exception.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <stdexcept>

namespace network {

class Request;

// A script download that gave nothing to keep; the script's text is unchanged.
class ScriptUpdateException final : public records::CodedException {
public:
    explicit ScriptUpdateException(const std::string& message)
        : CodedException(message, network::codes::kScriptUpdateFailed, message, std::nullopt)
    {}
};

using Clock = std::function<models::DateTime()>;

// Writes text as the script's file under dataDir (atomically, folders created) and answers
// the script stamped with now().
QCoro::Task<models::Script> saveScript(models::Script script, QByteArray text, QString dataDir,
                                       Clock now = models::DateTime::now);

// Downloads the script's url and saves the answer. A script without url, a failed download
// (the request's own error) or an empty answer leaves the old text in place; the last fails
// with ScriptUpdateException.
QCoro::Task<models::Script> updateScript(Request& request, models::Script script, QString dataDir,
                                         Clock now = models::DateTime::now);

} // namespace network
