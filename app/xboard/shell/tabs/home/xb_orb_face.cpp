#include "app/xboard/shell/tabs/home/xb_orb_face.h"

#include "toolkit/animation/cubic_bezier.h"
#include "toolkit/animation/curves.h"

#include <algorithm>

namespace xbpanel {

XbOrbCaptions orbCaptionsOf(XbConnState state, XbOrbViewer viewer, XbOrbLabels labels)
{
    switch (state) {
    case XbConnState::Booting:
        return {QStringLiteral("准备中"), QStringLiteral("准备中"), QStringLiteral("正在准备服务")};
    case XbConnState::Disconnected:
        if (viewer == XbOrbViewer::Guest)
            return {QStringLiteral("未连接，点击连接"), QStringLiteral("未登录"),
                    labels == XbOrbLabels::Inside ? QStringLiteral("点击登录")
                                                  : QStringLiteral("登录后开启加密保护")};
        return {QStringLiteral("未连接，点击连接"), QStringLiteral("未连接"),
                QStringLiteral("点击连接")};
    case XbConnState::Connecting:
        return {QStringLiteral("连接中"), QStringLiteral("连接中"),
                QStringLiteral("正在建立加密隧道…")};
    case XbConnState::Connected:
        return {QStringLiteral("已连接，点击断开"), QStringLiteral("已连接"),
                QStringLiteral("数据已加密保护")};
    case XbConnState::Paused:
        break;
    }
    return {QStringLiteral("已暂停，点击断开并取消自动恢复"), QStringLiteral("已暂停"),
            QStringLiteral("离开此 Wi-Fi 后自动恢复")};
}

double orbPopScaleAt(double t)
{
    constexpr double kRise = 0.45;
    constexpr double kFrom = 0.9;
    constexpr double kPeak = 1.08;
    constexpr double kRest = 1.0;
    const double eased = toolkit::curves::easeOut().transform(std::clamp(t, 0.0, 1.0));
    if (eased < kRise)
        return kFrom + (kPeak - kFrom) * (eased / kRise);
    return kPeak + (kRest - kPeak) * ((eased - kRise) / (1.0 - kRise));
}

} // namespace xbpanel
