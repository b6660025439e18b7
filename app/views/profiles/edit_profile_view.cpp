/*
 * Shows the form for one profile and saves it. Nothing is stored while the user edits: typed text
 * stays in the controllers, and new file content, uploaded or accepted from the file editor, waits
 * in m_pendingFile through holdFile. confirm runs save, which either writes that content, stores
 * changed fields or starts a download that outlives the form, and closes the form when save
 * answers true. Leaving with a pending file goes through askToLeave first. Coroutines that touch
 * the form after a wait test a watch from m_lifetime before they do.
 */
#include "app/views/profiles/edit_profile_view.h"

#include "app/common/text_utilities.h"
#include "app/database/stores/profiles_dao.h"
#include "app/features/form/form_page.h"
#include "app/features/form/form_row.h"
#include "app/features/form/form_row_text_field.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/traffic_show.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/guarded_run.h"
#include "app/presentation/picker.h"
#include "app/profile_build/profile_files.h"
#include "app/providers/actions/profiles_action.h"
#include "app/providers/actions/setup_action.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/screen_actions.h"
#include "app/settings/app_path.h"
#include "app/ui/list_item.h"
#include "app/ui/list_section.h"
#include "app/views/profiles/profile_form_fields.h"
#include "app/views/profiles/profiles_glyphs.h"
#include "app/widgets/time/last_update_time_text.h"

#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/indicators/fade_box.h"
#include "lumiq_ui/navigation/navigator.h"
#include "lumiq_ui/navigation/pop_scope.h"
#include "lumiq_ui/popup/context_menu_region.h"
#include "lumiq_ui/press/page_focus_scope.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/run_in_background.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_editing_controller.h"
#include "toolkit/widgets/text_input_formatter.h"

#include <QRegularExpression>

namespace views::profiles {
namespace {

using toolkit::ComponentPtr;

// Gives a list of one entry that the caller may extend, as the interval field does.
toolkit::TextInputFormatters limitedTo(int characters)
{
    return {std::make_shared<toolkit::LengthLimitingTextInputFormatter>(characters)};
}

toolkit::TextStyle dimmed(toolkit::BuildContext& context, lumiq::AppTextStyle role)
{
    toolkit::TextStyle style = lumiq::resolveTextStyle(role, context);
    style.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
    return style;
}

// Waits until the form has gone, then stores the profile and downloads it from its new source.
// Everything it touches outlives the form.
QCoro::Task<void> downloadAfterClosing(reactive::Container& container, models::Profile profile)
{
    // The profile comes by value because it is used only after this wait, when the coroutine that
    // passed it has moved on to close the form.
    auto waiting = container.timers().sleep(EditProfileView::kDownloadDelay);
    co_await std::move(waiting);
    presentation::Dialogs& dialogs = *container.read(providers::dialogsProvider);
    auto updating = providers::profilesActionOf(container).updateProfile(std::move(profile));
    auto guarded = presentation::guardedRun(std::move(updating), dialogs);
    co_await std::move(guarded);
}

// A ready no for an editor that hands over content after the form has gone. As a free function it
// needs nothing of the form.
QCoro::Task<bool> refuse()
{
    co_return false;
}

// State of one open form; closing without a save drops what it holds. The profile from component()
// can be older than the one in the list, so save looks that one up again by id.
class EditProfileViewState final : public toolkit::StateOf<EditProfileView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const bool subscription = isSubscription();
        // Worked out anew on each build once a save has been refused, so the banner and the row
        // marks come from the same issue. Before that nothing is marked, however empty the fields
        // are.
        std::optional<ProfileFieldIssue> issue;
        if (m_showErrors)
            issue = fields().issue(component().profile().type, words);
        // Holds the local issue by reference, so it may be called only during this build. The rows
        // store its bool result, not the lambda.
        auto marked = [&issue](ProfileField field) { return issue && issue->field == field; };
        const QString required = QString::fromStdString(words.required());
        auto changed = [this](const QString&) { fieldChanged(); };

