#include "app/views/developer/developer_view.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/settings_holders.h"
#include "app/ui/list_item.h"
#include "app/ui/list_section.h"
#include "app/ui/scaffold/base_scaffold.h"

#include "lumiq_ui/context.h"
#include "lumiq_ui/lumiq_list.h"
#include "reactive/container.h"
#include "reactive/subscription.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/text_components.h"

namespace developer {
namespace {

class DeveloperViewState final : public toolkit::StateOf<DeveloperView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        reactive::Container& container = component().container();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const QString title = QString::fromStdString(words.developerMode());
        auto store = [&container](bool on) {
            container.notifier(providers::appSettingProvider)
                ->update([on](models::AppSettingProps props) {
                    props.developerMode = on;
                    return props;
                });
        };
        toolkit::ComponentPtr section = ui::buildListSection(
            {ui::ListItem::toggle(std::move(store), std::make_shared<toolkit::Text>(title),
                                  container.read(providers::appSettingProvider).developerMode)});
        const toolkit::EdgeInsets padding{16, lumiq::headerExtentOf(context), 16,
                                          lumiq::bottomClearanceOf(context) + 16};
        return std::make_shared<ui::BaseScaffold>(
            title, std::make_shared<lumiq::LumiqListView>(
                       lumiq::LumiqListItems{.itemCount = 1,
                                             .itemBuilder = [section](toolkit::BuildContext&,
                                                                      int) { return section; }},
                       toolkit::ScrollViewOptions{}, padding));
    }

protected:
    void initState() override
    {
        m_watcher = component().container().listen(
            providers::appSettingProvider.select(
                [](const models::AppSettingProps& settings) { return settings.developerMode; }),
            [this](const auto*, const auto&) { setState(); });
    }
    void dispose() override { m_watcher = {}; }

private:
    reactive::Subscription m_watcher;
};

} // namespace

std::unique_ptr<toolkit::State> DeveloperView::createState() const
{
    return std::make_unique<DeveloperViewState>();
}

} // namespace developer
