#include "app/xboard/pages/legal/terms_page.h"

namespace xbpanel {

const XbLegalText& xbTermsText()
{
    using Block = XbLegalBlock;
    static const XbLegalText kText{
        QStringLiteral("用户协议"),
        QStringLiteral("用户协议"),
        QStringLiteral("2026-06-20"),
        {Block::paragraph(QStringLiteral("欢迎使用本服务。请在使用前仔细阅读本协议，您完成注册或使"
                                         "用服务即视为同意本协议全部内容。")),
         Block::heading(QStringLiteral("一、服务说明")),
         Block::bullets(
             {QStringLiteral("本服务提供网络加速、节点订阅与连接管理功能。"),
              QStringLiteral("本服务以订阅套餐形式提供，流量、速率与有效期以所购套餐为准。")}),
         Block::heading(QStringLiteral("二、账号注册与使用")),
         Block::bullets({QStringLiteral("请使用真实邮箱注册，并妥善保管账号密码。"),
                         QStringLiteral("一人一号，禁止出借、共享、转售账号或批量注册。"),
                         QStringLiteral("账号被盗或密码泄露造成的损失，由用户自行承担。")}),
         Block::heading(QStringLiteral("三、用户行为规范")),
         Block::paragraph(QStringLiteral("您不得利用本服务从事下列行为（下文所称宪法与国家，指您"
                                         "所在国家或地区的宪法与国家）：")),
         Block::bullets({QStringLiteral("反对宪法确定的基本原则，危害国家安全。"),
                         QStringLiteral("损害国家荣誉和利益，破坏民族团结。"),
                         QStringLiteral("破坏国家宗教政策，宣扬邪教。"),
                         QStringLiteral("散布谣言，扰乱社会秩序。"),
                         QStringLiteral("传播淫秽、赌博、暴力或恐怖内容。"),
                         QStringLiteral("侮辱或诽谤他人，侵害他人合法权益。"),
                         QStringLiteral("发起网络攻击，包括入侵、爬取与 DDoS。"),
                         QStringLiteral("滥用流量或向节点发送异常请求。"),
                         QStringLiteral("将服务用于商业转售或二次分发。"),
                         QStringLiteral("法律法规禁止的其他用途。")}),
         Block::heading(QStringLiteral("四、订阅与付款")),
         Block::bullets({QStringLiteral("订阅期自购买之日起计算，到期后服务停止。"),
                         QStringLiteral("除法律规定的情形外，已支付的费用不予退还。"),
                         QStringLiteral("套餐权益、流量额度与节点权限以套餐说明为准。")}),
         Block::heading(QStringLiteral("五、违约处理")),
         Block::bullets(
             {QStringLiteral("用户违约时，我们可立即暂停或终止服务，并保留追究法律责任的权利。"),
              QStringLiteral("因违约采取的封禁、扣除流量、清空订阅记录等措施，不予退款。")}),
         Block::heading(QStringLiteral("六、服务与协议变更")),
         Block::bullets({QStringLiteral("套餐、节点、价格与功能可能调整，重大变更会提前通知。"),
                         QStringLiteral("本协议可能更新，以应用内或官网发布的最新版本为准。"),
                         QStringLiteral("您继续使用本服务，即表示接受更新后的协议。")}),
         Block::heading(QStringLiteral("七、争议解决")),
         Block::bullets(
             {QStringLiteral("本协议适用新加坡法律。"),
              QStringLiteral("协商不成的争议，提交服务提供方所在地有管辖权的法院解决。")}),
         Block::closingNote(
             QStringLiteral("如对协议条款有疑问，请通过应用内「在线客服」联系我们。"))}};
    return kText;
}

} // namespace xbpanel
