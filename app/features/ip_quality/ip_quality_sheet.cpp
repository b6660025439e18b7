/*
 * Puts the detail page in a scaffold with a retry action and shows it as a sheet. The action and
 * the page meet only in the address's provider: pressing the button invalidates it, and both
 * states, which watch it, rebuild as the new lookup proceeds. showIpQualitySheet() suspends until
 * the sheet is closed.
 */
#include "app/features/ip_quality/ip_quality_sheet.h"

#include "app/features/ip_quality/ip_quality_detail.h"
#include "app/features/ip_quality/ip_quality_glyphs.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/ip_quality_provider.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/controls/icon_button_data.h"
#include "lumiq_ui/sheet/sheet_presentation.h"
#include "reactive/container.h"

namespace features::ip_quality {
namespace {

class IpQualitySheetState final : public ui::ScreenState<IpQualitySheet> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const auto& words = l10n::AppLocalizations::of(context);
        // The watch inside the action's options subscribes this state too, so the button's loading
        // mark follows a lookup started elsewhere as well.
        return std::make_shared<ui::Scaffold>(ui::ScaffoldOptions{
            .body = std::make_shared<IpQualityDetail>(component().container(), component().ip()),
            .title = QString::fromStdString(words.outboundIp()),
            .actions = {
                {.glyph = checkAgainGlyph(),
                 .onPressed = m_checkAgain,
                 .tooltip = QString::fromStdString(words.ipQualityRetry()),
                 .isLoading = watch(providers::ipQualityProvider(component().ip())).isLoading()}}});
    }

protected:
    void initState() override
    {
        // Made once, so every build hands the button the same callback. It looks up the component
        // when pressed, not when created, and so uses the address held at that moment.
        m_checkAgain = lumiq::sharedCallback([this] {
            component().container().invalidate(providers::ipQualityProvider(component().ip()));
        });
    }

private:
    lumiq::SharedCallback m_checkAgain;
};

} // namespace

std::unique_ptr<toolkit::State> IpQualitySheet::createState() const
{
    return std::make_unique<IpQualitySheetState>();
}

QCoro::Task<void> showIpQualitySheet(toolkit::BuildContext& context, reactive::Container& container,
                                     std::string ip)
{
    // The builder owns a copy of the address because it can run after this call's arguments are
    // gone. The container is captured by reference and is not kept alive.
    auto showing = lumiq::showSheet(
        [&container, ip](toolkit::BuildContext&) -> toolkit::ComponentPtr {
            return std::make_shared<IpQualitySheet>(container, ip);
        },
        context);
    (void)co_await std::move(showing);
}

} // namespace features::ip_quality
