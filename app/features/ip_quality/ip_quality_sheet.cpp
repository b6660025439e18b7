#include "app/features/ip_quality/ip_quality_sheet.h"

#include "app/features/ip_quality/ip_quality_detail.h"
#include "app/features/ip_quality/ip_quality_glyphs.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/ip_quality_provider.h"
#include "app/ui/scaffold/scaffold.h"

#include "lumiq_ui/controls/icon_button_data.h"
#include "lumiq_ui/sheet/sheet_presentation.h"
#include "reactive/container.h"
#include "reactive/subscription.h"
#include "toolkit/widgets/state.h"

namespace ip_quality {
namespace {

class IpQualitySheetState final : public toolkit::StateOf<IpQualitySheet> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const auto& words = l10n::AppLocalizations::of(context);
        return std::make_shared<ui::Scaffold>(ui::ScaffoldOptions{
            .body = std::make_shared<IpQualityDetail>(component().container(), component().ip()),
            .title = QString::fromStdString(words.outboundIp()),
            .actions = {{.glyph = checkAgainGlyph(),
                         .onPressed = m_checkAgain,
                         .tooltip = QString::fromStdString(words.ipQualityRetry()),
                         .isLoading = m_loading}}});
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        const auto member = providers::ipQualityProvider(component().ip());
        m_checkAgain = lumiq::sharedCallback([this] {
            component().container().invalidate(providers::ipQualityProvider(component().ip()));
        });
        m_watch = container.listen(
            member, [this](const auto*, const reactive::AsyncValue<models::IpQuality>& value) {
                setState([&] { m_loading = value.isLoading(); });
            });
        m_loading = container.read(member).isLoading();
    }
    void dispose() override { m_watch = {}; }

private:
    lumiq::SharedCallback m_checkAgain;
    bool m_loading = false;
    reactive::Subscription m_watch;
};

} // namespace

std::unique_ptr<toolkit::State> IpQualitySheet::createState() const
{
    return std::make_unique<IpQualitySheetState>();
}

QCoro::Task<void> showIpQualitySheet(toolkit::BuildContext& context, reactive::Container& container,
                                     std::string ip)
{
    auto showing = lumiq::showSheet(
        [&container, ip](toolkit::BuildContext&) -> toolkit::ComponentPtr {
            return std::make_shared<IpQualitySheet>(container, ip);
        },
        context);
    (void)co_await std::move(showing);
}

} // namespace ip_quality
