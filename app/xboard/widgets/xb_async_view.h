#pragma once

#include "app/xboard/widgets/xb_skeleton.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace xbpanel {

// What an asynchronous page body shows. Retrying wins over loading and loading over an error,
// so a page refreshing in the background never shows its error or skeleton with the banner.
enum class XbBodyState { Retrying, Loading, Data, Error };

struct XbAsyncViewOptions {
    bool loading = false;
    bool retrying = false;
    // A panel domain error shows its user message; any other failure the page's errorText.
    std::shared_ptr<const std::exception> loadError = {};
    std::function<void()> onRetry = {};
    std::function<toolkit::ComponentPtr(toolkit::BuildContext&)> builder = {};
    QString retryingText = QStringLiteral("正在刷新服务，请稍候…");
    QString errorText;
    // None: a centred progress ring while loading.
    std::optional<XbSkeletonKind> skeleton = {};
};

// The state switch of a page body: a sync banner while retrying, a spinner or skeleton while
// loading, the builder's content, or the error view with "重试". A change of state cross-fades
// in 280 ms (at once under reduced motion); a rebuild in the same state does not animate. The
// page owns the loading; this view only chooses what to show.
class XbAsyncView final : public toolkit::StatelessComponent {
public:
    static constexpr std::chrono::milliseconds kCrossFade{280};

    explicit XbAsyncView(XbAsyncViewOptions options) : m_options(std::move(options)) {}

    [[nodiscard]] static XbBodyState stateOf(const XbAsyncViewOptions& options);
    // The message of the error view for a failure.
    [[nodiscard]] static QString errorMessageOf(const std::exception* error,
                                                const QString& errorText);

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    XbAsyncViewOptions m_options;
};

} // namespace xbpanel