        std::vector<ComponentPtr> identity{std::make_shared<features::form::FormRow>(
            QString::fromStdString(words.name()),
            features::form::FormRowOptions{
                .trailing = std::make_shared<features::form::FormRowTextField>(
                    features::form::FormRowTextFieldOptions{
                        .controller = &m_label,
                        .hintText = required,
                        .inputFormatters = limitedTo(EditProfileView::kLabelLimit),
                        .onChanged = changed}),
                .invalid = marked(ProfileField::Label)})};
        if (subscription)
            identity.push_back(std::make_shared<features::form::FormRow>(
                QString::fromStdString(words.url()),
                features::form::FormRowOptions{
                    .trailing = std::make_shared<features::form::FormRowTextField>(
                        features::form::FormRowTextFieldOptions{
                            .controller = &m_url,
                            .hintText = required,
                            .keyboardType = Qt::ImhUrlCharactersOnly,
                            .inputFormatters = limitedTo(EditProfileView::kUrlLimit),
                            .autocorrect = false,
                            .onChanged = changed}),
                    .invalid = marked(ProfileField::Url)}));
        // Optional, so it has neither a mark nor an onChanged: typing here does not rebuild the
        // form.
        identity.push_back(std::make_shared<features::form::FormRow>(
            QString::fromStdString(words.ageSecretKey()),
            features::form::FormRowOptions{
                .trailing = std::make_shared<features::form::FormRowSecretTextField>(
                    features::form::FormRowSecretTextFieldOptions{
                        .controller = &m_ageSecretKey,
                        .hintText = QString::fromStdString(words.optional())})}));

        std::vector<ComponentPtr> sections{ui::buildListSection(std::move(identity))};
        if (subscription)
            sections.push_back(ui::buildListSection(updating(context, words, marked, changed)));
        sections.push_back(ui::buildListSection({fileRow(context, words)}));

        ComponentPtr page =
            std::make_shared<features::form::FormPage>(features::form::FormPageOptions{
                .title = QString::fromStdString(words.edit()),
                .onSubmit = [this] { reactive::spawn(confirm(), "save profile"); },
                .error =
                    issue ? std::optional(QString::fromStdString(issue->message)) : std::nullopt,
                .children = std::move(sections)});
        // The guard gets a question only while file content is waiting; changed text alone lets
        // the form close unasked. This is decided at build time, so m_pendingFile has to be set
        // through setState, as holdFile does.
        lumiq::PopGuard::OnPop askFirst;
        if (m_pendingFile)
            askFirst = [this](toolkit::BuildContext&) { return askToLeave(); };
        return std::make_shared<lumiq::PageFocusScope>(
            std::make_shared<lumiq::PopGuard>(std::move(page), std::move(askFirst)));
    }

protected:
    void initState() override
    {
        const models::Profile& profile = component().profile();
        const ProfileFormFields stored = ProfileFormFields::of(profile);
        m_label.setText(QString::fromStdString(stored.label));
        m_url.setText(QString::fromStdString(stored.url));
        m_ageSecretKey.setText(QString::fromStdString(stored.ageSecretKey));
        m_interval.setText(QString::fromStdString(stored.interval));
        m_autoUpdate = stored.autoUpdate;
        // Fetched now and kept as a plain pointer, so dispose needs no provider lookup. The action
        // has to outlive the form.
        m_setup = component().container().read(providers::screenActionsProvider).setup;
        reactive::spawn(loadFileInfo(), "profile file info");
    }
    void dispose() override
    {
        // Runs however the form closes, after a save as well as after leaving without one.
        if (m_setup)
            m_setup->reapplyIfChanged();
    }

private:
    [[nodiscard]] bool isSubscription() const
    {
        return component().profile().type == models::ProfileType::Url;
    }

    // A snapshot of the controls at the moment of the call. build marks issues from it and save
    // validates and applies it, so both judge by the same rules.
    [[nodiscard]] ProfileFormFields fields() const
    {
        return {.label = m_label.text().toStdString(),
                .url = m_url.text().toStdString(),
                .ageSecretKey = m_ageSecretKey.text().toStdString(),
                .interval = m_interval.text().toStdString(),
                .autoUpdate = m_autoUpdate};
    }

    // After the first failed save the banner and the marks follow the typing.
    void fieldChanged()
    {
        if (m_showErrors)
            setState();
    }

    void setAutoUpdate(bool value)
    {
        if (value != m_autoUpdate)
            setState([&] { m_autoUpdate = value; });
    }

