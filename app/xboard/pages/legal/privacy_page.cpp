#include "app/xboard/pages/legal/privacy_page.h"

namespace xbpanel {

const XbLegalText& xbPrivacyText()
{
    using Block = XbLegalBlock;
    static const XbLegalText kText{
        QStringLiteral("隐私政策"),
        QStringLiteral("隐私政策"),
        QStringLiteral("2026-06-20"),
        {Block::paragraph(QStringLiteral("我们重视您的隐私。本政策说明本应用收集哪些信息、如何使用"
                                         "、如何保护，以及您拥有哪些权利。")),
         Block::heading(QStringLiteral("一、我们收集的信息")),
         Block::paragraph(QStringLiteral("1. 账号信息"), true),
         Block::bullets({QStringLiteral("邮箱地址，用于登录与接收通知。"),
                         QStringLiteral("账号的 UUID。"),
                         QStringLiteral("密码，仅以加密形式保存。")}),
         Block::paragraph(QStringLiteral("2. 订阅与订单信息"), true),
         Block::bullets({QStringLiteral("所购套餐、订单与支付状态，不含完整的支付凭证。"),
                         QStringLiteral("流量使用情况与到期时间。")}),
         Block::paragraph(QStringLiteral("3. 连接信息"), true),
         Block::bullets({QStringLiteral("出口 IP，用于防范滥用与异常登录。"),
                         QStringLiteral("我们不记录您访问的网站、应用与内容。")}),
         Block::paragraph(QStringLiteral("4. 设备与崩溃信息"), true),
         Block::bullets({QStringLiteral("设备型号与系统版本。"),
                         QStringLiteral("崩溃堆栈与诊断信息。"),
                         QStringLiteral("崩溃上报可在「设置 → 隐私 → 崩溃信息上报」中关闭，完全退出"
                                        "并重新打开应用后生效。")}),
         Block::heading(QStringLiteral("二、我们如何使用信息")),
         Block::bullets({QStringLiteral("提供登录、订阅与套餐管理。"),
                         QStringLiteral("防范账号被盗、批量注册与流量滥用。"),
                         QStringLiteral("提升稳定性，分析崩溃原因。"),
                         QStringLiteral("处理您的客服请求。")}),
         Block::heading(QStringLiteral("三、数据存储位置")),
         Block::bullets({QStringLiteral("账号、订阅、订单数据存储于：新加坡"),
                         QStringLiteral("数据控制方：本服务的运营方")}),
         Block::heading(QStringLiteral("四、第三方服务")),
         Block::paragraph(QStringLiteral("我们使用以下第三方服务，仅传递必要信息：")),
         Block::bullets({QStringLiteral("崩溃上报服务：接收崩溃与诊断报告，其中的错误内容不作改动；"
                                        "可在设置中关闭，完全重启应用后生效。"),
                         QStringLiteral("支付服务商：仅接收订单状态，无法获取您的支付凭证。")}),
         Block::heading(QStringLiteral("五、数据保留")),
         Block::bullets({QStringLiteral("账号数据在账号存续期间保留。"),
                         QStringLiteral("订单记录保留一年，用于税务与财务核算。"),
                         QStringLiteral("崩溃日志保留 30 天。")}),
         Block::heading(QStringLiteral("六、未成年人保护")),
         Block::paragraph(QStringLiteral("本服务不面向 18 岁以下用户。我们不会主动收集未成年人个人"
                                         "信息，若发现已收集，将立即删除。")),
         Block::heading(QStringLiteral("七、政策变更")),
         Block::paragraph(
             QStringLiteral("本政策可能随服务调整而更新，重大变更将通过应用内通知或邮件告知。")),
         Block::heading(QStringLiteral("八、联系我们")),
         Block::paragraph(QStringLiteral("如对本政策有疑问，请通过应用内「在线客服」联系我们。")),
         Block::closingNote(
             QStringLiteral("我们承诺：除法律强制要求外，不会出售、出租、转让您的个人信息。"))}};
    return kText;
}

} // namespace xbpanel
