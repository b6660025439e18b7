#include "app/views/profiles/custom/dialers/choose_proxy_dialer.h"

#include "app/features/form/selection_sheet.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/custom_profile_data_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/stored_lists_provider.h"
#include "app/views/profiles/custom/dialer_choice.h"

#include "lumiq_ui/sheet/sheet_presentation.h"

#include "reactive/container.h"
#include "toolkit/widgets/navigator.h"

#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace views::profiles {
namespace {

using Choices = std::vector<profiles::NamedChoice>;
using Options = features::form::SelectionSheetOptions<std::string>;

QString text(const std::string& words)
{
    return QString::fromStdString(words);
}

// The names of the choices, with each one's second line.
features::form::SelectionSection<std::string> sectionOf(std::optional<QString> title,
                                                        const Choices& choices)
{
    std::vector<std::string> names;
    std::map<std::string, QString> details;
    for (const profiles::NamedChoice& choice : choices) {
        names.push_back(choice.name);
        if (choice.subtitle)
            details.emplace(choice.name, text(*choice.subtitle));
    }
    return {std::move(title), std::move(names),
            [details = std::move(details)](toolkit::BuildContext&,
                                           const std::string& name) -> std::optional<QString> {
                const auto found = details.find(name);
                return found == details.end() ? std::nullopt : std::optional(found->second);
            }};
}

Options sheetOptions(const l10n::AppLocalizations& words, const profiles::DialerChoices& offer)
{
    Options options;
    options.title = text(words.dialerProxy());
    options.sections.emplace_back(std::nullopt, std::vector<std::string>{std::string()});
    options.sections.push_back(sectionOf(text(words.localProxies()), offer.localProxies));
    options.sections.push_back(sectionOf(text(words.proxyGroup()), offer.groups));
    options.labelOf = [none = text(words.none())](const std::string& name) {
        return name.empty() ? none : text(name);
    };
    options.currentValueOf = [current = offer.current] { return std::optional(current); };
    return options;
}

// The sheet answers with the name chosen; the empty name is "None".
std::optional<std::string> chosenOf(const toolkit::RouteResult& result)
{
    if (!result || !result->has_value())
        return std::nullopt;
    if (const auto* name = std::any_cast<std::string>(&*result))
        return *name;
    return std::nullopt;
}

} // namespace

QCoro::Task<void> chooseProxyDialer(toolkit::BuildContext& context, reactive::Container& container,
                                    std::int64_t profileId, models::CustomProxy proxy)
{
    // While something is still loading it offers what is there: nothing is listed yet.
    const std::optional<models::CustomProfileData> data =
        container.read(providers::customProfileDataProvider(profileId));
    const reactive::AsyncValue<providers::CustomProxies> stored =
        container.read(providers::customProxiesProvider);
    const std::optional<database::DialerTargets> links =
        container.read(providers::proxyDialersProvider(profileId));
    const profiles::DialerChoices offer = profiles::dialerChoicesFor(
        proxy, stored.data() ? *stored.data() : providers::CustomProxies{},
        data.value_or(models::CustomProfileData{}), links.value_or(database::DialerTargets{}));

    Options options = sheetOptions(l10n::AppLocalizations::of(context), offer);
    auto showing = lumiq::showSheet(
        [options = std::move(options)](toolkit::BuildContext& at) {
            Options answering = options;
            // The sheet is the top route while one of its rows takes the tap.
            answering.onSelect = [navigator = toolkit::Navigator::of(at)](const std::string& name) {
                if (navigator)
                    navigator->pop(toolkit::RouteResult(std::any(name)));
            };
            return std::make_shared<features::form::SelectionSheet<std::string>>(
                std::move(answering));
        },
        context);
    const toolkit::RouteResult answer = co_await std::move(showing);
    const std::optional<std::string> chosen = chosenOf(answer);
    if (!chosen)
        co_return;
    profiles::chooseDialer(*container.read(providers::proxyDialersStoreProvider(profileId)),
                           proxy.id, *chosen);
}

} // namespace views::profiles
