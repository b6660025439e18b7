/*
 * Shows and edits the one proxy held in customProxyProvider. Rows write a whole changed proxy back
 * through update(), and the watch in build() turns that into a rebuild. ProxyOptionRows keeps
 * track of the option rows beside it, so a type change, an added or removed option and a quick
 * edit must reach both. CustomProxyEditor supplies the issues, the save and the link dialog. The
 * coroutines check after a wait that the page is still there before they go on using it.
 */
#include "app/views/profiles/custom/proxies/proxy_editor_view.h"

#include "app/database/stores/custom_proxies.h"
#include "app/features/form/cannot_save_dialog.h"
#include "app/features/form/collection_glyphs.h"
#include "app/features/form/form_page.h"
#include "app/features/form/form_row.h"
#include "app/features/form/nested_form_sheet.h"
#include "app/features/form/option_section.h"
#include "app/features/form/selection_sheet.h"
#include "app/l10n/app_localizations.h"
#include "app/models/quelt_config/proxy_field_rules.h"
#include "app/presentation/dialogs.h"
#include "app/profile_build/custom_issues_text.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/editor_holders.h"
#include "app/providers/stored_lists_provider.h"
#include "app/ui/list_section.h"
#include "app/ui/screen_state.h"
#include "app/views/profiles/custom/proxies/proxy_field_pages.h"
#include "app/views/profiles/custom/proxies/proxy_field_row.h"
#include "app/views/profiles/custom/proxies/share_link_dialog.h"
#include "app/views/profiles/custom/proxy_editor.h"
#include "app/views/profiles/custom/proxy_field_labels.h"
#include "app/views/profiles/custom/proxy_option_rows.h"

#include "lumiq_ui/controls/alert_route.h"
#include "lumiq_ui/kit/keyed_subtree.h"
#include "lumiq_ui/sheet/paged_sheet.h"
#include "lumiq_ui/sheet/sheet_presentation.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/text_components.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace views::profiles {
namespace {

using models::CustomIssueKind;
using models::ProxyField;

constexpr int kNameMaxLength = 255;
constexpr int kServerMaxLength = 512;
// Five digits hold the highest port, 65535. This bounds the length of the text, not the number.
constexpr int kPortMaxLength = 5;
constexpr int kNetworkNameMaxLength = 64;
constexpr int kNetworkSecretMaxLength = 512;
constexpr int kPeerMaxLength = 2048;
constexpr int kVirtualIpv4MaxLength = 64;
constexpr int kHostnameMaxLength = 512;
constexpr int kExitNodeMaxLength = 64;

// Every type the core can run, in the order the type sheet lists them.
constexpr std::array<const char*, 28> kProxyTypes{
    "ss",     "ssr",      "socks5",      "http",      "vmess",     "vless",      "snell",
    "trojan", "hysteria", "hysteria2",   "wireguard", "tuic",      "shadowquic", "gost-relay",
    "direct", "dns",      "reject",      "rematch",   "ssh",       "mieru",      "anytls",
    "sudoku", "masque",   "trusttunnel", "openvpn",   "tailscale", "zerotier",   "easytier"};

// The type whose peers join a network rather than dial a server.
constexpr std::string_view kEasytier = "easytier";

lumiq::IconButtonData quickEditIconButtonData(toolkit::BuildContext& context,
                                              std::function<void()> onPressed)
{
    return {.glyph = features::form::quickEditGlyph(),
            .onPressed = lumiq::sharedCallback(std::move(onPressed)),
            .tooltip = QString::fromStdString(l10n::AppLocalizations::of(context).quickEdit())};
}

// True when an issue concerns the name itself: empty, reserved or used twice. Issues of other
// kinds leave the name row unmarked and still appear in the page's error text.
bool marksName(const std::vector<models::CustomIssue>& issues)
{
    return std::ranges::any_of(issues, [](const models::CustomIssue& issue) {
        return issue.kind == CustomIssueKind::EmptyName ||
               issue.kind == CustomIssueKind::ReservedName ||
               issue.kind == CustomIssueKind::DuplicateName;
    });
}

// Goes by the field's option section, so a required field moves to the credentials list exactly
// when that section is Authentication.
bool isCredential(ProxyField field)
{
    return profiles::optionSectionOf(field) == profiles::ProxyOptionSection::Authentication;
}

// Turns a top-level value into the text of a row. A string is taken as it is and an integer as
// decimal digits, so a port stored as 443 and one stored as "443" both show 443. A missing key or
// a value of another kind, such as a boolean or an object, gives an empty text.
QString topLevelText(const models::CustomProxy& proxy, std::string_view key)
{
    const std::array<std::string_view, 1> path{key};
    const records::Json* value = proxy.valueAt(path);
    if (value && value->is_string())
        return QString::fromStdString(value->get<std::string>());
    if (value && value->is_number_integer())
        return QString::number(value->get<std::int64_t>());
    return {};
}

// State of the editor page, and at the same time the ProxyFieldPage that the row builders call
// back into. m_editor, m_dialogs and m_options are set in initState(), before the first build,
// which uses them without a check.
class ProxyEditorViewState final : public ui::ScreenState<ProxyEditorView>, public ProxyFieldPage {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        // Hands out the same save that the page's submit runs. It is registered again on each
        // build.
        features::form::setSaveHandler(context, [this] { return handleSave(); });
        const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
        // Watching subscribes the page, so a write to the provider leads to a new build. The
        // callbacks below don't use this copy but call edited(), as the proxy may have changed by
        // the time they run.
        const models::CustomProxy proxy = watch(providers::customProxyProvider);
        const std::vector<models::CustomIssue> issues = m_editor->shownIssues();
        const auto text = [](const std::string& words) { return QString::fromStdString(words); };

