#include "xboard_sdk/core/retry/recoverable_requests.h"

#include <QString>
#include <QUrl>

#include <set>

namespace xboard {

std::string routeKeyOf(const std::string& method, const std::string& path)
{
    const QUrl url(QString::fromStdString(path));
    const std::string pathPart = url.isValid() ? url.path().toStdString() : path;
    return QString::fromStdString(method).toUpper().toStdString() + " " + pathPart;
}

bool isRecoverableRequest(const std::string& method, const std::string& path)
{
    static const std::set<std::string> routes{
        "POST /api/v1/passport/auth/login",
        "POST /api/v1/user/coupon/check",
        "GET /api/v1/guest/comm/config",
        "GET /api/v1/user/getSubscribe",
        "GET /api/v1/user/info",
        "GET /api/v1/user/plan/fetch",
        "GET /api/v1/user/order/fetch",
        "GET /api/v1/user/order/detail",
        "GET /api/v1/user/order/getPaymentMethod",
        "GET /api/v1/user/order/check",
        "GET /api/v1/user/invite/fetch",
        "GET /api/v1/user/invite/details",
        "GET /api/v1/user/comm/config",
        "GET /api/v1/guest/share/url",
        "GET /api/v1/user/knowledge/list",
        "GET /api/v1/user/knowledge/fetch",
        "GET /api/v1/user/notice/fetch",
        "GET /api/v1/guest/app/version",
    };
    if (!QUrl(QString::fromStdString(path)).scheme().isEmpty())
        return false;
    return routes.contains(routeKeyOf(method, path));
}

} // namespace xboard
