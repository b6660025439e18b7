#include "app/features/connection/views/mitm_exchange_view.h"

#include "app/features/connection/views/mitm_exchange_detail.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/mitm_capture.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/indicators/null_status.h"

#include "reactive/container.h"

#include "toolkit/widgets/layout_components.h"

namespace features::connection {

namespace {

using ExchangeValue = reactive::AsyncValue<std::optional<models::MitmExchange>>;

class MitmExchangeViewState final : public ui::ScreenState<MitmExchangeView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
        const ExchangeValue exchangeValue =
            watch(providers::mitmExchangeProvider(component().id()));
        const std::optional<models::MitmExchange>* loaded = exchangeValue.data();
        toolkit::ComponentPtr body;
        lumiq::PopupMenuItems menu;
        if (!loaded && exchangeValue.isLoading()) {
            body = std::make_shared<toolkit::Align>(std::make_shared<lumiq::ActivityIndicator>());
        } else if (!loaded || !*loaded) {
            body = std::make_shared<lumiq::NullStatus>(
                ui::nullStatusIllustration(ui::NullStatusIllustration::Requests),
                lumiq::NullStatusOptions{
                    .label = QString::fromStdString(messages.httpRequestCleared())});
        } else {
            const models::MitmExchange& exchange = **loaded;
            body = std::make_shared<MitmExchangeDetail>(component().container(), exchange);
            if (component().actions()) {
                MitmExchangeFetch fetch =
                    [exchange]() -> QCoro::Task<std::optional<models::MitmExchange>> {
                    co_return exchange;
                };
                menu = mitmExchangeMenuItems(
                    messages, component().actions(), std::move(fetch), component().localModules(),
                    {exchange.pending, exchange.responseSize, exchange.status, exchange.url});
            }
        }
        return std::make_shared<ui::Scaffold>(ui::ScaffoldOptions{
            .body = std::move(body),
            .title = QString::fromStdString(messages.details(messages.request())),
            .menuItems = std::move(menu)});
    }
};

} // namespace

std::unique_ptr<toolkit::State> MitmExchangeView::createState() const
{
    return std::make_unique<MitmExchangeViewState>();
}

} // namespace features::connection