    // build asks for these rows for subscriptions only. While the switch is off the interval row
    // is left out, but its text stays in m_interval and is back when the switch is turned on
    // again.
    std::vector<ComponentPtr> updating(toolkit::BuildContext& context,
                                       const l10n::AppLocalizations& words,
                                       const std::function<bool(ProfileField)>& marked,
                                       const std::function<void(const QString&)>& changed)
    {
        std::vector<ComponentPtr> rows{features::form::FormRow::toggle(
            QString::fromStdString(words.autoUpdate()), m_autoUpdate,
            [this](bool value) { setAutoUpdate(value); })};
        if (!m_autoUpdate)
            return rows;
        auto digits = std::make_shared<toolkit::FilteringTextInputFormatter>(
            QRegularExpression("[0-9]"), toolkit::FilteringTextInputFormatter::Mode::Allow);
        toolkit::TextInputFormatters formatters = limitedTo(EditProfileView::kIntervalLimit);
        // Goes ahead of the length limit: with formatters applied in list order, other characters
        // are dropped before the length is counted and do not use up the limit.
        formatters.insert(formatters.begin(), std::move(digits));
        toolkit::FlexOptions row;
        row.spacing = 4;
        ComponentPtr interval = toolkit::Flex::row(
            {toolkit::Flexible::expanded(std::make_shared<features::form::FormRowTextField>(
                 features::form::FormRowTextFieldOptions{
                     .controller = &m_interval,
                     .hintText = QString::fromStdString(words.required()),
                     .keyboardType = Qt::ImhDigitsOnly,
                     .inputFormatters = std::move(formatters),
                     .onChanged = changed})),
             std::make_shared<toolkit::Text>(QString::fromStdString(words.minutes()),
                                             dimmed(context, lumiq::AppTextStyle::Subheadline))},
            row);
        rows.push_back(std::make_shared<features::form::FormRow>(
            QString::fromStdString(words.autoUpdateInterval()),
            features::form::FormRowOptions{.trailing = std::move(interval),
                                           .invalid = marked(ProfileField::AutoUpdateInterval)}));
        return rows;
    }

    ComponentPtr fileRow(toolkit::BuildContext& context, const l10n::AppLocalizations& words)
    {
        // Until loadFileInfo delivers, or when it finds nothing, the row is an empty box, and the
        // edit and upload actions are out of reach with it. Both results are wrapped in a
        // FadeThroughBox, so the arrival of the info changes its content and not the kind of
        // widget in this place.
        if (!m_fileInfo)
            return std::make_shared<lumiq::FadeThroughBox>(toolkit::ConstrainedBox::sized(0, 0));
        const toolkit::TextStyle footnote = dimmed(context, lumiq::AppTextStyle::Footnote);
        ComponentPtr subtitle;
        if (m_fileInfo->lastModified)
            subtitle =
                std::make_shared<widgets::LastUpdateTimeText>(m_fileInfo->lastModified, footnote);
        else
            subtitle =
                std::make_shared<toolkit::Text>(QString::fromStdString(words.unknown()), footnote);
        toolkit::FlexOptions row;
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        row.spacing = 4;
        ComponentPtr trailing = toolkit::Flex::row(
            {std::make_shared<toolkit::Text>(
                 QString::fromStdString(
                     models::TrafficShow::fromBytes(double(m_fileInfo->size)).text()),
                 footnote),
             std::make_shared<lumiq::GlyphIcon>(lumiq::chevronForwardGlyph())},
            row);
        lumiq::PopupMenuItems menu{
            std::make_shared<const lumiq::PopupMenuItem>(
                lumiq::PopupMenuItem{.label = QString::fromStdString(words.edit()),
                                     .icon = pencilGlyph(),
                                     .onTap = [this] { editFile(); }}),
            std::make_shared<const lumiq::PopupMenuItem>(lumiq::PopupMenuItem{
                .label = QString::fromStdString(words.upload()),
                .icon = uploadGlyph(),
                .onTap = [this] { reactive::spawn(uploadFile(), "upload profile file"); }})};
        ui::ListItemOptions item;
        item.subtitle = std::move(subtitle);
        item.trailing = std::move(trailing);
        item.onTap = [this] { editFile(); };
        return std::make_shared<lumiq::FadeThroughBox>(std::make_shared<lumiq::ContextMenuRegion>(
            std::move(menu),
            std::make_shared<ui::ListItem>(
                std::make_shared<toolkit::Text>(QString::fromStdString(words.profile())),
                std::move(item))));
    }

    presentation::Dialogs& dialogs() const
    {
        return *component().container().read(providers::dialogsProvider);
    }
    providers::ProfilesAction& profiles() const
    {
        return providers::profilesActionOf(component().container());
    }

    QCoro::Task<void> loadFileInfo()
    {
        // Taken before the first wait and tested first after it: isMounted reads the state object
        // itself, which may no longer exist by then. The other coroutines here follow the same
        // order.
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        const QString path = component()
                                 .container()
                                 .read(providers::appPathProvider)
                                 ->profilePath(component().profile().id);
        // The path is worked out beforehand, while the form is surely there; only the file query
        // runs in the background, so a slow disk does not hold up the form.
        auto reading = reactive::runInBackground(&profile_build::profile_files::fileInfo, path);
        const std::optional<models::FileInfo> info = co_await std::move(reading);
        if (alive.isAlive() && isMounted() && info)
            setState([&] { m_fileInfo = info; });
    }

