#pragma once

#include "app/enum/app_state_enums.h"
#include "app/plugins/channel/method_channel.h"

#include <QCoroTask>
#include <QRectF>
#include <QSizeF>

#include <cstdint>
#include <optional>
#include <vector>

namespace plugins {

class WindowListener;

enum class TitleBarStyle { Normal, Hidden };
enum class WindowEffect { None, Mica, Blur };

// The application's end of the window channel: one method per native call, and the fan-out of
// the native window's events to listeners. A query whose answer the caller uses fails with a
// PlatformException "bad_result" when the native side answers null; every other failure of the
// channel reaches the caller as it came. Listeners may come and go during a dispatch: one
// removed meanwhile is not called. Main thread only.
class DesktopWindow final {
public:
    explicit DesktopWindow(MethodChannel channel);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    void addListener(WindowListener& listener);
    void removeListener(WindowListener& listener);

    QCoro::Task<void> ensureInitialized();
    QCoro::Task<void> setTitleBarStyle(TitleBarStyle style);
    // Leaves out of the call whatever is not given.
    QCoro::Task<void> setBounds(std::optional<double> x, std::optional<double> y,
                                std::optional<double> width = std::nullopt,
                                std::optional<double> height = std::nullopt);
    QCoro::Task<QRectF> getBounds();
    QCoro::Task<void> setMinimumSize(QSizeF size);
    QCoro::Task<void> setPreventClose(bool value);
    QCoro::Task<void> show();
    QCoro::Task<void> focus();
    QCoro::Task<void> hide();
    QCoro::Task<void> close();
    QCoro::Task<void> minimize();
    QCoro::Task<void> maximize();
    QCoro::Task<void> unmaximize();
    QCoro::Task<void> setFullScreen(bool value);
    QCoro::Task<void> setAlwaysOnTop(bool value);
    QCoro::Task<bool> isAlwaysOnTop();
    QCoro::Task<bool> isMaximized();
    QCoro::Task<bool> isMinimized();
    QCoro::Task<bool> isFullScreen();
    QCoro::Task<bool> isVisible();
    QCoro::Task<bool> isEffectSupported(WindowEffect effect);
    // tint is ARGB.
    QCoro::Task<void> setEffect(WindowEffect effect, std::uint32_t tint,
                                models::Brightness brightness);
    QCoro::Task<void> setSkipTaskbar(bool value);
    QCoro::Task<void> setRoundedCorners(bool value);
    QCoro::Task<void> startDragging();
    // Brings another program's window, known by its native handle, to the front.
    QCoro::Task<void> focusBorrowedWindow(std::int64_t handle);

private:
    QCoro::Task<void> call(QString method, QVariant arguments = {});
    QCoro::Task<QVariant> query(QString method, QVariant arguments = {});
    QCoro::Task<bool> queryBool(QString method, QVariant arguments = {});
    QCoro::Task<QVariant> onPlatformCall(QString method, QVariant arguments);
    void dispatch(const QVariant& arguments);

    MethodChannel m_channel;
    std::vector<WindowListener*> m_listeners;
};

[[nodiscard]] QString wireName(WindowEffect effect);

} // namespace plugins
