#include "app/xboard/widgets/xb_update_dialog.h"

#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/xb_update_providers.h"
#include "app/xboard/services/update/xb_update_source_ranking.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_dialog.h"
#include "app/xboard/widgets/xb_update_dialog_view.h"

#include "reactive/cancel_token.h"
#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"
#include "reactive/timer_service.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/state.h"

#include <QUrl>

#include <optional>

namespace xbpanel {
namespace {

constexpr char kUpdateNoLink[] = "无法打开下载链接，请重试";
constexpr char kUpdateNotPrepared[] = "无法准备更新，请重试";
constexpr char kUpdateOpening[] = "正在打开浏览器…";
constexpr char kUpdateHandedOver[] = "已交给浏览器；若下载失败，可换一条线路";
constexpr char kUpdateNotOpened[] = "未能打开浏览器，可重试或换线路";
constexpr char kUpdateDismissed[] = "dialog dismissed";
constexpr reactive::Milliseconds kUpdateRepaintGap{100};
constexpr reactive::Milliseconds kUpdateCloseDelay{500};

class XbUpdateDialogState final : public toolkit::StateOf<XbUpdateDialog> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        guardPops(context);
        const std::string* source =
            m_browserIndex < m_browserSources.size() ? &m_browserSources[m_browserIndex] : nullptr;
        XbUpdateDialogLook look{.versionName = m_info.versionName,
                                .changelog = m_info.changelog,
                                .force = m_info.force,
                                .phase = m_phase,
                                .progress = m_progress,
                                .received = m_received,
                                .total = m_total,
                                .error = m_error,
                                .browserSourceCount = m_browserSources.size(),
                                .browserIndex = m_browserIndex,
                                .browserHost = source ? QUrl(QString::fromStdString(*source)).host()
                                                      : QString(),
                                .browserStatus = m_browserStatus,
                                .busy = busy()};
        XbUpdateDialogActions actions{.later = [this] { close(); },
                                      .update = [this] { onUpdate(); },
                                      .browser = [this] { fallbackToBrowser(); },
                                      .reopen = [this] { launchBrowser(false); },
                                      .next = [this] { nextBrowserSource(); }};
        return std::make_shared<XbUpdateDialogView>(std::move(look), std::move(actions));
    }

protected:
    void initState() override { m_info = component().update(); }

    void dispose() override
    {
        if (m_popEntry && m_route)
            m_route->unregisterPopEntry(*m_popEntry);
        m_closeTimer.cancel();
        if (m_cancel)
            m_cancel->cancel(kUpdateDismissed);
        if (m_ranking)
            m_ranking->cancel();
    }

private:
    [[nodiscard]] reactive::Container& container() const { return component().container(); }
    [[nodiscard]] bool busy() const
    {
        return m_phase == XbUpdatePhase::selecting || m_phase == XbUpdatePhase::downloading ||
               m_launching;
    }

    // Back and the barrier leave the dialog in place while a step runs, and always for a
    // forced update.
    void guardPops(toolkit::BuildContext& context)
    {
        if (m_popEntry)
            return;
        m_route = toolkit::ModalRoute::enclosing(context);
        if (!m_route)
            return;
        m_popEntry = std::make_shared<toolkit::PopEntry>();
        m_popEntry->canPop = [this] { return !busy() && !m_info.force; };
        m_route->registerPopEntry(m_popEntry);
    }

    void close()
    {
        toolkit::NavigatorState* navigator = m_route ? m_route->navigator() : nullptr;
        if (!navigator)
            return;
        if (m_route->isCurrent())
            navigator->pop();
        else
            navigator->removeRoute(*m_route);
    }

    void fail(QString message)
    {
        setState([this, &message] {
            m_phase = XbUpdatePhase::failed;
            m_error = std::move(message);
            m_cancel.reset();
        });
    }

    void onUpdate()
    {
        if (busy())
            return;
        setState([this] {
            m_phase = XbUpdatePhase::selecting;
            m_progress = 0;
            m_received = 0;
            m_total = 0;
            m_error.reset();
        });
        reactive::spawn(runUpdate(), "update dialog install");
    }

    QCoro::Task<void> runUpdate()
    {
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        try {
            const bool inApp = container().read(xbInAppUpdateSupportedProvider);
            const std::shared_ptr<ContainerUpdateChecks> checks =
                container().read(manualUpdateChecksProvider);
            if (inApp && checks && container().read(xboardSdkProvider) != nullptr) {
                QCoro::Task<std::optional<UpdateCheckResult>> checking = checks->checkNow();
                const std::optional<UpdateCheckResult> checked = co_await std::move(checking);
                if (!alive.isAlive())
                    co_return;
                if (const auto* found = checked ? std::get_if<UpdateAvailable>(&*checked) : nullptr)
                    m_info = found->update;
            }
            QCoro::Task<std::vector<std::string>> resolving = resolveSources();
            std::vector<std::string> sources = co_await std::move(resolving);
            if (!alive.isAlive())
                co_return;
            if (!inApp) {
                openInBrowser(std::move(sources));
                co_return;
            }
            if (sources.empty()) {
                fail(QString::fromUtf8(kUpdateNoLink));
                co_return;
            }
            reactive::CancelToken token;
            setState([this, &token] {
                m_phase = XbUpdatePhase::downloading;
                m_cancel = token;
            });
            XbInstallerDownload request;
            for (const std::string& source : sources)
                request.urls.emplace_back(QString::fromStdString(source));
            request.cancelToken = token;
            request.sha256 = m_info.sha256;
            request.onProgress = [this, alive](qint64 received, qint64 total) {
                if (alive.isAlive())
                    onProgress(received, total);
            };
            const std::shared_ptr<const XbUpdateDownload> download =
                container().read(xbUpdateDownloadProvider);
            QCoro::Task<DownloadResult> downloading = (*download)(std::move(request));
            const DownloadResult result = co_await std::move(downloading);
            if (!alive.isAlive())
                co_return;
            if (result == DownloadResult::success) {
                m_cancel.reset();
                m_closeTimer =
                    container().timers().schedule(kUpdateCloseDelay, [this] { close(); });
                co_return;
            }
            fail(downloadResultMessage(result));
        } catch (const std::exception&) {
            if (alive.isAlive())
                fail(QString::fromUtf8(kUpdateNotPrepared));
        }
    }