        std::vector<toolkit::ComponentPtr> basic;
        basic.push_back(proxyTextRow(*this, {.key = "name",
                                             .maxLength = kNameMaxLength,
                                             .title = text(messages.name()),
                                             .value = topLevelText(proxy, "name"),
                                             .hintText = text(messages.name()),
                                             .invalid = marksName(issues),
                                             .policyName = true}));
        basic.push_back(proxyPickerRow([this] { selectType(); }, text(messages.proxyType()),
                                       QString::fromStdString(proxy.type()), false));
        const bool easytier = proxy.type() == kEasytier;
        if (!easytier) {
            // The required keys depend on the proxy, so the same row can say "required" for one
            // type and "optional" for another. They are computed again on each build and so follow
            // a type change.
            const std::set<std::string_view> required = models::requiredKeys(proxy);
            const auto hintFor = [&](std::string_view key) {
                return text(required.contains(key) ? messages.required() : messages.optional());
            };
            basic.push_back(proxyTextRow(*this, {.key = "server",
                                                 .maxLength = kServerMaxLength,
                                                 .title = text(messages.server()),
                                                 .value = topLevelText(proxy, "server"),
                                                 .hintText = hintFor("server")}));
            basic.push_back(proxyTextRow(*this, {.key = "port",
                                                 .maxLength = kPortMaxLength,
                                                 .title = text(messages.port()),
                                                 .value = topLevelText(proxy, "port"),
                                                 .hintText = hintFor("port"),
                                                 .digitsOnly = true}));
        }
        std::vector<toolkit::ComponentPtr> credentials;
        // Each required field gets a fixed row, without the remove button that optionRows() gives
        // its rows. Credentials are collected apart because their section comes later, after the
        // network rows of an easytier proxy.
        for (const ProxyField field : models::requiredFields(proxy))
            (isCredential(field) ? credentials : basic)
                .push_back(proxyFieldRow(*this, proxy, field));
        // The switch is on only for a boolean true. A missing key, false or a value of another
        // kind, such as the string "true", shows it off.
        const records::Json* udp = proxy.valueAt(std::array<std::string_view, 1>{"udp"});
        basic.push_back(features::form::FormRow::toggle(
            QStringLiteral("UDP"), udp && udp->is_boolean() && udp->get<bool>(),
            [this](bool on) { update(edited().withValue("udp", on)); }));

        std::vector<toolkit::ComponentPtr> sections{
            ui::buildListSection(std::move(basic), text(messages.basicInfo()))};
        if (easytier)
            sections.push_back(
                ui::buildListSection(networkRows(proxy, messages), text(messages.network())));
        sections.push_back(
            ui::buildListSection(std::move(credentials), text(messages.authentication())));
        sections.push_back(optionRows(context, proxy, messages));
        // A new proxy has no stored entry to delete, so its page has no action section.
        if (!m_editor->isNew())
            sections.push_back(ui::buildListSection(
                {std::make_shared<features::form::FormRow>(
                    text(messages.delete_()),
                    features::form::FormRowOptions{.titleStyle =
                                                       colored(lumiq::colorSchemeOf(context).error),
                                                   .onPressed = [this] { spawnDelete(); }})},
                text(messages.action())));

