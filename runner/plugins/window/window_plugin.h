#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace plugins {
class ChannelRegistry;
}

namespace runner {

// The native side of the "window" channel, over any top-level widget: the window's calls, and
// its events sent back to the application as "onEvent" {"name"}. While closing is prevented, a
// close by the user only becomes the "close" event; "close" from the application closes for
// real. This platform draws no translucent effects; the "hidden" title bar style leaves the
// window without the system frame, the application drawing its own header bar. Registers itself
// for its life.
class WindowPlugin final : public QObject {
public:
    WindowPlugin(plugins::ChannelRegistry& registry, QWidget& window);
    ~WindowPlugin() override;

    [[nodiscard]] bool skipsTaskbar() const { return m_skipTaskbar; }
    [[nodiscard]] const QString& titleBarStyle() const { return m_titleBarStyle; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<QVariant> handle(QString method, QVariant arguments);
    [[nodiscard]] QVariant query(const QString& method) const;
    void command(const QString& method, const QVariantMap& arguments);
    void setBounds(const QVariantMap& arguments);
    void setTitleBarStyle(const QString& style);
    void setAlwaysOnTop(bool value);
    void setWindowFlagKeepingVisibility(Qt::WindowType flag, bool on);
    void focusBorrowedWindow(const QVariant& handle) const;
    void reportStateChange(Qt::WindowStates before, Qt::WindowStates after);
    void sendEvent(const char* name);

    plugins::ChannelRegistry& m_registry;
    QPointer<QWidget> m_window;
    bool m_preventClose = false;
    bool m_closing = false;
    bool m_skipTaskbar = false;
    QString m_titleBarStyle = QStringLiteral("normal");
};

} // namespace runner
