// A second floor: the bare window of floor_window.cpp drawing the text that the program's first
// frame shows on a fresh data folder (its home page under the welcome dialog), in regular and
// bold. The empty window never looks for a font; this one pays what Qt needs to show that text
// (the font configuration, the Latin face, the CJK fallback and their glyphs) and nothing else.
#include <QApplication>
#include <QPainter>
#include <QStringList>
#include <QWidget>

namespace {

class TextWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        static const QStringList titles = {QStringLiteral("Ombrel加速"),
                                           QStringLiteral("首页"),
                                           QStringLiteral("节点"),
                                           QStringLiteral("我的"),
                                           QStringLiteral("设置"),
                                           QStringLiteral("欢迎使用"),
                                           QStringLiteral("安全加密"),
                                           QStringLiteral("最小化收集"),
                                           QStringLiteral("同意并开始"),
                                           QStringLiteral("退出"),
                                           QStringLiteral("登录解锁全部功能"),
                                           QStringLiteral("数据存于海外新加坡"),
                                           QStringLiteral("代理模式")};
        static const QStringList lines = {
            QStringLiteral("使用前，请了解以下隐私与安全说明"),
            QStringLiteral("采用业界标准的加密传输协议，为你的网络连接建立安全隧道，有效防止数据在"
                           "传输过程中被窃听或篡改。"),
            QStringLiteral("你的账号与订阅数据存储在位于新加坡的服务器，遵循新加坡《个人数据保护法"
                           "》(PDPA) 等当地数据保护标准妥善保管。"),
            QStringLiteral("我们仅收集为你提供服务所必需的信息（如邮箱、订阅与订单记录），并采取加"
                           "密等技术措施保护你的数据安全。"),
            QStringLiteral("继续使用即表示你已阅读并同意 用户协议 与 隐私政策"),
            QStringLiteral("未登录 · 登录后即可连接"),
            QStringLiteral("出口信息 出口 IP 检测中…"),
            QStringLiteral("网络接管方式 系统代理 虚拟网卡 (TUN) 智能 全局"),
            QStringLiteral("下载 0 Kbps 上传 延迟 --"),
            QStringLiteral("未登录 点击登录 / 注册"),
            QStringLiteral("v0.0.1-202611120010 内核 Pelaxon 0.9.3")};
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        QFont bold = font();
        bold.setBold(true);
        int y = 30;
        painter.setFont(bold);
        for (const QString& title : titles) {
            painter.drawText(20, y, title);
            y += 22;
        }
        painter.setFont(font());
        for (const QString& line : lines) {
            painter.drawText(20, y, line);
            y += 20;
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TextWindow window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.setGeometry(10, 10, 1280, 720);
    window.show();
    return application.exec();
}