        std::optional<QString> error;
        if (!issues.empty())
            error = text(profile_build::customIssuesText(messages, issues));
        // Submit and quick edit are coroutines, so the plain callbacks start them with spawn() and
        // return at once. While m_saving is set the page is told that it is loading.
        return std::make_shared<features::form::FormPage>(features::form::FormPageOptions{
            .title = text(m_editor->isNew() ? messages.addCustomProxy() : messages.editProxy()),
            .onSubmit = [this] { reactive::spawn(handleSave(), "custom proxy save"); },
            .actions = {quickEditIconButtonData(
                context,
                [this] { reactive::spawn(handleQuickEdit(), "custom proxy quick edit"); })},
            .error = std::move(error),
            .loading = m_saving,
            .children = std::move(sections)});
    }

    // The rows' view of the page.
    [[nodiscard]] const l10n::AppLocalizations& words() const override
    {
        return m_dialogs->words();
    }
    // Gives the proxy by value as it is at the moment of the call, without subscribing to it.
    [[nodiscard]] models::CustomProxy edited() const override
    {
        return component().container().read(providers::customProxyProvider);
    }
    // Replaces the whole proxy. A caller must start from edited(), since a change made to an older
    // copy would undo the edits that came after it. The write also reaches the listener set in
    // initState(), which passes the new values to m_options.
    void update(const models::CustomProxy& proxy) override
    {
        component().container().notifier(providers::customProxyProvider)->setState(proxy);
    }
    void setFieldValue(ProxyField field, const records::Json& value) override
    {
        // m_options works out the changed proxy and the provider then takes it. The setState()
        // that follows is for what m_options itself holds, which the provider watch does not
        // cover.
        update(m_options->setValue(edited(), field, value));
        setState();
    }
    [[nodiscard]] int formGeneration() const override { return m_editor->viewGeneration(); }
    [[nodiscard]] bool isRevealed(const std::string& formKey) const override
    {
        return m_revealed.contains(formKey);
    }
    void toggleRevealed(const std::string& formKey) override
    {
        setState([&] {
            // erase() gives the number of keys it removed. With 1 the field was revealed and is
            // now hidden; with 0 it was hidden, and the insert reveals it.
            if (!m_revealed.erase(formKey))
                m_revealed.insert(formKey);
        });
    }
    void openChoice(ProxyField field) override
    {
        const std::string label = profiles::proxyFieldLabel(field, words());
        std::vector<QString> choices;
        // A string_view need not end in a null character, so its size is passed along with the
        // pointer.
        for (const std::string_view choice : models::choicesOf(edited(), field))
            choices.push_back(QString::fromUtf8(choice.data(), qsizetype(choice.size())));
        // The list of choices is fixed when the sheet opens, while the current value is read from
        // the proxy each time the sheet asks for it. A missing value or one that isn't a string
        // gives no current choice.
        showChoices(
            QString::fromStdString(label), std::move(choices),
            [this, field] {
                // The value points into the proxy, which must outlive the look at it.
                const models::CustomProxy proxy = edited();
                const records::Json* value = proxy.fieldValue(field);
                return value && value->is_string()
                           ? std::optional(QString::fromStdString(value->get<std::string>()))
                           : std::nullopt;
            },
            [this, field](const QString& choice) {
                if (isMounted())
                    setFieldValue(field, choice.toStdString());
            });
    }
    void openValues(QString title, std::vector<std::string> path, int maxLength) override
    {
        reactive::Container& scope = component().container();
        // The builder runs after this method has returned, so it owns its title, path and quick
        // editor. Only the scope is held by reference, which relies on the sheet's container
        // outliving the pages.
        pushPage([&scope, title = std::move(title), path = std::move(path), maxLength,
                  quickEditor = component().quickEditor()](toolkit::BuildContext&) {
            return std::make_shared<ProxyValuesView>(scope, title, path, maxLength, quickEditor);
        });
    }
    // Takes the same way as openValues(), but the page gets the field itself instead of a path
    // into the proxy.
    void openEntries(QString title, ProxyField field) override
    {
        reactive::Container& scope = component().container();
        pushPage([&scope, title = std::move(title), field,
                  quickEditor = component().quickEditor()](toolkit::BuildContext&) {
            return std::make_shared<ProxyEntriesView>(scope, title, field, quickEditor);
        });
    }

protected:
    void initState() override
    {
        reactive::Container& scope = component().container();
        // The callback lets the editor ask for a rebuild. It is needed because build() reads
        // shownIssues() from the editor directly and would not notice a change there by watching
        // the proxy.
        m_editor = std::make_unique<profiles::CustomProxyEditor>(
            scope, *scope.read(providers::customProxiesStoreProvider), [this] {
                if (isMounted())
                    setState();
            });
        m_dialogs = scope.read(providers::dialogsProvider);
        // Must be filled before the listener below is set, because the listener dereferences it on
        // a change of the proxy.
        m_options.emplace(edited());
        // The field pages write the proxy too: their counts show here once they are back.
        listen(providers::customProxyProvider,
               [this](const models::CustomProxy*, const models::CustomProxy& now) {
                   m_options->noteValues(now);
               });
    }
    // The editor holds a callback into this page, so it goes when the page is disposed and not
    // later with the state object.
    void dispose() override { m_editor.reset(); }

private:
    [[nodiscard]] static toolkit::TextStyle colored(lumiq::Argb color)
    {
        toolkit::TextStyle style;
        style.color = toolkit::Color(color);
        return style;
    }