    // What the file row shows for content not yet written.
    void holdFile(QByteArray bytes)
    {
        // Both members change inside one setState, so a single rebuild shows the new size and time
        // and puts the leave question in place. The time is the present one because nothing has
        // been written yet, and the size has to be read before bytes is moved away.
        setState([&] {
            if (m_fileInfo)
                m_fileInfo =
                    models::FileInfo{.size = bytes.size(), .lastModified = models::DateTime::now()};
            m_pendingFile = std::move(bytes);
        });
    }

    QCoro::Task<void> uploadFile()
    {
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        presentation::Picker& picker = providers::pickerOf(component().container());
        auto picking = presentation::guardedRun(picker.pickerFile(), dialogs());
        // Two layers: the outer one is empty when the picker failed, the inner one when no file
        // was picked. Either way the content held so far stays.
        const std::optional<std::optional<std::string>> picked = co_await std::move(picking);
        if (!alive.isAlive() || !picked || !*picked)
            co_return;
        auto reading = presentation::Picker::readPickedFileBytes(**picked);
        QByteArray bytes = co_await std::move(reading);
        if (alive.isAlive() && isMounted())
            holdFile(std::move(bytes));
    }

    void editFile()
    {
        // Without an editor from the component, a tap on the row does nothing.
        const ProfileFileEditor& editor = component().fileEditor();
        if (!editor)
            return;
        const models::Profile& profile = component().profile();
        ProfileFileEdit edit;
        // A profile with a blank label is titled by its id, so number 7 shows as "7".
        edit.title = QString::fromStdString(
            common::firstNonBlank(profile.label, {std::to_string(profile.id)}));
        // The last edit the editor had accepted, so reopening it before a save can go on from
        // there. Empty until there is one.
        edit.startBytes = m_cachedEdit;
        edit.path =
            component().container().read(providers::appPathProvider)->profilePath(profile.id);
        // The editor is a page of its own and may call this late, so the watch is tested before
        // any member is touched. The answer tells the editor whether its content was accepted.
        edit.accept = [this, alive = m_lifetime.watch()](QByteArray bytes) {
            return alive.isAlive() ? acceptAndHold(std::move(bytes)) : refuse();
        };
        reactive::spawn(lumiq::BaseNavigator::push(context(), editor(std::move(edit))),
                        "edit profile file");
    }

    QCoro::Task<bool> acceptAndHold(QByteArray bytes)
    {
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        // bytes is copied into the check because it is needed again below; QByteArray shares its
        // data, so the copy is cheap.
        auto checking = acceptEdit(bytes);
        const bool accepted = co_await std::move(checking);
        // If the form has gone during the check, only the holding is skipped; the editor still
        // gets the real verdict.
        if (accepted && alive.isAlive() && isMounted()) {
            m_cachedEdit = bytes;
            holdFile(std::move(bytes));
        }
        co_return accepted;
    }

    // The core's refusal keeps the editor open with its message; a check that could not run
    // at all has been reported and lets the edit through, as it is checked again on save.
    QCoro::Task<bool> acceptEdit(QByteArray bytes)
    {
        // Dialogs and title are fetched before the wait. After it only locals and parameters are
        // used, so this coroutine needs no watch of its own.
        presentation::Dialogs& shown = dialogs();
        const std::string tip = l10n::AppLocalizations::of(context()).tip();
        presentation::GuardOptions options;
        options.silence = false;
        options.title = tip;
        auto checking = presentation::guardedRun(profiles().checkConfigContent(std::move(bytes)),
                                                 shown, std::move(options));
        // Outer empty means the check could not run, and the edit passes. Outer set with the inner
        // empty means the core has no objection. Inner set is the core's message, which is shown
        // before the answer is no.
        const std::optional<std::optional<std::string>> verdict = co_await std::move(checking);
        if (verdict && *verdict) {
            auto telling = shown.show(**verdict, tip);
            co_await std::move(telling);
            co_return false;
        }
        co_return true;
    }

