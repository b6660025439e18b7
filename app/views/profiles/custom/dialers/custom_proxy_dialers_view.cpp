#include "app/views/profiles/custom/dialers/custom_proxy_dialers_view.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/custom_profile_data_provider.h"
#include "app/providers/stored_lists_provider.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"
#include "app/views/profiles/custom/dialer_choice.h"
#include "app/views/profiles/custom/dialers/choose_proxy_dialer.h"
#include "app/views/profiles/custom/dialers/proxy_dialer_item.h"

#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/kit/keyed_subtree.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/scroll/scroll.h"
#include "lumiq_ui/sheet/sheet_scopes.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_controller.h"

#include <optional>
#include <string>
#include <vector>

namespace views::profiles {
namespace {

using Names = std::optional<records::OrderedSet<std::string>>;

constexpr double kSideInset = 16;
constexpr double kBottomSpace = 24;
constexpr double kRowEstimate = 64;

auto listedNamesOf(std::int64_t profileId)
{
    return providers::customProfileDataProvider(profileId).select(
        [](const std::optional<models::CustomProfileData>& data) -> Names {
            return data ? Names(models::proxyNames(*data)) : std::nullopt;
        });
}

class CustomProxyDialersViewState final : public ui::ScreenState<CustomProxyDialersView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        ui::ScaffoldOptions frame;
        frame.title = QString::fromStdString(words.dialerProxy());
        const std::optional<std::vector<models::CustomProxy>> rows = listed();
        if (!rows) {
            frame.isLoading = true;
            frame.body = toolkit::ConstrainedBox::sized(std::nullopt, std::nullopt);
            return std::make_shared<ui::Scaffold>(std::move(frame));
        }
        if (rows->empty()) {
            frame.body = std::make_shared<lumiq::NullStatus>(
                ui::nullStatusIllustration(ui::NullStatusIllustration::Proxies),
                lumiq::NullStatusOptions{.label = QString::fromStdString(words.appProxiesEmpty()),
                                         .illustrationSeed = component().illustrationSeed()});
            return std::make_shared<ui::Scaffold>(std::move(frame));
        }
        frame.body = listOf(context, *rows);
        return std::make_shared<ui::Scaffold>(std::move(frame));
    }

protected:
    void initState() override { m_scroll = lumiq::createPageScrollController(context()); }

private:
    // None while the stored proxies or the profile's snapshot are still loading. The snapshot's
    // other changes leave the rows as they are: only its proxy names are watched.
    [[nodiscard]] std::optional<std::vector<models::CustomProxy>> listed()
    {
        const reactive::AsyncValue<providers::CustomProxies> stored =
            watch(providers::customProxiesProvider);
        const Names names = watch(listedNamesOf(component().profileId()));
        const std::optional<models::CustomProfileData> data =
            container().read(providers::customProfileDataProvider(component().profileId()));
        if (!stored.data() || !names || !data)
            return std::nullopt;
        return profiles::dialerRows(*stored.data(), *data);
    }

    toolkit::ComponentPtr listOf(toolkit::BuildContext& context,
                                 const std::vector<models::CustomProxy>& rows)
    {
        auto shown = std::make_shared<const std::vector<models::CustomProxy>>(rows);
        const int count = static_cast<int>(shown->size());
        lumiq::LumiqListItems items;
        items.itemCount = count;
        items.estimatedExtent = kRowEstimate;
        items.itemBuilder = [this, shown, count](toolkit::BuildContext&, int index) {
            const models::CustomProxy& proxy = (*shown)[static_cast<std::size_t>(index)];
            const toolkit::Key key = toolkit::Key::value(static_cast<long long>(proxy.id));
            return std::make_shared<lumiq::KeyedSubtree>(
                key, std::make_shared<lumiq::ItemPositionProvider>(
                         lumiq::itemPositionForIndex(index, count),
                         std::make_shared<ProxyDialerItem>(component().container(),
                                                           component().profileId(), proxy,
                                                           [this, proxy] { choose(proxy); })));
        };
        items.findChildIndexCallback = [shown](const toolkit::Key& key) -> std::optional<int> {
            for (std::size_t at = 0; at < shown->size(); ++at)
                if (toolkit::Key::value(static_cast<long long>((*shown)[at].id)) == key)
                    return static_cast<int>(at);
            return std::nullopt;
        };
        toolkit::ScrollViewOptions scrolling;
        scrolling.scrollable.controller = m_scroll.get();
        const toolkit::EdgeInsets padding{kSideInset, lumiq::toolbarExtentOf(context), kSideInset,
                                          lumiq::bottomClearanceOf(context) + kBottomSpace};
        lumiq::ScrollbarOptions bar;
        bar.controller = m_scroll.get();
        return std::make_shared<lumiq::Scrollbar>(
            std::move(bar), std::make_shared<lumiq::LumiqListView>(std::move(items),
                                                                   std::move(scrolling), padding));
    }

    void choose(const models::CustomProxy& proxy)
    {
        if (!isMounted())
            return;
        auto choosing =
            chooseProxyDialer(context(), component().container(), component().profileId(), proxy);
        reactive::spawn(std::move(choosing), "dialer choice");
    }

    std::unique_ptr<toolkit::ScrollController> m_scroll;
};

} // namespace

std::unique_ptr<toolkit::State> CustomProxyDialersView::createState() const
{
    return std::make_unique<CustomProxyDialersViewState>();
}

toolkit::ComponentPtr customProxyDialersPage(reactive::Container& container, std::int64_t profileId)
{
    return std::make_shared<CustomProxyDialersView>(container, profileId);
}

} // namespace views::profiles
