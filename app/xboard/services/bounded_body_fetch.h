#pragma once

#include "reactive/cancel_token.h"

#include <QByteArray>
#include <QCoroTask>
#include <QUrl>

#include <chrono>
#include <optional>

namespace xbpanel {

class BoundedHttpClient;

// The body of a successful (2xx) answer to a bounded GET, for a caller that only shows what
// arrived. None when the answer said something else, and none, logged with the address's host,
// when no answer came, it was abandoned or it was too large. Never throws for a failed request.
QCoro::Task<std::optional<QByteArray>> fetchBoundedBody(BoundedHttpClient& client, QUrl url,
                                                        reactive::CancelToken cancel,
                                                        std::chrono::milliseconds timeout,
                                                        qint64 maxBytes);

} // namespace xbpanel
