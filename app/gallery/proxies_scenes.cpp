#include "app/gallery/proxies_scenes.h"

#include "app/common/app_state.h"
#include "app/gallery/scene_layout.h"
#include "app/gallery/scene_window.h"
#include "app/models/core/group.h"
#include "app/models/settings/config.h"
#include "app/presentation/dialogs.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/delay_data_source.h"
#include "app/providers/derived_config.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/pending_delay_tests.h"
#include "app/providers/runtime_holders.h"
#include "app/views/proxies/proxy_card.h"

#include "lumiq_ui/measure.h"
#include "reactive/container.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/state.h"

namespace ui::gallery {
namespace {

using models::ProxyCardType;
using toolkit::ComponentPtr;

constexpr const char* kTestUrl = "https://probe.test/generate_204";
constexpr double kCardWidth = 200;

models::Proxy proxyOf(std::string name, std::string type)
{
    models::Proxy proxy;
    proxy.name = std::move(name);
    proxy.type = std::move(type);
    return proxy;
}

models::Group groupOf(std::string name, models::GroupType type, std::vector<models::Proxy> all,
                      std::string now)
{
    models::Group group;
    group.name = std::move(name);
    group.type = type;
    group.all = std::move(all);
    group.now = std::move(now);
    group.testUrl = kTestUrl;
    return group;
}

// A card as high as the layouts make its row.
class SizedCard final : public toolkit::StatelessComponent {
public:
    SizedCard(ProxyCardType type, ComponentPtr card) : m_type(type), m_card(std::move(card)) {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        return toolkit::ConstrainedBox::sized(
            kCardWidth, proxies::proxyCardExtent(lumiq::Measure::of(context), m_type), m_card);
    }

private:
    ProxyCardType m_type;
    ComponentPtr m_card;
};

// The cards over a state container of their own: a selector using hk, a URL test with jp
// pinned while the core uses hk, and latencies and tests in every phase.
class ProxyCardBoard final : public toolkit::StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
};

class ProxyCardBoardState final : public toolkit::StateOf<ProxyCardBoard> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        std::vector<ComponentPtr> columns;
        for (const ProxyCardType type :
             {ProxyCardType::Loose, ProxyCardType::Standard, ProxyCardType::Compact})
            columns.push_back(fixedWidth(kCardWidth, packedColumn(cardsOf(type), 8)));
        toolkit::FlexOptions row;
        row.spacing = 12;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        return std::make_shared<toolkit::Align>(
            std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets::all(16),
                std::make_shared<toolkit::Flex>(row, std::move(columns))),
            toolkit::Alignment::topLeft);
    }

protected:
    void initState() override
    {
        auto overrides =
            providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&m_dialogs));
        records::OrderedMap<std::string, std::string> chosen;
        chosen.set("Auto", "jp");
        chosen.set("Pick", "hk");
        overrides.push_back(providers::selectedMapProvider.overrideWithValue(chosen));
        overrides.push_back(
            providers::currentProfileProvider.overrideWithValue(std::optional<models::Profile>()));
        m_container = std::make_unique<reactive::Container>(std::move(overrides));
        const std::vector<models::Proxy> members{
            proxyOf("hk", "Shadowsocks"), proxyOf("jp", "Vmess"),
            proxyOf("sg", "Trojan"),      proxyOf("us-west-long-name-relay-01", "Hysteria2"),
            proxyOf("de", "Vless"),       proxyOf("fr", "Wireguard")};
        m_container->notifier(providers::groupsProvider)
            ->setState({groupOf("Pick", models::GroupType::Selector, members, "hk"),
                        groupOf("Auto", models::GroupType::URLTest, members, "hk")});
        m_container->notifier(providers::delayDataSourceProvider)
            ->apply({{"hk", kTestUrl, 86},
                     {"jp", kTestUrl, 240},
                     {"us-west-long-name-relay-01", kTestUrl, 812},
                     {"fr", kTestUrl, -1}});
        const std::string queued = providers::delayTestKey(kTestUrl, "sg");
        const std::string running = providers::delayTestKey(kTestUrl, "de");
        m_container->notifier(providers::pendingDelayTestsProvider)
            ->update({.acquired = {queued, running}, .started = {running}});
    }

private:
    std::vector<ComponentPtr> cardsOf(ProxyCardType type)
    {
        const auto card = [&](const char* group, models::GroupType groupType, models::Proxy proxy) {
            return std::make_shared<SizedCard>(
                type, std::make_shared<proxies::ProxyCard>(
                          *m_container, proxies::ProxyCard::Options{.groupName = group,
                                                                    .groupType = groupType,
                                                                    .proxy = std::move(proxy),
                                                                    .cardType = type,
                                                                    .testUrl = kTestUrl}));
        };
        using models::GroupType;
        return {
            card("Pick", GroupType::Selector, proxyOf("hk", "Shadowsocks")),
            card("Auto", GroupType::URLTest, proxyOf("jp", "Vmess")),
            card("Auto", GroupType::URLTest, proxyOf("hk", "Shadowsocks")),
            card("Pick", GroupType::Selector, proxyOf("sg", "Trojan")),
            card("Pick", GroupType::Selector, proxyOf("de", "Vless")),
            card("Pick", GroupType::Selector, proxyOf("fr", "Wireguard")),
            card("Pick", GroupType::Selector, proxyOf("us-west-long-name-relay-01", "Hysteria2")),
            card("Pick", GroupType::Selector, proxyOf("Auto", "URLTest"))};
    }

    presentation::Dialogs m_dialogs{*sceneWords()};
    std::unique_ptr<reactive::Container> m_container;
};

std::unique_ptr<toolkit::State> ProxyCardBoard::createState() const
{
    return std::make_unique<ProxyCardBoardState>();
}

} // namespace

ComponentPtr proxyCardsScene()
{
    return std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
        .size = kProxyCardsSceneSize - QSizeF(32, 32), .home = std::make_shared<ProxyCardBoard>()});
}

} // namespace ui::gallery