    QCoro::Task<bool> askToLeave()
    {
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context());
        presentation::Confirmation asked;
        asked.title = words.tip();
        asked.message = words.fileIsUpdate();
        auto asking = dialogs().confirm(std::move(asked));
        const std::optional<bool> save = co_await std::move(asking);
        // True lets the form close. Only a clear yes saves: no and a dismissed dialog both leave,
        // and the pending content goes with the form.
        if (save != true || !alive.isAlive())
            co_return true;
        auto saving = confirm();
        co_await std::move(saving);
        // confirm closes the form itself after a successful save, so the pop that asked is refused
        // in either case. Letting it through would close one page too many, or drop the form
        // although its save was refused.
        co_return false;
    }

    QCoro::Task<void> confirm()
    {
        // save can wait on a dialog or on the disk, and a second submit in that time would start
        // another save beside it. The flag is cleared once save has returned, so a refused save
        // can be tried again.
        if (m_saving)
            co_return;
        m_saving = true;
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        auto saving = save();
        const bool close = co_await std::move(saving);
        // With the form gone there is neither a flag to clear nor a page of ours to pop.
        if (!alive.isAlive())
            co_return;
        m_saving = false;
        if (close && isMounted())
            if (toolkit::NavigatorState* navigator = toolkit::Navigator::of(context()))
                navigator->pop();
    }

    // True when the form is done with: saved, or its profile gone.
    QCoro::Task<bool> save()
    {
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        reactive::Container& container = component().container();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context());
        // Read once, so typing during the waits below does not change what is being saved.
        const ProfileFormFields typed = fields();
        if (typed.issue(component().profile().type, words)) {
            setState([&] { m_showErrors = true; });
            co_return false;
        }
        // The list is copied, and stored points into that copy. The typed fields are applied to
        // the profile as it is listed now, so changes made elsewhere since the form opened are
        // part of the base.
        const std::vector<models::Profile> listed = container.read(providers::profilesProvider);
        const models::Profile* stored = database::findProfileById(listed, component().profile().id);
        // Storing it now would bring back a profile whose file and effects are gone.
        if (!stored)
            co_return true;
        const models::Profile base = *stored;
        models::Profile next = typed.appliedTo(base);
        if (!m_pendingFile) {
            // A new address or key calls for a fresh download, which carries the other changed
            // fields along, so nothing is stored here. A new label alone is stored at once, and a
            // profile equal to its base causes no write at all.
            if (next.url != base.url || next.ageSecretKey != base.ageSecretKey)
                reactive::spawn(downloadAfterClosing(container, std::move(next)),
                                "update edited profile");
            else if (next != base)
                profiles().replaceProfile(next);
            co_return true;
        }
        // A later automatic update would replace the content about to be written, so the user may
        // switch updating off. Only a clear yes does that; after no or a dismissed dialog the save
        // goes on with updating left on.
        if (isSubscription() && next.autoUpdate) {
            presentation::Confirmation asked;
            asked.title = words.tip();
            asked.message = words.profileHasUpdate();
            auto asking = dialogs().confirm(std::move(asked));
            const std::optional<bool> turnOff = co_await std::move(asking);
            if (!alive.isAlive())
                co_return false;
            if (turnOff == true)
                next.autoUpdate = false;
        }
        // With pending content no download is started here, even if the address changed as well.
        // m_pendingFile is not moved from, so after a failed write the form still holds the
        // content for another try.
        auto writing = presentation::guardedRun(
            profiles().saveProfileFile(std::move(next), *m_pendingFile), dialogs());
        const std::optional<models::Profile> saved = co_await std::move(writing);
        // A failed write leaves the list as it was and keeps the form open.
        if (!alive.isAlive() || !saved)
            co_return false;
        // Comes after the write, so the list does not name content that is not there yet. It takes
        // the profile the write returned, as next was moved into the call.
        profiles().replaceProfile(*saved);
        co_return true;
    }

    toolkit::TextEditingController m_label;
    toolkit::TextEditingController m_url;
    toolkit::TextEditingController m_ageSecretKey;
    toolkit::TextEditingController m_interval;
    bool m_autoUpdate = false;
    // Set by the first refused save and not cleared again, so from then on typing rebuilds the
    // form.
    bool m_showErrors = false;
    bool m_saving = false;
    // Empty until loadFileInfo delivers; after that it may describe pending content instead of the
    // stored file.
    std::optional<models::FileInfo> m_fileInfo;
    // The content save will write. It is not reset after a save, since a successful one closes the
    // form.
    std::optional<QByteArray> m_pendingFile;
    std::optional<QByteArray> m_cachedEdit;
    providers::SetupAction* m_setup = nullptr;
    // The last member, so the first to be destroyed: its watches end before the controllers and
    // the held content go. New members belong above it.
    reactive::LifetimeToken m_lifetime;
};

} // namespace

std::unique_ptr<toolkit::State> EditProfileView::createState() const
{
    return std::make_unique<EditProfileViewState>();
}

} // namespace views::profiles
