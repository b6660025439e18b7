/*
 * Builds the page on which one provider's optional settings are edited, and keeps two things in
 * step: the values, held by proxyProviderOptionsProvider in the sheet's container, and m_shown,
 * the set of options that have a row. A row writes its edit to the provider as it happens, and
 * build watches the provider, so the write comes back as a rebuild. Adding or removing an option
 * writes the provider first and then changes m_shown inside setState. The sheets that pick an
 * option or an IP version are pushed as routes and report back through callbacks. Saving hands
 * over the container, not a copy of the options.
 */
#include "app/views/profiles/custom/providers/provider_options_view.h"

#include "app/features/form/form_page.h"
#include "app/features/form/form_row.h"
#include "app/features/form/form_row_text_field.h"
#include "app/features/form/nested_form_sheet.h"
#include "app/features/form/option_section.h"
#include "app/features/form/selection_sheet.h"
#include "app/features/form/text_formatters.h"
#include "app/l10n/app_localizations.h"
#include "app/models/record/wire_enum.h"
#include "app/providers/editor_holders.h"
#include "app/ui/screen_state.h"
#include "app/views/profiles/custom/members/members_sliver.h"
#include "app/views/profiles/custom/provider_options.h"

#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/keyed_subtree.h"
#include "lumiq_ui/sheet/paged_sheet.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/toggles/switch.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/text_components.h"

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace views::profiles {
namespace {

using models::ProxyProviderOptions;
using profiles::ProviderOption;
using profiles::ProviderOptionControl;
using Words = l10n::AppLocalizations;

// The selection sheet lists the versions in this order, and one left out here can't be picked. The
// size has to match the list: too small a number fails to compile, too large a one fills the rest
// with the enumerator of value zero.
constexpr std::array<models::IpVersion, 5> kIpVersions{
    models::IpVersion::Dual, models::IpVersion::Ipv4, models::IpVersion::Ipv6,
    models::IpVersion::Ipv4Prefer, models::IpVersion::Ipv6Prefer};

// The length is passed along because a string_view need not end in a null character.
QString text(std::string_view words)
{
    return QString::fromUtf8(words.data(), qsizetype(words.size()));
}

// Which rows are shown is state of its own, apart from the values, so a row stays in place
// whatever its value becomes while it is edited, until its remove button is pressed.
class ProviderOptionsViewState final : public ui::ScreenState<ProviderOptionsView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        // The sheet's save and the page's own submit below both end in handleSave, so the two ways
        // of saving can't drift apart.
        features::form::setSaveHandler(context, [this] { return handleSave(); });
        const Words& words = Words::of(context);
        const ProxyProviderOptions options = watch(providers::proxyProviderOptionsProvider);
        std::vector<toolkit::ComponentPtr> rows;
        // Walking the full list, not m_shown, gives the rows that list's order whatever order they
        // were added in. The key is the option's number, so a text field's state stays with its
        // option when a row above it comes or goes.
        for (const ProviderOption option : profiles::allProviderOptions())
            if (m_shown.contains(option))
                rows.push_back(std::make_shared<lumiq::KeyedSubtree>(
                    toolkit::Key::value(static_cast<long long>(option)),
                    rowOf(context, option, options, words)));
        // Comparing sizes is enough as long as m_shown holds nothing outside the full list and
        // that list has no duplicates. With every option shown there is nothing to add, and the
        // entry is left out.
        if (m_shown.size() < profiles::allProviderOptions().size()) {
            toolkit::TextStyle primary;
            primary.color = toolkit::Color(lumiq::colorSchemeOf(context).primary);
            rows.push_back(std::make_shared<features::form::FormRow>(
                text(words.addSettingEntry()),
                features::form::FormRowOptions{.titleStyle = primary,
                                               .leading =
                                                   std::make_shared<features::form::EntryButton>(
                                                       [this] { handleAdd(); }, true),
                                               .onPressed = [this] { handleAdd(); }},
                toolkit::Key::value(std::string("add"))));
        }
        return std::make_shared<features::form::FormPage>(features::form::FormPageOptions{
            .title = component().name(),
            .onSubmit = [this] { reactive::spawn(handleSave(), "provider options save"); },
            .sliver = profiles::proxyProviderFiltersSliver(container()),
            .trailing = {features::form::optionSection(std::move(rows), text(words.options()))}});
    }

protected:
    // Read once: later edits don't recompute the set, which from here on changes through
    // handleAdded and removeOption.
    void initState() override { m_shown = profiles::presentProviderOptions(edited()); }

private:
    // Reads without subscribing. Handlers call this when they run instead of using the options
    // build saw, so that two edits made before the next rebuild both survive.
    [[nodiscard]] ProxyProviderOptions edited() const
    {
        return container().read(providers::proxyProviderOptionsProvider);
    }
    // Replaces the whole options object. Callers start from edited() and change one option;
    // starting from an older copy would undo the edits made since.
    void update(const ProxyProviderOptions& options)
    {
        container().notifier(providers::proxyProviderOptionsProvider)->setState(options);
    }

    // Switch and choice options return from inside the switch, while text and number options break
    // out of it and share the text field code below.
    toolkit::ComponentPtr rowOf(toolkit::BuildContext& context, ProviderOption option,
                                const ProxyProviderOptions& options, const Words& words)
    {
        const QString label = text(profiles::providerOptionLabel(option, words));
        auto remove = std::make_shared<features::form::EntryButton>(
            [this, option] { removeOption(option); }, false);
        switch (profiles::controlOf(option)) {
        case ProviderOptionControl::Switch:
            return features::form::FormRow::toggle(
                label, profiles::providerOptionSwitch(option, options),
                [this, option](bool on) {
                    update(profiles::withProviderOptionSwitch(option, edited(), on));
                },
                std::move(remove));
        case ProviderOptionControl::Choice:
            return choiceRow(context, label, options, std::move(remove));
        case ProviderOptionControl::Text:
        case ProviderOptionControl::Number:
            break;
        }
        const bool number = profiles::controlOf(option) == ProviderOptionControl::Number;
        features::form::FormRowTextFieldOptions field;
        field.initialValue = text(profiles::providerOptionText(option, options));
        field.hintText = text(words.optional());
        if (number)
            field.keyboardType = Qt::ImhDigitsOnly;
        // The keyboard type is a hint to the input method and doesn't stop pasted text or a
        // hardware keyboard, so a number field has its own formatters as well.
        field.inputFormatters =
            number ? features::form::digitsFormatters(profiles::maxLengthOf(option))
                   : features::form::maxLengthFormatters(profiles::maxLengthOf(option));
        field.onChanged = [this, option](const QString& entered) {
            update(profiles::withProviderOptionText(option, edited(), entered.toStdString()));
        };
        toolkit::ComponentPtr input =
            std::make_shared<features::form::FormRowTextField>(std::move(field));
        // The field is the flexible child, so in a narrow row it gives up width and the unit
        // beside it keeps its own.
        if (const std::optional<std::string_view> unit = profiles::unitOf(option)) {
            toolkit::FlexOptions line;
            line.mainAxisSize = toolkit::MainAxisSize::Min;
            line.spacing = kUnitGap;
            input = toolkit::Flex::row(
                {std::make_shared<toolkit::Flexible>(std::move(input)),
                 std::make_shared<toolkit::Text>(
                     text(*unit),
                     lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context))},
                line);
        }
        return std::make_shared<features::form::FormRow>(
            label, features::form::FormRowOptions{.leading = std::move(remove), .trailing = input});
    }

    // This row shows and edits override.ipVersion and nothing else. Another option whose control
    // is Choice would get the same row, so it would need a case of its own in rowOf.
    toolkit::ComponentPtr choiceRow(toolkit::BuildContext& context, QString label,
                                    const ProxyProviderOptions& options,
                                    std::shared_ptr<const features::form::EntryButton> remove)
    {
        toolkit::TextStyle muted = lumiq::resolveTextStyle(lumiq::AppTextStyle::Body, context);
        muted.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
        toolkit::TextOptions line;
        line.maxLines = 1;
        line.overflow = toolkit::TextOverflow::Ellipsis;
        toolkit::FlexOptions row;
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        row.spacing = kUnitGap;
        // A missing version is displayed as Dual without being written: the options keep their
        // empty value until one is picked.
        const models::IpVersion version =
            options.override.ipVersion.value_or(models::IpVersion::Dual);
        return std::make_shared<features::form::FormRow>(
            std::move(label),
            features::form::FormRowOptions{
                .leading = std::move(remove),
                .trailing = toolkit::Flex::row(
                    {std::make_shared<toolkit::Flexible>(std::make_shared<toolkit::Text>(
                         text(records::toWire(version)), muted, line)),
                     std::make_shared<lumiq::GlyphIcon>(lumiq::chevronForwardGlyph())},
                    row),
                .onPressed = [this] { showIpVersions(); }});
    }

    // The value is cleared along with the row; hiding the row alone would leave the value among
    // the options that get saved.
    void removeOption(ProviderOption option)
    {
        update(profiles::clearProviderOption(option, edited()));
        std::set<ProviderOption> shown = m_shown;
        shown.erase(option);
        // The closure takes the local set by reference, which relies on setState running it before
        // it returns.
        setState([&] { m_shown = std::move(shown); });
    }

    void handleAdded(ProviderOption option)
    {
        // The call comes from a sheet on another route, so this page may be gone by the time an
        // option is picked.
        if (!isMounted())
            return;
        // Written before the row exists, so the row's first build already finds the value this
        // leaves.
        update(profiles::resetProviderOption(option, edited()));
        std::set<ProviderOption> shown = m_shown;
        shown.insert(option);
        setState([&] { m_shown = std::move(shown); });
    }

    // Offers the options that have no row yet, so one that is already shown can't be added twice.
    void handleAdd()
    {
        const Words& words = Words::of(context());
        std::vector<ProviderOption> addable;
        for (const ProviderOption option : profiles::allProviderOptions())
            if (!m_shown.contains(option))
                addable.push_back(option);
        features::form::SelectionSheetOptions<ProviderOption> options;
        options.title = text(words.addSettingEntry());
        for (profiles::ProviderOptionGroup& group : profiles::providerOptionGroups(addable, words))
            options.sections.emplace_back(text(group.title), std::move(group.options));
        // The words are captured by copy because the sheet asks for labels after this method has
        // returned.
        options.labelOf = [messages = words](const ProviderOption& option) {
            return text(profiles::providerOptionLabel(option, messages));
        };
        options.onSelect = [this](const ProviderOption& option) { handleAdded(option); };
        options.consuming = true;
        push([options](toolkit::BuildContext&) {
            return std::make_shared<features::form::SelectionSheet<ProviderOption>>(options);
        });
    }

    void showIpVersions()
    {
        const Words& words = Words::of(context());
        features::form::SelectionSheetOptions<models::IpVersion> options;
        options.title = text(words.ipVersion());
        options.sections.emplace_back(
            std::nullopt, std::vector<models::IpVersion>(kIpVersions.begin(), kIpVersions.end()));
        options.labelOf = [](const models::IpVersion& version) {
            return text(records::toWire(version));
        };
        // Asks for the edited options each time, with the same fallback as the row, so the sheet
        // marks the version the row displays.
        options.currentValueOf = [this]() -> std::optional<models::IpVersion> {
            return edited().override.ipVersion.value_or(models::IpVersion::Dual);
        };
        // onSelect needs the route, which doesn't exist until push returns, so both share this
        // cell and it is filled afterwards. The pointer in it is weak because the route's builder
        // holds the options and thus this closure; a strong one would make the route keep itself
        // alive.
        auto page = std::make_shared<std::weak_ptr<lumiq::PagedSheetRoute>>();
        options.onSelect = [this, page](const models::IpVersion& version) {
            if (isMounted()) {
                ProxyProviderOptions next = edited();
                next.override.ipVersion = version;
                update(next);
            }
            // Closing goes through the route and not this page's context, so it also works when
            // the page is no longer mounted. pop takes the top route, and without the isCurrent
            // test a second tap during closing could take away the page beneath. If push returned
            // null, lock gives null and nothing is popped.
            if (const auto route = page->lock(); route && route->isCurrent())
                route->navigator()->pop();
        };
        *page = push([options](toolkit::BuildContext&) {
            return std::make_shared<features::form::SelectionSheet<models::IpVersion>>(options);
        });
    }

    // Returns as soon as the route is pushed, not when it closes, and gives null when there is no
    // navigator above this page.
    std::shared_ptr<lumiq::PagedSheetRoute> push(toolkit::PageBuilder builder)
    {
        toolkit::NavigatorState* navigator = toolkit::Navigator::of(context());
        if (!navigator)
            return nullptr;
        auto route = std::make_shared<lumiq::PagedSheetRoute>(std::move(builder));
        reactive::spawn(discardResult(navigator->push(route)), "provider options page");
        return route;
    }
    // Turns a task with a result into one without. The task is taken by value, so the coroutine's
    // frame owns it until it finishes.
    static QCoro::Task<void> discardResult(QCoro::Task<toolkit::RouteResult> shown)
    {
        co_await shown;
    }

    // The callback runs before the sheet closes, while the container still holds the edits. It may
    // itself take the page down, hence the test before the context is used.
    QCoro::Task<void> handleSave()
    {
        component().save()(container());
        if (isMounted())
            features::form::closeNestedFormSheet(context());
        // Nothing is awaited here, so this statement is what makes the function a coroutine.
        co_return;
    }

    // Also the gap between the IP version and its chevron.
    static constexpr double kUnitGap = 4;

    std::set<ProviderOption> m_shown;
};

} // namespace

std::unique_ptr<toolkit::State> ProviderOptionsView::createState() const
{
    return std::make_unique<ProviderOptionsViewState>();
}

} // namespace views::profiles
