/*
 * Builds the backup page from watched settings and turns its taps into calls on a
 * BackupAndRestorePage that the state owns. The page object is made in initState from the served
 * ports and dropped in dispose; between the two, build reads the connection's value from it and
 * the rows start its flows. Edits made in the rows go to the providers through the page object,
 * and the watches in build bring the new values back to the screen. The busy flag and the presence
 * of the services together decide whether the transfer rows accept taps.
 */
#include "app/views/backup_and_restore/backup_and_restore_view.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/loading.h"
#include "app/providers/settings_holders.h"
#include "app/ui/list_item.h"
#include "app/ui/list_section.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"
#include "app/views/backup_and_restore/backup_and_restore_page.h"
#include "app/views/backup_and_restore/backup_glyphs.h"
#include "app/views/backup_and_restore/backup_page_services.h"
#include "app/views/backup_and_restore/dav_connection_indicator.h"
#include "app/views/backup_and_restore/restore_options_dialog.h"
#include "app/views/backup_and_restore/webdav_form_view.h"

#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/tonal/tonal_button.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/text_components.h"

namespace views::backup_and_restore {
namespace {

using toolkit::ComponentPtr;

// Applied by the input field alone; renameBackupFile does not check the length.
constexpr int kBackupFileNameLimit = 255;
// The reset value of the file row, which names the archive on the server. Local backups do not use
// it: their suggested name comes from localBackupFileName.
constexpr const char* kDefaultBackupFileName = "backup.zip";

ComponentPtr backupText(const std::string& text)
{
    return std::make_shared<toolkit::Text>(QString::fromStdString(text));
}

ComponentPtr backupGlyph(const lumiq::GlyphPtr& glyph)
{
    return std::make_shared<lumiq::GlyphIcon>(glyph);
}

class BackupAndRestoreViewState final : public ui::ScreenState<BackupAndRestoreView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        // The loading flag is looked up by tag, so it is shared state and not this widget's own.
        // It also drives the scaffold's loading display below.
        const bool busy = watch(providers::loadingProvider(models::LoadingTag::BackupRestore));
        // Without served ports the transfer functions are empty, and calling an empty
        // std::function throws. The rows therefore stay without a tap until both conditions hold.
        const bool tappable = m_served && !busy;
        const std::optional<models::DAVProps> server = watch(providers::davSettingProvider);
        // Selects the one field shown here instead of depending on the whole of the application
        // settings.
        const models::RestoreStrategy strategy = watch(providers::appSettingProvider.select(
            [](const models::AppSettingProps& settings) { return settings.restoreStrategy; }));

        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        // The sections are built here, outside the list's item builder, so the watches above
        // belong to this build. The list then has a single item that hands back this finished
        // column.
        ComponentPtr sections = std::make_shared<toolkit::Flex>(
            column, std::vector<ComponentPtr>{remoteSection(words, server, tappable),
                                              localSection(words, tappable),
                                              optionsSection(words, strategy)});
        // The header and bottom extents are added as list padding. With a bottom clearance of 30
        // the last value is 50.
        const toolkit::EdgeInsets padding{16, lumiq::headerExtentOf(context), 16,
                                          lumiq::bottomClearanceOf(context) + 20};
        return std::make_shared<ui::Scaffold>(ui::ScaffoldOptions{
            .body = std::make_shared<lumiq::LumiqListView>(
                lumiq::LumiqListItems{
                    .itemCount = 1,
                    .itemBuilder = [sections](toolkit::BuildContext&, int) { return sections; }},
                toolkit::ScrollViewOptions{}, padding),
            .title = QString::fromStdString(words.backupAndRestore()),
            .isLoading = busy});
    }

protected:
    // The services are read once and not watched, so a provider value that arrives later does not
    // reach this state. The ports are copied, which lets the page put in its own question without
    // changing the served object.
    void initState() override
    {
        reactive::Container& container = component().container();
        BackupPagePorts ports;
        if (const BackupPagePorts* served = container.read(backupPageServicesProvider)) {
            ports = *served;
            m_served = true;
        }
        // The question is the page's own, over its own navigator.
        ports.askRestoreOption = [this] { return askRestoreOption(context()); };
        // The constructor already starts the first connection check, so the ports must be complete
        // by now.
        m_page = std::make_unique<BackupAndRestorePage>(container, std::move(ports));
        // The listener ignores the value it is given; the rebuild reads connection().value() again
        // for the indicator.
        m_page->connection().addListener([this](std::optional<bool>) { setState(); });
    }
    // Destroying the page object disposes its connection and ends its lifetime token, so a restore
    // flow still waiting on a dialog stops at its next check.
    void dispose() override { m_page.reset(); }

private:
    // Shows either the single binding row or the account, file and transfer rows. Binding and
    // editing do not depend on tappable, so both stay open to taps while a task runs.
    ComponentPtr remoteSection(const l10n::AppLocalizations& words,
                               const std::optional<models::DAVProps>& settings, bool tappable)
    {
        reactive::Container& container = component().container();
        const QString title = QString::fromStdString(words.remote());
        // The whole row opens the form as its button does: a row without a tap would read as
        // disabled around the button.
        if (!settings) {
            auto bind = [this, &container] {
                reactive::spawn(openWebDAVForm(this->context(), container, std::nullopt),
                                "webdav bind");
            };
            return ui::buildListSection(
                {std::make_shared<ui::ListItem>(
                    backupText(words.noInfo()),
                    ui::ListItemOptions{.leading = backupGlyph(unboundServerGlyph()),
                                        .subtitle = backupText(words.pleaseBindWebDAV()),
                                        .trailing = std::make_shared<lumiq::TonalButton>(
                                            lumiq::TonalButtonSize::Section, nullptr,
                                            QString::fromStdString(words.bind()), bind),
                                        .onTap = bind})},
                title);
        }

        // Holds a copy of the settings, since the parameter refers to a local of build that is
        // gone by the time of a tap. The form therefore opens with the values shown in the row.
        auto edit = [this, &container, settings] {
            reactive::spawn(openWebDAVForm(this->context(), container, settings), "webdav edit");
        };
        toolkit::FlexOptions row;
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
        ComponentPtr connectivity = std::make_shared<toolkit::Flex>(
            row, std::vector<ComponentPtr>{
                     backupText(words.connectivity()),
                     std::make_shared<DavConnectionIndicator>(m_page->connection().value())});
        ComponentPtr account = std::make_shared<ui::ListItem>(
            std::make_shared<lumiq::TooltipLabel>(QString::fromStdString(settings->uri),
                                                  std::nullopt, 2),
            ui::ListItemOptions{.leading = backupGlyph(serverGlyph()),
                                .subtitle = std::move(connectivity),
                                .trailing = std::make_shared<lumiq::TonalButton>(
                                    lumiq::TonalButtonSize::Section, nullptr,
                                    QString::fromStdString(words.edit()), edit),
                                .onTap = edit});
        // An answer without a name leaves the stored one as it is. The page is checked too,
        // because the answer comes later than the build and dispose may have dropped the page by
        // then.
        ComponentPtr file = ui::ListItem::input(
            QString::fromStdString(words.file()), QString::fromStdString(settings->fileName),
            [this](const std::optional<QString>& name) {
                if (name && m_page)
                    m_page->renameBackupFile(name->toStdString());
            },
            backupText(settings->fileName), backupText(words.file()),
            {.leading = backupGlyph(archiveFileGlyph()),
             .maxLength = kBackupFileNameLimit,
             .resetValue = QString::fromLatin1(kDefaultBackupFileName)});
        return ui::buildListSection({std::move(account), std::move(file),
                                     taskRow(words.backup(), uploadGlyph(), tappable,
                                             &BackupAndRestorePage::backupRemotely),
                                     taskRow(words.restore(), downloadGlyph(), tappable,
                                             &BackupAndRestorePage::restoreRemotely)},
                                    title);
    }

