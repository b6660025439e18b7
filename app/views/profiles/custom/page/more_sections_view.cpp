/*
 * Builds the page behind the More row, with one row apiece for dialer proxies, NTP, the sniffer
 * and TUN. A build starts from one SectionFacts value, turns it into a status text per row and
 * puts the rows in a scrolling list inside a scaffold of its own. The state has no fields: what it
 * shows is derived again from the facts in every build.
 */
#include "app/views/profiles/custom/page/more_sections_view.h"

#include "app/common/compact_number.h"
#include "app/features/config_pages/ntp_view.h"
#include "app/features/config_pages/sniffer_view.h"
#include "app/features/config_pages/tun_view.h"
#include "app/l10n/app_localizations.h"
#include "app/ui/list_section.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"
#include "app/views/profiles/custom/dialers/custom_proxy_dialers_view.h"
#include "app/views/profiles/custom/page/custom_profile_glyphs.h"
#include "app/views/profiles/custom/page/section_facts.h"
#include "app/views/profiles/custom/page/section_row.h"

#include "reactive/container.h"

#include <vector>

namespace views::profiles {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

// Serves the NTP and sniffer rows, whose facts are a plain yes or no; the other two rows show a
// count.
QString onOff(const Words& words, bool on)
{
    return QString::fromStdString(on ? words.enabled() : words.disabled());
}

class MoreSectionsViewState final : public ui::ScreenState<MoreSectionsView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        reactive::Container& container = component().container();
        const std::int64_t id = component().profileId();
        const features::form::QuickEditorPage& quickEditor = component().quickEditor();
        const SectionFacts facts = watch(SectionFactsOf{id});
        // Only problems are coloured here: a section in effect reads as plainly as one that is not.
        const auto status = [](QString text, bool error) {
            // The fixed false is the in-effect flag, which the DNS and More rows of the overview
            // do set. Here the error argument alone varies.
            return std::make_shared<StatusText>(std::move(text), false, error);
        };
        // Zero dialers give the word for none. For 3 the number is passed twice, as the count and
        // as the formatted text to display.
        const QString dialers =
            facts.dialerCount < 1
                ? QString::fromStdString(words.none())
                : QString::fromStdString(words.proxiesCount(
                      std::int64_t(facts.dialerCount),
                      common::formatCompactNumber(std::int64_t(facts.dialerCount))));
        // Counts settings instead of showing on or off: 0 gives the default wording, 2 the wording
        // for two settings.
        const QString tun = facts.sections.tunSettings < 1
                                ? QString::fromStdString(words.defaultText())
                                : QString::fromStdString(words.settingsCount(
                                      std::int64_t(facts.sections.tunSettings)));

        // As the callbacks run after build has returned, id and quickEditor are copied into those
        // that use them, while container stays a reference and must outlive the rows. The dialers
        // page is made by a function and takes no quick editor.
        std::vector<ComponentPtr> rows{
            sectionItem(
                dialerProxyGlyph(), QString::fromStdString(words.dialerProxy()),
                status(dialers, facts.issues.dialers > 0),
                [&container, id] { return profiles::customProxyDialersPage(container, id); }),
            sectionItem(ntpGlyph(), QStringLiteral("NTP"),
                        status(onOff(words, facts.sections.ntp), facts.issues.ntp > 0),
                        [&container, id, quickEditor]() -> ComponentPtr {
                            return std::make_shared<features::config_pages::NtpView>(
                                container, quickEditor, id);
                        }),
            sectionItem(snifferGlyph(), QString::fromStdString(words.sniffer()),
                        status(onOff(words, facts.sections.sniffer), false),
                        [&container, id, quickEditor]() -> ComponentPtr {
                            // This row and the TUN row pass a fixed false for the error, so they
                            // are not marked as having a problem.
                            return std::make_shared<features::config_pages::SnifferView>(
                                container, quickEditor, id);
                        }),
            sectionItem(tunGlyph(), QString::fromStdString(words.tun()), status(tun, false),
                        [&container, id, quickEditor]() -> ComponentPtr {
                            return std::make_shared<features::config_pages::TunView>(
                                container, quickEditor, id);
                        })};

        // Unlike the overview, which is placed inside another page's body, this view supplies its
        // own title and scaffold.
        ui::ScaffoldOptions frame;
        frame.title = QString::fromStdString(words.more());
        frame.body = sectionsScrollView(context, ui::buildListSection(std::move(rows)));
        return std::make_shared<ui::Scaffold>(std::move(frame));
    }
};

} // namespace

std::unique_ptr<toolkit::State> MoreSectionsView::createState() const
{
    return std::make_unique<MoreSectionsViewState>();
}

} // namespace views::profiles