    // Rows shown only for an easytier proxy, between the basic settings and the authentication
    // section. They name their keys directly, such as "peers", where the required and optional
    // rows go through a ProxyField.
    std::vector<toolkit::ComponentPtr> networkRows(const models::CustomProxy& proxy,
                                                   const l10n::AppLocalizations& messages)
    {
        const auto text = [](const std::string& words) { return QString::fromStdString(words); };
        std::vector<toolkit::ComponentPtr> rows;
        rows.push_back(proxyTextRow(*this, {.key = "network-name",
                                            .maxLength = kNetworkNameMaxLength,
                                            .title = text(messages.networkName()),
                                            .value = topLevelText(proxy, "network-name"),
                                            .hintText = text(messages.networkName())}));
        rows.push_back(proxySecretRow(*this, "network-secret", text(messages.networkSecret()),
                                      topLevelText(proxy, "network-secret"), std::nullopt, {}, {}));
        rows.push_back(
            proxyListRow(*this, proxy, kPeerMaxLength, {"peers"}, text(messages.peers())));
        rows.push_back(proxyTextRow(*this, {.key = "ipv4",
                                            .maxLength = kVirtualIpv4MaxLength,
                                            .title = text(messages.virtualIpv4()),
                                            .value = topLevelText(proxy, "ipv4"),
                                            .hintText = QStringLiteral("DHCP")}));
        rows.push_back(proxyTextRow(*this, {.key = "hostname",
                                            .maxLength = kHostnameMaxLength,
                                            .title = text(messages.hostname()),
                                            .value = topLevelText(proxy, "hostname")}));
        rows.push_back(proxyListRow(*this, proxy, kExitNodeMaxLength, {"exit-nodes"},
                                    text(messages.exitNodes())));
        return rows;
    }

    // Builds one removable row for each field that m_options lists, then a row for adding while
    // there is something left to add. The list comes from m_options, which the provider watch does
    // not follow, so the callbacks that change it also call setState().
    toolkit::ComponentPtr optionRows(toolkit::BuildContext& context,
                                     const models::CustomProxy& proxy,
                                     const l10n::AppLocalizations& messages)
    {
        std::vector<toolkit::ComponentPtr> rows;
        for (const ProxyField field : m_options->rows(proxy)) {
            // The last argument tells the two kinds of entry button apart: false for this one,
            // which removes, and true for the one below, which adds.
            auto remove = std::make_shared<features::form::EntryButton>(
                [this, field] {
                    update(m_options->remove(edited(), field));
                    setState();
                },
                false);
            // Rows come and go in the middle of this list, so each is keyed by its field. Without
            // the key, the row after a removed one could take over the removed row's state, such
            // as its text input.
            rows.push_back(std::make_shared<lumiq::KeyedSubtree>(
                toolkit::Key::value(proxyFormKey(field)),
                proxyFieldRow(*this, proxy, field, std::move(remove))));
        }
        if (!m_options->addable(proxy).empty()) {
            // One callback serves both the leading button and the row around it, so a tap on
            // either opens the same page.
            const auto open = [this] { openAddSetting(); };
            rows.push_back(std::make_shared<features::form::FormRow>(
                QString::fromStdString(messages.addSettingEntry()),
                features::form::FormRowOptions{
                    .titleStyle = colored(lumiq::colorSchemeOf(context).primary),
                    .leading = std::make_shared<features::form::EntryButton>(open, true),
                    .onPressed = open},
                toolkit::Key::value(std::string("add"))));
        }
        return features::form::optionSection(std::move(rows),
                                             QString::fromStdString(messages.options()));
    }

