#include "app/views/profiles/extend/extend_view.h"

#include "app/database/stores/profiles.h"
#include "app/database/stores/rule_list.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/guarded_run.h"
#include "app/providers/actions/setup_action.h"
#include "app/providers/derived_config.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/quelt_config_provider.h"
#include "app/providers/screen_actions.h"
#include "app/providers/settings_holders.h"
#include "app/ui/list_section.h"
#include "app/ui/profile_id_provider.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"
#include "app/views/profiles/extend/standard_content.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/navigation/deferred_push.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"

#include <optional>
#include <vector>

namespace views::profiles {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

constexpr double kModeInset = 16;
constexpr double kCheckBadge = 24;

// What the page would have applied: compared element by element with what was.
struct ExtendSnapshot {
    std::optional<models::ExtendType> type;
    std::optional<std::int64_t> scriptId;
    std::optional<std::string> matchTarget;
    database::RuleVector rules;
    std::vector<std::int64_t> disabledRuleIds;
    friend bool operator==(const ExtendSnapshot&, const ExtendSnapshot&) = default;
};

class ExtendViewState final : public ui::ScreenState<ExtendView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        reactive::Container& container = component().container();
        const std::int64_t id = component().profileId();
        const std::optional<ExtendSnapshot> snapshot =
            snapshotOf(watch(providers::profileRulesProvider(id)),
                       watch(providers::profileDisabledRuleIdsProvider(id)),
                       watch(providers::profileProvider(id)));
        const bool current = watch(providers::currentProfileIdProvider) == id;
        // Until the first complete snapshot is kept as the applied one, it is that one.
        const bool changed = snapshot && (m_stale || (m_applied && *snapshot != *m_applied));
        const bool showApply = (current && changed) || m_applying;
        const models::ExtendType mode = watch(providers::extendTypeProvider(id));

        ui::ScaffoldOptions frame;
        frame.title = QString::fromStdString(words.extend());
        frame.isLoading = m_applying;
        std::vector<ComponentPtr> above;
        above.push_back(toolkit::ConstrainedBox::sized(0, lumiq::headerExtentOf(context)));
        above.push_back(std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets::symmetric(kModeInset, 0), modeSection(context, words, mode)));
        toolkit::FlexOptions column;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        ComponentPtr leading = toolkit::Flex::column(std::move(above), column);
        ComponentPtr content;
        if (mode == models::ExtendType::Script)
            content = std::make_shared<ScriptContent>(container, id, std::move(leading),
                                                      component().scriptsPage());
        else
            content = std::make_shared<StandardContent>(container, id, std::move(leading));

        std::vector<ComponentPtr> layers{std::move(content)};
        if (showApply) {
            toolkit::Positioned::Edges place;
            place.left = 0;
            place.right = 0;
            place.bottom = lumiq::bottomClearanceOf(context) + kModeInset;
            const bool enabled = !m_applying && snapshot.has_value();
            std::function<void()> apply;
            if (enabled)
                apply = [this, shown = *snapshot] { applyNow(shown); };
            layers.push_back(std::make_shared<toolkit::Positioned>(
                place,
                std::make_shared<toolkit::Align>(std::make_shared<lumiq::FilledButton>(
                    lumiq::LabelButtonOptions{.onPressed = std::move(apply)},
                    std::make_shared<toolkit::Text>(QString::fromStdString(words.applyNow()))))));
        }
        frame.body = std::make_shared<toolkit::Stack>(
            std::move(layers), toolkit::Alignment::topLeft, toolkit::StackFit::Expand);
        return std::make_shared<ui::ProfileIdProvider>(
            static_cast<int>(id),
            std::make_shared<lumiq::ArrivalHold>(snapshot.has_value(),
                                                 std::make_shared<ui::Scaffold>(std::move(frame))));
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        const std::int64_t id = component().profileId();
        // None in the gallery, which has no core to apply to.
        m_setup = container.read(providers::screenActionsProvider).setup;
        m_dialogs = &providers::dialogsOf(container);
        // Kept read while the page is open: the MATCH target's check and choices need it.
        listen(providers::queltConfigProvider(id), [](const auto*, const auto&) {});
        // What the page opened with counts as applied: the first snapshot complete.
        const auto keepFirst = [this](const auto*, const auto&) { keepFirstSnapshot(); };
        listen(providers::profileRulesProvider(id), keepFirst, reactive::Fire::Immediately);
        listen(providers::profileDisabledRuleIdsProvider(id), keepFirst,
               reactive::Fire::Immediately);
        listen(providers::profileProvider(id), keepFirst, reactive::Fire::Immediately);
        if (m_setup && container.read(providers::currentProfileIdProvider) == id)
            reactive::spawn(checkStale(), "extend page");
    }
    void dispose() override
    {
        // The edits reach the core once the page has gone, if they change what it runs.
        if (m_setup)
            m_setup->reapplyIfChanged();
    }

