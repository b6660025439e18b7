#include "app/xboard/pages/legal/disclaimer_page.h"

namespace xbpanel {

const XbLegalText& xbDisclaimerText()
{
    using Block = XbLegalBlock;
    static const XbLegalText kText{
        QStringLiteral("免责声明"),
        QStringLiteral("免责声明"),
        QStringLiteral("2026-06-20"),
        {Block::paragraph(QStringLiteral(
             "本应用是一款网络代理工具客户端，本身不提供任何信息内容服务，仅在用户主动配置并启用"
             "代理后转发用户的网络流量。继续使用本应用即视为您已阅读、理解并同意本声明。")),
         Block::heading(QStringLiteral("一、服务性质")),
         Block::bullets({QStringLiteral("本应用仅提供节点选择、连接管理与流量统计等技术工具。"),
                         QStringLiteral("本应用不审查、不缓存、不记录用户访问的任何内容。"),
                         QStringLiteral("本应用不保证节点持续可用，也不保证其稳定性与速度。")}),
         Block::heading(QStringLiteral("二、用户责任")),
         Block::bullets({QStringLiteral("请遵守您所在国家或地区的法律法规。"),
                         QStringLiteral("您通过本应用进行的网络活动，由您自行承担全部责任。"),
                         QStringLiteral("违反法律法规或本声明造成的一切后果，由您自行承担。")}),
         Block::heading(QStringLiteral("三、风险提示")),
         Block::bullets(
             {QStringLiteral("网络服务依赖运营商、线路与网关，可能出现延迟、丢包或中断。"),
              QStringLiteral("因不可抗力导致的服务故障，本应用不承担责任。")}),
         Block::heading(QStringLiteral("四、内容引用")),
         Block::bullets({QStringLiteral("本应用基于开源内核构建，并遵循该内核的开源许可。"),
                         QStringLiteral("文中提及的其他品牌名称、商标与标识归其各自所有者所有。")}),
         Block::closingNote(
             QStringLiteral("本声明的最终解释权归服务提供方所有，并可能随服务调整而更新。"))}};
    return kText;
}

} // namespace xbpanel