    ComponentPtr localSection(const l10n::AppLocalizations& words, bool tappable)
    {
        return ui::buildListSection(
            {taskRow(words.backup(), uploadGlyph(), tappable, &BackupAndRestorePage::backupLocally),
             taskRow(words.restore(), downloadGlyph(), tappable,
                     &BackupAndRestorePage::restoreLocally)},
            QString::fromStdString(words.local()));
    }

    // The vector keeps the order in which the strategies are offered, which the map would replace
    // with the order of the enum's values. The labels are looked up with at(), which throws for a
    // missing key, so a strategy that can be shown must also appear in restoreStrategyChoices.
    ComponentPtr optionsSection(const l10n::AppLocalizations& words, models::RestoreStrategy chosen)
    {
        std::vector<models::RestoreStrategy> strategies;
        std::map<models::RestoreStrategy, QString> labels;
        for (const auto& [strategy, label] : restoreStrategyChoices(words)) {
            strategies.push_back(strategy);
            labels[strategy] = QString::fromStdString(label);
        }
        return ui::buildListSection(
            {ui::ListItem::options<models::RestoreStrategy>(
                [this](const models::RestoreStrategy& strategy) {
                    if (m_page)
                        m_page->chooseRestoreStrategy(strategy);
                },
                std::move(strategies),
                [labels](const models::RestoreStrategy& strategy) { return labels.at(strategy); },
                backupText(words.restoreStrategy()), chosen, backupGlyph(restoreStrategyGlyph()))},
            QString::fromStdString(words.options()));
    }

    // Takes the flow as a member pointer, so the four transfer rows share one body. When the row
    // is not tappable onTap stays empty. The page is looked up at the time of the tap, not of the
    // build, and get() is needed because unique_ptr has no ->* operator.
    ComponentPtr taskRow(const std::string& title, const lumiq::GlyphPtr& glyph, bool tappable,
                         QCoro::Task<void> (BackupAndRestorePage::*flow)())
    {
        std::function<void()> onTap;
        if (tappable)
            onTap = [this, flow] {
                if (m_page)
                    reactive::spawn((m_page.get()->*flow)(), "backup page task");
            };
        return std::make_shared<ui::ListItem>(
            backupText(title),
            ui::ListItemOptions{.leading = backupGlyph(glyph), .onTap = std::move(onTap)});
    }

    std::unique_ptr<BackupAndRestorePage> m_page;
    // Set only in initState and never cleared, so it tells for the state's whole life whether real
    // ports were found.
    bool m_served = false;
};

} // namespace

std::unique_ptr<toolkit::State> BackupAndRestoreView::createState() const
{
    return std::make_unique<BackupAndRestoreViewState>();
}

} // namespace views::backup_and_restore
