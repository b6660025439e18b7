#pragma once

#include "app/xboard/services/endpoints/endpoint_race_controller.h"

#include <QByteArray>

namespace xbpanel {

class BoundedHttpClient;

inline constexpr char kProbePath[] = "/api/v1/guest/comm/config";
inline constexpr reactive::Milliseconds kProbeLimit{5000};

// Healthy: a 2xx status and a JSON object whose "data" is an object, whose "success" is not
// false and whose "status" is not "fail".
[[nodiscard]] bool isHealthyConfigAnswer(int status, const QByteArray& body);

// GETs base + kProbePath through the client, the whole request limited to kProbeLimit. Both
// arguments outlive every probe.
[[nodiscard]] EndpointProbe panelHealthProbe(BoundedHttpClient& client,
                                             reactive::TimerService& timers);

} // namespace xbpanel