    // Offers the fields that can still be added, under the titles of their groups. Unlike
    // showChoices() it names no current value, leaves `afterPick` at its default and pushes a page
    // in the editor's sheet instead of showing another sheet.
    void openAddSetting()
    {
        const l10n::AppLocalizations& messages = words();
        features::form::SelectionSheetOptions<ProxyField> options;
        options.title = QString::fromStdString(messages.addSettingEntry());
        for (profiles::ProxyOptionGroup& group :
             profiles::proxyOptionGroups(m_options->addable(edited()), messages))
            options.sections.emplace_back(QString::fromStdString(group.title),
                                          std::move(group.fields));
        options.labelOf = [this](const ProxyField& field) {
            return QString::fromStdString(profiles::proxyFieldLabel(field, words()));
        };
        options.onSelect = [this](const ProxyField& field) {
            if (!isMounted())
                return;
            // The field is added to the proxy as it is at the time of the pick, not to the one the
            // page was opened with, so several picks in a row build on each other.
            update(m_options->add(edited(), field));
            setState();
        };
        pushPage([options](toolkit::BuildContext&) {
            return std::make_shared<features::form::SelectionSheet<ProxyField>>(options);
        });
    }

    // Pushes a page on the navigator around this one; without a navigator it does nothing. The
    // route's result is dropped, since the pushed pages hand their changes over through the
    // provider or a callback.
    void pushPage(toolkit::PageBuilder builder)
    {
        toolkit::NavigatorState* navigator = toolkit::Navigator::of(context());
        if (!navigator)
            return;
        auto route = std::make_shared<lumiq::PagedSheetRoute>(std::move(builder));
        reactive::spawn(discardResult(navigator->push(route)), "proxy editor page");
    }
    // Turns the push into a task without a result that still waits for the route to finish. The
    // task is taken by value, so it lives in the coroutine's frame for as long as it is awaited.
    static QCoro::Task<void> discardResult(QCoro::Task<toolkit::RouteResult> shown)
    {
        co_await shown;
    }

    // Shared by the type and the field choices: a single section without a title, closed after the
    // pick. `current` may return nothing when no value is set. The builder keeps a copy of the
    // options, because the sheet is still in use after this call has returned.
    void showChoices(QString title, std::vector<QString> choices,
                     std::function<std::optional<QString>()> current,
                     std::function<void(const QString&)> onSelect)
    {
        features::form::SelectionSheetOptions<QString> options;
        options.title = std::move(title);
        options.sections.emplace_back(std::nullopt, std::move(choices));
        options.labelOf = [](const QString& choice) { return choice; };
        options.currentValueOf = std::move(current);
        options.onSelect = std::move(onSelect);
        options.afterPick = features::form::AfterPick::Close;
        reactive::spawn(lumiq::showSheet(
                            [options](toolkit::BuildContext&) {
                                return std::make_shared<features::form::SelectionSheet<QString>>(
                                    options);
                            },
                            context()),
                        "proxy choice sheet");
    }

    void selectType()
    {
        std::vector<QString> types;
        for (const char* type : kProxyTypes)
            types.push_back(QString::fromLatin1(type));
        showChoices(
            QString::fromStdString(words().proxyType()), std::move(types),
            [this] { return std::optional(QString::fromStdString(edited().type())); },
            [this](const QString& type) {
                if (!isMounted())
                    return;
                // The proxy for the new type passes through m_options first and only the result is
                // stored, so the option rows and the proxy change together before the next build.
                update(m_options->reshown(models::withType(edited(), type.toStdString())));
                setState();
            });
    }