private:
    void keepFirstSnapshot()
    {
        if (m_applied)
            return;
        reactive::Container& container = component().container();
        const std::int64_t id = component().profileId();
        m_applied = snapshotOf(container.read(providers::profileRulesProvider(id)),
                               container.read(providers::profileDisabledRuleIdsProvider(id)),
                               container.read(providers::profileProvider(id)));
    }

    [[nodiscard]] static std::optional<ExtendSnapshot>
    snapshotOf(std::optional<database::RuleVector> rules,
               std::optional<std::vector<std::int64_t>> disabled,
               const std::optional<models::Profile>& profile)
    {
        if (!rules || !disabled)
            return std::nullopt;
        ExtendSnapshot snapshot;
        snapshot.rules = std::move(*rules);
        snapshot.disabledRuleIds = std::move(*disabled);
        if (profile) {
            snapshot.type = profile->extendType;
            snapshot.scriptId = profile->scriptId;
            snapshot.matchTarget = profile->matchTarget;
        }
        return snapshot;
    }

    ComponentPtr modeSection(toolkit::BuildContext& context, const Words& words,
                             models::ExtendType mode)
    {
        const auto row = [&](models::ExtendType each, const std::string& title,
                             const std::string& subtitle) -> ComponentPtr {
            lumiq::DecorationListItemOptions look;
            look.subtitle = std::make_shared<toolkit::Text>(QString::fromStdString(subtitle));
            look.selected = each == mode;
            if (each == mode)
                look.trailing = std::make_shared<lumiq::GlyphIcon>(
                    lumiq::checkGlyph(),
                    lumiq::GlyphIconOptions{
                        .size = kCheckBadge,
                        .color = toolkit::Color(lumiq::colorSchemeOf(context).primary)});
            look.onTap = [this, each] { changeMode(each); };
            return std::make_shared<lumiq::DecorationListItem>(
                std::make_shared<toolkit::Text>(QString::fromStdString(title)), look);
        };
        return ui::buildListSection(
            {row(models::ExtendType::Standard, words.standard(), words.standardModeDesc()),
             row(models::ExtendType::Script, words.script(), words.scriptModeDesc())},
            QString::fromStdString(words.extendMode()));
    }

    void changeMode(models::ExtendType mode)
    {
        component()
            .container()
            .read(providers::profilesStoreProvider)
            ->updateById(component().profileId(), [mode](const models::Profile& profile) {
                models::Profile changed = profile;
                changed.extendType = mode;
                return changed;
            });
    }

    QCoro::Task<void> checkStale()
    {
        const auto alive = this->alive();
        QCoro::Task<bool> checking = m_setup->isSetupCurrent();
        const bool current = co_await std::move(checking);
        if (!current && alive.isAlive())
            setState([this] { m_stale = true; });
    }

    void applyNow(ExtendSnapshot shown)
    {
        if (!m_setup)
            return;
        // Script mode without a script would run the profile as it stands: say what is missing
        // rather than that it was applied.
        if (shown.type == models::ExtendType::Script && !shown.scriptId) {
            const Words& words = m_dialogs->words();
            m_dialogs->showBanner(words.emptyTip(words.extendScript()),
                                  presentation::BannerLevel::Warning);
            return;
        }
        auto task = applying(std::move(shown));
        reactive::spawn(std::move(task), "extend page");
    }
    QCoro::Task<void> applying(ExtendSnapshot shown)
    {
        const auto alive = this->alive();
        setState([this] { m_applying = true; });
        presentation::Dialogs& dialogs = *m_dialogs;
        QCoro::Task<bool> run = m_setup->applyProfile({});
        QCoro::Task<presentation::Guarded<bool>> guarded =
            presentation::guardedRun(std::move(run), dialogs);
        QCoro::Task<void> hold = component().container().timers().sleep(ExtendView::kApplyHold);
        const presentation::Guarded<bool> applied = co_await std::move(guarded);
        co_await std::move(hold);
        if (!alive.isAlive())
            co_return;
        if (applied.value_or(false)) {
            m_applied = std::move(shown);
            m_stale = false;
            dialogs.showBanner(dialogs.words().applied(), presentation::BannerLevel::Success);
        }
        setState([this] { m_applying = false; });
    }

    providers::SetupAction* m_setup = nullptr;
    presentation::Dialogs* m_dialogs = nullptr;
    std::optional<ExtendSnapshot> m_applied;
    bool m_stale = false;
    bool m_applying = false;
};

} // namespace

std::unique_ptr<toolkit::State> ExtendView::createState() const
{
    return std::make_unique<ExtendViewState>();
}

} // namespace views::profiles