    void onProgress(qint64 received, qint64 total)
    {
        const reactive::Milliseconds now = container().timers().now();
        if (m_lastRepaint && now - *m_lastRepaint < kUpdateRepaintGap)
            return;
        m_lastRepaint = now;
        setState([this, received, total] {
            m_received = received;
            m_total = total;
            m_progress = total < 1 ? 0.0 : static_cast<double>(received) / total;
        });
    }

    // The mirrors of the update, by the user's country and then by which deliver a file. Runs
    // only while the dialog is open; the caller checks that again after it.
    QCoro::Task<std::vector<std::string>> resolveSources()
    {
        auto ranking = std::make_shared<XbUpdateSourceRanking>(
            *container().read(xbUpdateRegionLookupFactoryProvider),
            *container().read(xbUpdateSourceProbeFactoryProvider));
        m_ranking = ranking;
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        QCoro::Task<std::vector<std::string>> ranked = ranking->rank(m_info);
        std::vector<std::string> sources = co_await std::move(ranked);
        if (!alive.isAlive())
            co_return std::vector<std::string>{};
        if (m_ranking == ranking)
            m_ranking.reset();
        co_return sources;
    }

    void fallbackToBrowser()
    {
        if (busy())
            return;
        setState([this] {
            m_phase = XbUpdatePhase::selecting;
            m_error.reset();
        });
        reactive::spawn(runBrowserFallback(), "update dialog browser");
    }

    QCoro::Task<void> runBrowserFallback()
    {
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        QCoro::Task<std::vector<std::string>> resolving = resolveSources();
        std::vector<std::string> sources = co_await std::move(resolving);
        if (alive.isAlive())
            openInBrowser(std::move(sources));
    }

    void openInBrowser(std::vector<std::string> sources)
    {
        if (sources.empty()) {
            fail(QString::fromUtf8(kUpdateNoLink));
            return;
        }
        setState([this, &sources] {
            m_browserSources = std::move(sources);
            m_browserIndex = 0;
        });
        launchBrowser(true);
    }

    void launchBrowser(bool tryFollowing)
    {
        if (m_launching || m_browserSources.empty())
            return;
        setState([this] {
            m_phase = XbUpdatePhase::browser;
            m_launching = true;
            m_browserStatus = QString::fromUtf8(kUpdateOpening);
        });
        const std::size_t last = tryFollowing ? m_browserSources.size() - 1 : m_browserIndex;
        bool opened = false;
        for (std::size_t index = m_browserIndex; index <= last && !opened; ++index) {
            m_browserIndex = index;
            const QUrl address(QString::fromStdString(m_browserSources[index]), QUrl::StrictMode);
            opened = address.isValid() && component().hooks().openLink(address);
        }
        setState([this, opened] {
            m_launching = false;
            m_browserStatus = QString::fromUtf8(opened ? kUpdateHandedOver : kUpdateNotOpened);
        });
    }

    void nextBrowserSource()
    {
        if (busy() || m_browserSources.size() < 2)
            return;
        m_browserIndex = (m_browserIndex + 1) % m_browserSources.size();
        launchBrowser(false);
    }

    XbUpdatePhase m_phase = XbUpdatePhase::initial;
    double m_progress = 0;
    qint64 m_received = 0;
    qint64 m_total = 0;
    std::optional<QString> m_error;
    std::optional<reactive::CancelToken> m_cancel;
    std::shared_ptr<XbUpdateSourceRanking> m_ranking;
    std::vector<std::string> m_browserSources;
    std::size_t m_browserIndex = 0;
    bool m_launching = false;
    std::optional<QString> m_browserStatus;
    xboard::AppUpdateModel m_info;
    std::optional<reactive::Milliseconds> m_lastRepaint;
    reactive::TimerHandle m_closeTimer;
    toolkit::ModalRoute* m_route = nullptr;
    std::shared_ptr<toolkit::PopEntry> m_popEntry;
    reactive::LifetimeToken m_lifetime;
};

} // namespace

std::unique_ptr<toolkit::State> XbUpdateDialog::createState() const
{
    return std::make_unique<XbUpdateDialogState>();
}

void showXbUpdateDialog(toolkit::BuildContext& context, reactive::Container& container,
                        xboard::AppUpdateModel update, XbUpdateDialogHooks hooks)
{
    const XbBarrier barrier = update.force ? XbBarrier::Holds : XbBarrier::Dismisses;
    QCoro::Task<toolkit::RouteResult> shown = showXbDialog(
        context, xbBrandColor(context),
        [&container, update = std::move(update),
         hooks = std::move(hooks)](toolkit::BuildContext&) -> toolkit::ComponentPtr {
            return std::make_shared<XbUpdateDialog>(container, update, hooks);
        },
        barrier);
    reactive::spawn(std::move(shown), "update dialog");
}

} // namespace xbpanel
