#pragma once

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>

namespace xbpanel {

struct CrispWindowConfig {
    int width = 420;
    int height = 720;
    QString title;
    QString userDataFolder;
};

// One desktop web-view window of the platform.
class CrispWebViewWindow {
public:
    virtual ~CrispWebViewWindow() = default;
    // 0 once the web view is gone.
    [[nodiscard]] virtual std::uintptr_t nativeHandle() const = 0;
    virtual QCoro::Task<QString> evaluate(QString script) = 0;
    virtual QCoro::Task<void> launch(QUrl page) = 0;
    virtual QCoro::Task<void> reload() = 0;
    virtual QCoro::Task<void> close() = 0;
    // allow answers whether a navigation may proceed.
    virtual void setNavigationFilter(std::function<bool(const QString& url)> allow) = 0;
    virtual void onLoadError(std::function<void()> handler) = 0;
    virtual void onClosed(std::function<void()> handler) = 0;
};

// Makes web-view windows; tests pass a scripted one.
class CrispWebViewFactory {
public:
    virtual ~CrispWebViewFactory() = default;
    virtual QCoro::Task<bool> isAvailable() = 0;
    virtual QCoro::Task<std::shared_ptr<CrispWebViewWindow>> create(CrispWindowConfig config) = 0;
};

} // namespace xbpanel
