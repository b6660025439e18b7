#include "app/views/profiles/extend/match_target_item.h"

#include "app/database/stores/profiles.h"
#include "app/features/form/selection_sheet.h"
#include "app/l10n/app_localizations.h"
#include "app/models/quelt_config/rule_target.h"
#include "app/providers/derived_config.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/quelt_config_provider.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/sheet/sheet_presentation.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/tonal/more_action_button.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>

namespace views::profiles {
namespace {

using Words = l10n::AppLocalizations;

[[nodiscard]] bool hasGroup(const models::QueltConfig& config, const std::string& name)
{
    return std::ranges::any_of(config.proxyGroups,
                               [&](const models::ProxyGroup& group) { return group.name == name; });
}

[[nodiscard]] std::optional<std::string>
matchTargetOf(const std::optional<models::Profile>& profile)
{
    return profile ? profile->matchTarget : std::nullopt;
}

class MatchTargetItemState final : public ui::ScreenState<MatchTargetItem> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        const std::int64_t id = component().profileId();
        const std::optional<std::string> target =
            matchTargetOf(watch(providers::profileProvider(id)));
        const reactive::AsyncValue<models::QueltConfig> config =
            watch(providers::queltConfigProvider(id));
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        toolkit::TextStyle style =
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context);
        style.fontFamily = QStringLiteral("JetBrainsMono");
        style.color = isMatchTargetValid(target, config.data())
                          ? toolkit::Color(scheme.onSurfaceVariant)
                          : toolkit::Color(scheme.error);
        const QString value = QString::fromStdString(target.value_or(words.followProfile()));
        return std::make_shared<lumiq::MoreActionButton>(
            [this] { choose(); }, QString::fromStdString(words.matchTarget()),
            std::make_shared<toolkit::Text>(value, style));
    }

private:
    void choose()
    {
        const Words& words = Words::of(context());
        reactive::Container& container = component().container();
        const std::int64_t id = component().profileId();
        const reactive::AsyncValue<models::QueltConfig> read =
            container.read(providers::queltConfigProvider(id));
        const models::QueltConfig* config = read.data();
        features::form::SelectionSheetOptions<std::string> options;
        options.title = QString::fromStdString(words.matchTarget());
        options.sections.emplace_back(std::nullopt, std::vector<std::string>{std::string()});
        options.sections.emplace_back(QString::fromStdString(words.basicStrategy()),
                                      basicStrategiesOf(config));
        std::vector<std::string> groups;
        std::vector<std::string> proxies;
        std::map<std::string, QString> types;
        if (config) {
            for (const models::ProxyGroup& group : config->proxyGroups) {
                groups.push_back(group.name);
                types.emplace(group.name, QString::fromUtf8(models::groupTypeName(group.type)));
            }
            for (const models::Proxy& proxy : config->proxies) {
                proxies.push_back(proxy.name);
                types.emplace(proxy.name, QString::fromStdString(proxy.type));
            }
        }
        const auto typeOf = [types](toolkit::BuildContext&,
                                    const std::string& name) -> std::optional<QString> {
            const auto found = types.find(name);
            return found == types.end() ? std::nullopt : std::optional(found->second);
        };
        options.sections.emplace_back(QString::fromStdString(words.ruleTarget()), std::move(groups),
                                      typeOf);
        options.sections.emplace_back(QString::fromStdString(words.proxies()), std::move(proxies),
                                      typeOf);
        options.labelOf =
            [follow = QString::fromStdString(words.followProfile())](const std::string& name) {
                return name.empty() ? follow : QString::fromStdString(name);
            };
        options.currentValueOf =
            [current = matchTargetOf(container.read(providers::profileProvider(id)))] {
                return std::optional(current.value_or(std::string()));
            };
        options.onSelect = [&container, id](const std::string& name) {
            container.read(providers::profilesStoreProvider)
                ->updateById(id, [name](const models::Profile& profile) {
                    models::Profile changed = profile;
                    changed.matchTarget = name.empty() ? std::nullopt : std::optional(name);
                    return changed;
                });
        };
        options.afterPick = features::form::AfterPick::Close;
        reactive::spawn(
            lumiq::showSheet(
                [options](toolkit::BuildContext&) {
                    return std::make_shared<features::form::SelectionSheet<std::string>>(options);
                },
                context()),
            "match target sheet");
    }
};

} // namespace

bool isMatchTargetValid(const std::optional<std::string>& target, const models::QueltConfig* config)
{
    if (!target || !config)
        return true;
    const std::vector<std::string>& policies = models::ruleTargetNames();
    if (std::ranges::find(policies, *target) != policies.end() || hasGroup(*config, *target))
        return true;
    return std::ranges::any_of(config->proxies,
                               [&](const models::Proxy& proxy) { return proxy.name == *target; });
}

std::vector<std::string> basicStrategiesOf(const models::QueltConfig* config)
{
    std::vector<std::string> offered;
    for (const std::string& name : models::ruleTargetNames())
        if (!config || !hasGroup(*config, name))
            offered.push_back(name);
    return offered;
}

std::unique_ptr<toolkit::State> MatchTargetItem::createState() const
{
    return std::make_unique<MatchTargetItemState>();
}

} // namespace views::profiles