    QCoro::Task<void> handleSave()
    {
        // Taken before the first wait, while the page surely exists. Afterwards the token can be
        // asked without touching `this`.
        const reactive::LifetimeToken::Watch alive = this->alive();
        setState([this] { m_saving = true; });
        // save() takes no proxy as an argument, so this write has to come first for the options
        // that m_options puts in to be part of what is saved.
        update(m_options->withEmptyOptions(edited()));
        auto saving = m_editor->save();
        const std::optional<profiles::ProxySaveOutcome> outcome = co_await saving;
        // The order counts: isMounted() is a call on this object, so the token must first tell
        // that the object still exists.
        if (!alive.isAlive() || !isMounted())
            co_return;
        // Cleared before the outcomes are told apart, so a save that is refused or gives no
        // outcome doesn't leave the page loading.
        setState([this] { m_saving = false; });
        // Without an outcome the page just stays as it is. A stored proxy closes the sheet.
        // Otherwise the issues of the refusal are told in a dialog, and the page stays open with
        // the edits in place.
        if (!outcome)
            co_return;
        if (outcome->stored) {
            features::form::closeNestedFormSheet(context());
            co_return;
        }
        const l10n::AppLocalizations& words = m_dialogs->words();
        auto told = features::form::showCannotSaveDialog(
            *m_dialogs, profile_build::customIssuesText(words, outcome->refusal));
        co_await told;
    }

    // Edits the whole proxy through its share link: the editor prepares the dialog's logic, the
    // dialog returns a decoded definition, and that replaces the proxy's content on this page.
    // Nothing is stored until the next save.
    QCoro::Task<void> handleQuickEdit()
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        auto opening = m_editor->openLinkDialog(m_dialogs->words());
        std::unique_ptr<profiles::ProxyLinkDialog> logic = co_await opening;
        // Null logic means there is no dialog to show, and the quick edit ends here.
        if (!logic || !alive.isAlive() || !isMounted())
            co_return;
        auto shown = lumiq::showAlert(
            context(), std::make_shared<ShareLinkDialog>(
                           std::shared_ptr<profiles::ProxyLinkDialog>(std::move(logic))));
        const toolkit::RouteResult result = co_await shown;
        if (!alive.isAlive() || !isMounted())
            co_return;
        // The pointer form of any_cast gives null for another type instead of throwing. A dialog
        // closed without a result, or with something other than a JSON definition, therefore
        // changes nothing.
        if (const auto* definition = result ? std::any_cast<records::Json>(&*result) : nullptr) {
            // The definition must be applied first: reset() starts the option rows over from
            // edited(), which would otherwise still give the proxy from before the quick edit.
            m_editor->applyDecodedDefinition(*definition);
            m_options->reset(edited());
            setState();
        }
    }

    void spawnDelete() { reactive::spawn(handleDelete(), "custom proxy delete"); }

    // Removes the stored proxy after a confirmed question. There are two waits, one for the text
    // of the question and one for the answer, and the page is checked after both.
    QCoro::Task<void> handleDelete()
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        reactive::Container& scope = component().container();
        const l10n::AppLocalizations& words = m_dialogs->words();
        // Read once before the waits, so the proxy the question is about is also the one that is
        // removed.
        const std::int64_t id = edited().id;
        auto questioning =
            profiles::proxyDeletionMessage(scope, words, {id}, words.deleteTip(words.proxies()));
        std::string question = co_await questioning;
        if (!alive.isAlive() || !isMounted())
            co_return;
        presentation::Confirmation asked;
        asked.message = std::move(question);
        asked.confirmText = words.delete_();
        asked.destructive = true;
        auto answering = m_dialogs->confirm(std::move(asked));
        const std::optional<bool> answer = co_await answering;
        // No answer and false both differ from true, so a dialog that is closed without a choice
        // keeps the proxy.
        if (answer != true || !alive.isAlive() || !isMounted())
            co_return;
        // The removal goes to the store by id and leaves the edited copy in the sheet's scope
        // alone; closing the sheet then ends the editing.
        scope.read(providers::customProxiesStoreProvider)->remove({id});
        features::form::closeNestedFormSheet(context());
    }

    // Exists from initState() to dispose(). It is reached without a null check in between.
    std::unique_ptr<profiles::CustomProxyEditor> m_editor;
    // Not owned; read from its provider in initState().
    presentation::Dialogs* m_dialogs = nullptr;
    // Optional because it is built from the proxy, which is first read in initState(). From then
    // on it has a value for the life of the state.
    std::optional<profiles::ProxyOptionRows> m_options;
    // Form keys of the fields that are revealed now. They are part of the page's state, so they
    // last through rebuilds, and a newly opened editor starts with none.
    std::set<std::string> m_revealed;
    // True from the start of a save until its outcome is back.
    bool m_saving = false;
};

} // namespace

std::unique_ptr<toolkit::State> ProxyEditorView::createState() const
{
    return std::make_unique<ProxyEditorViewState>();
}

} // namespace views::profiles
