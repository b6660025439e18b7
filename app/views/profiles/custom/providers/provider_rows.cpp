/*
 * Draws the list rows for proxy providers and rule providers, which share the helpers for the
 * title and the time. A proxy provider's row is built straight from its options. A rule provider's
 * row has state: it starts a background read of the file's time when it is created or given a
 * different provider, and rebuilds when the answer arrives.
 */
#include "app/views/profiles/custom/providers/provider_rows.h"

#include "app/common/rule_provider_file_time.h"
#include "app/features/form/collection_glyphs.h"
#include "app/features/form/custom_issue_views.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/widgets/time/last_update_time_text.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/lifetime_token.h"
#include "reactive/run_in_background.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/text_components.h"

namespace views::profiles {
namespace {

toolkit::ComponentPtr titleOf(const std::string& name)
{
    toolkit::TextOptions line;
    line.maxLines = 1;
    line.overflow = toolkit::TextOverflow::Ellipsis;
    return std::make_shared<lumiq::TooltipText>(
        std::make_shared<toolkit::Text>(QString::fromStdString(name), toolkit::TextStyle{}, line));
}

toolkit::ComponentPtr timeOf(toolkit::BuildContext& context, models::DateTime time)
{
    return std::make_shared<widgets::LastUpdateTimeText>(
        time, lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context));
}

// All that the worker needs, held by value, so the background call touches neither the row nor its
// component.
struct FileQuery {
    std::optional<models::QueltProvider> provider;
    QString folder;
};

class RuleProviderRowState final : public toolkit::StateOf<RuleProviderRow> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const RuleProviderRowOptions& options = component().options();
        lumiq::DecorationListItemOptions look;
        // A read still under way and a finished one that found no time both leave the subtitle
        // out.
        if (m_fileTime && *m_fileTime)
            look.subtitle = timeOf(context, **m_fileTime);
        // The button takes the dialogs by reference, so a null pointer drops the button; the error
        // colours stay.
        if (options.invalid && options.dialogs)
            look.trailing = std::make_shared<features::form::InfoMessageButton>(
                QString::fromStdString(options.dialogs->words().invalidRuleSet(options.name)),
                *options.dialogs);
        look.error = options.invalid;
        return std::make_shared<lumiq::DecorationListItem>(titleOf(options.name), std::move(look));
    }

    [[nodiscard]] const RuleProviderRow::FileTime& fileTime() const { return m_fileTime; }

protected:
    void initState() override { readFileTime(); }
    // A rebuild with an equal provider keeps the time already read, so the subtitle doesn't vanish
    // and return.
    void didUpdateComponent(const toolkit::Component& old) override
    {
        if (static_cast<const RuleProviderRow&>(old).options().provider !=
            component().options().provider)
            readFileTime();
    }

private:
    // The old time is dropped at once so it can't stand under another provider. Raising the
    // generation makes earlier reads stale: if the provider changes during read 1, the counter
    // becomes 2, and the first answer is discarded because 1 differs from 2.
    void readFileTime()
    {
        const RuleProviderRowOptions& options = component().options();
        m_fileTime.reset();
        ++m_generation;
        reactive::spawn(reading({options.provider, options.ruleProvidersDir}, m_generation),
                        "rule provider file time");
    }
    // The parameters are taken by value because the coroutine outlives the call in readFileTime.
    QCoro::Task<void> reading(FileQuery query, int generation)
    {
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        auto asking = reactive::runInBackground(
            [](FileQuery asked) {
                return common::ruleProviderFileTime(asked.provider, asked.folder);
            },
            std::move(query));
        const std::optional<models::DateTime> time = co_await asking;
        // The row may be destroyed during the wait. The local watch has to be tested first, since
        // isMounted and m_generation both belong to the row.
        if (!alive.isAlive() || !isMounted() || generation != m_generation)
            co_return;
        // An empty time still fills the outer optional, which tells a finished read without a file
        // from one under way.
        setState([&] { m_fileTime = time; });
    }

    RuleProviderRow::FileTime m_fileTime;
    int m_generation = 0;
    reactive::LifetimeToken m_lifetime;
};

} // namespace

toolkit::ComponentPtr ProxyProviderRow::build(toolkit::BuildContext& context) const
{
    lumiq::DecorationListItemOptions look;
    if (!m_options.invalid && m_options.lastUpdate)
        look.subtitle = timeOf(context, *m_options.lastUpdate);
    // An invalid row gets no tap action and no edit button; a valid one calls onEdit from both the
    // button and the row itself.
    if (m_options.invalid) {
        if (m_options.dialogs)
            look.trailing = std::make_shared<features::form::InfoMessageButton>(
                QString::fromStdString(
                    m_options.dialogs->words().invalidProxyProvider(m_options.name)),
                *m_options.dialogs);
    } else {
        look.trailing = std::make_shared<lumiq::IconButton>(lumiq::IconButtonOptions{
            .onPressed = m_options.onEdit,
            .icon = std::make_shared<lumiq::GlyphIcon>(features::form::quickEditGlyph()),
            .tooltip = QString::fromStdString(l10n::AppLocalizations::of(context).edit()),
            .filled = false});
        look.onTap = m_options.onEdit;
    }
    look.error = m_options.invalid;
    return std::make_shared<lumiq::DecorationListItem>(titleOf(m_options.name), std::move(look));
}

std::unique_ptr<toolkit::State> RuleProviderRow::createState() const
{
    return std::make_unique<RuleProviderRowState>();
}

// The cast is unchecked, so the state passed in has to be one that RuleProviderRow::createState
// made.
RuleProviderRow::FileTime RuleProviderRow::fileTimeOf(toolkit::State& state)
{
    return static_cast<RuleProviderRowState&>(state).fileTime();
}

} // namespace views::profiles
