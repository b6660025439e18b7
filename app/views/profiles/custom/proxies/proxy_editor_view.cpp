#include "app/views/profiles/custom/proxies/proxy_editor_view.h"

#include "app/database/stores/custom_proxies.h"
#include "app/features/form/collection_glyphs.h"
#include "app/features/form/form_page.h"
#include "app/features/form/form_row.h"
#include "app/features/form/form_row_text_field.h"
#include "app/features/form/nested_form_sheet.h"
#include "app/features/form/selection_sheet.h"
#include "app/l10n/app_localizations.h"
#include "app/models/quelt_config/proxy_field_rules.h"
#include "app/presentation/dialogs.h"
#include "app/profile_build/custom_issues_text.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/editor_holders.h"
#include "app/providers/stored_lists_provider.h"
#include "app/ui/list_section.h"
#include "app/views/profiles/custom/proxies/share_link_dialog.h"
#include "app/views/profiles/custom/proxy_editor.h"

#include "lumiq_ui/alert_route.h"
#include "lumiq_ui/sheet_presentation.h"
#include "lumiq_ui/theme.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_editing_controller.h"
#include "toolkit/widgets/text_input_formatter.h"

#include <QRegularExpression>

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace custom_proxies {
namespace {

using models::CustomIssueKind;

constexpr int kNameMaxLength = 255;
constexpr int kServerMaxLength = 512;
constexpr int kPortMaxLength = 5;

// Every type the core can run, in the order the type sheet lists them.
constexpr std::array<const char*, 28> kProxyTypes{
    "ss",     "ssr",      "socks5",      "http",      "vmess",     "vless",      "snell",
    "trojan", "hysteria", "hysteria2",   "wireguard", "tuic",      "shadowquic", "gost-relay",
    "direct", "dns",      "reject",      "rematch",   "ssh",       "mieru",      "anytls",
    "sudoku", "masque",   "trusttunnel", "openvpn",   "tailscale", "zerotier",   "easytier"};

// The type whose peers join a network rather than dial a server.
constexpr std::string_view kEasytier = "easytier";

toolkit::TextInputFormatters limitedTo(int length)
{
    return {std::make_shared<toolkit::LengthLimitingTextInputFormatter>(length)};
}

toolkit::TextInputFormatters digitsUpTo(int length)
{
    return {std::make_shared<toolkit::FilteringTextInputFormatter>(
                QRegularExpression(QStringLiteral("[0-9]")),
                toolkit::FilteringTextInputFormatter::Mode::Allow),
            std::make_shared<toolkit::LengthLimitingTextInputFormatter>(length)};
}

// A policy name is listed between commas in the core's own rule lines.
toolkit::TextInputFormatters policyNameUpTo(int length)
{
    return {std::make_shared<toolkit::FilteringTextInputFormatter>(
                QRegularExpression(QStringLiteral(",")),
                toolkit::FilteringTextInputFormatter::Mode::Deny),
            std::make_shared<toolkit::LengthLimitingTextInputFormatter>(length)};
}

bool marksName(const std::vector<models::CustomIssue>& issues)
{
    return std::ranges::any_of(issues, [](const models::CustomIssue& issue) {
        return issue.kind == CustomIssueKind::EmptyName ||
               issue.kind == CustomIssueKind::ReservedName ||
               issue.kind == CustomIssueKind::DuplicateName;
    });
}

class ProxyEditorViewState final : public toolkit::StateOf<ProxyEditorView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        form::setSaveHandler(context, [this] { return handleSave(); });
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const models::CustomProxy proxy = edited();
        const std::vector<models::CustomIssue> issues = m_editor->shownIssues();

        std::vector<toolkit::ComponentPtr> basic;
        basic.push_back(textRow({.key = "name",
                                 .title = words.name(),
                                 .hint = words.name(),
                                 .formatters = policyNameUpTo(kNameMaxLength),
                                 .invalid = marksName(issues)},
                                proxy));
        basic.push_back(std::make_shared<form::FormRow>(
            QString::fromStdString(words.proxyType()),
            form::FormRowOptions{
                .trailing = std::make_shared<toolkit::Text>(QString::fromStdString(proxy.type())),
                .onPressed = [this] { selectType(); }}));
        if (proxy.type() != kEasytier) {
            const std::set<std::string_view> required = models::requiredKeys(proxy);
            const auto hintFor = [&](std::string_view key) {
                return required.contains(key) ? words.required() : words.optional();
            };
            basic.push_back(textRow({.key = "server",
                                     .title = words.server(),
                                     .hint = hintFor("server"),
                                     .formatters = limitedTo(kServerMaxLength)},
                                    proxy));
            basic.push_back(textRow({.key = "port",
                                     .title = words.port(),
                                     .hint = hintFor("port"),
                                     .formatters = digitsUpTo(kPortMaxLength),
                                     .digits = true},
                                    proxy));
        }
        const records::Json* udp = proxy.valueAt(std::array<std::string_view, 1>{"udp"});
        basic.push_back(form::FormRow::toggle(
            QStringLiteral("UDP"), udp && udp->is_boolean() && udp->get<bool>(),
            [this](bool on) { update(edited().withValue("udp", on)); }));

        std::vector<toolkit::ComponentPtr> sections{
            ui::buildListSection(std::move(basic), QString::fromStdString(words.basicInfo()))};
        if (!m_editor->isNew())
            sections.push_back(ui::buildListSection(
                {std::make_shared<form::FormRow>(
                    QString::fromStdString(words.delete_()),
                    form::FormRowOptions{.titleStyle = errorStyle(context),
                                         .onPressed = [this] { spawnDelete(); }})},
                QString::fromStdString(words.action())));

        std::optional<QString> error;
        if (!issues.empty())
            error = QString::fromStdString(profile_build::customIssuesText(words, issues));
        return std::make_shared<form::FormPage>(form::FormPageOptions{
            .title = QString::fromStdString(m_editor->isNew() ? words.addCustomProxy()
                                                              : words.editProxy()),
            .onSubmit = [this] { reactive::spawn(handleSave(), "custom proxy save"); },
            .actions = {lumiq::IconButtonData{
                .glyph = form::quickEditGlyph(),
                .onPressed = lumiq::sharedCallback(
                    [this] { reactive::spawn(handleQuickEdit(), "custom proxy quick edit"); }),
                .tooltip = QString::fromStdString(words.quickEdit())}},
            .error = std::move(error),
            .loading = m_saving,
            .children = std::move(sections)});
    }

protected:
    void initState() override
    {
        reactive::Container& scope = component().scope();
        m_editor = std::make_unique<custom_editor::CustomProxyEditor>(
            scope, *scope.read(providers::customProxiesStoreProvider), [this] {
                if (isMounted())
                    setState();
            });
        m_dialogs = scope.read(providers::dialogsProvider);
    }
    void dispose() override { m_editor.reset(); }

private:
    struct TextRow {
        std::string key;
        std::string title;
        std::string hint;
        toolkit::TextInputFormatters formatters;
        bool invalid = false;
        bool digits = false;
    };

    [[nodiscard]] models::CustomProxy edited() const
    {
        return component().scope().read(providers::customProxyProvider);
    }
    void update(const models::CustomProxy& proxy)
    {
        component().scope().notifier(providers::customProxyProvider)->setState(proxy);
        setState();
    }

    toolkit::ComponentPtr textRow(TextRow row, const models::CustomProxy& proxy)
    {
        const std::array<std::string_view, 1> path{row.key};
        const records::Json* value = proxy.valueAt(path);
        QString text;
        if (value && value->is_string())
            text = QString::fromStdString(value->get<std::string>());
        else if (value && value->is_number_integer())
            text = QString::number(value->get<std::int64_t>());
        const bool digits = row.digits;
        std::string key = row.key;
        form::FormRowTextFieldOptions field;
        field.initialValue = text;
        field.hintText = QString::fromStdString(row.hint);
        if (digits)
            field.keyboardType = Qt::ImhDigitsOnly;
        field.inputFormatters = std::move(row.formatters);
        field.autocorrect = false;
        field.onChanged = [this, key, digits](const QString& entered) {
            records::Json stored = entered.toStdString();
            if (digits) {
                bool number = false;
                const qlonglong parsed = entered.toLongLong(&number);
                stored = number ? records::Json(parsed) : records::Json();
            }
            update(edited().withValue(key, stored));
        };
        // Keyed by the form's generation, so that a replaced definition refills every field.
        auto input = std::make_shared<form::FormRowTextField>(
            std::move(field),
            toolkit::Key::value(key + "-" + std::to_string(m_editor->viewGeneration())));
        return std::make_shared<form::FormRow>(
            QString::fromStdString(row.title),
            form::FormRowOptions{.trailing = std::move(input), .invalid = row.invalid});
    }

    [[nodiscard]] static toolkit::TextStyle errorStyle(toolkit::BuildContext& context)
    {
        toolkit::TextStyle style;
        style.color = toolkit::Color(lumiq::colorSchemeOf(context).error);
        return style;
    }

    void selectType()
    {
        form::SelectionSheetOptions<QString> options;
        options.title = QString::fromStdString(l10n::AppLocalizations::of(context()).proxyType());
        std::vector<QString> types;
        for (const char* type : kProxyTypes)
            types.push_back(QString::fromLatin1(type));
        options.sections.emplace_back(std::nullopt, std::move(types));
        options.labelOf = [](const QString& type) { return type; };
        options.currentValueOf = [this] {
            return std::optional(QString::fromStdString(edited().type()));
        };
        options.onSelect = [this](const QString& type) {
            if (isMounted())
                update(models::withType(edited(), type.toStdString()));
        };
        reactive::spawn(lumiq::showSheet(
                            [options](toolkit::BuildContext&) {
                                return std::make_shared<form::SelectionSheet<QString>>(options);
                            },
                            context()),
                        "proxy type sheet");
    }

    QCoro::Task<void> handleSave()
    {
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        setState([this] { m_saving = true; });
        auto saving = m_editor->save();
        const std::optional<custom_editor::ProxySaveOutcome> outcome = co_await saving;
        if (!alive.isAlive() || !isMounted())
            co_return;
        setState([this] { m_saving = false; });
        if (!outcome)
            co_return;
        if (outcome->stored) {
            form::closeNestedFormSheet(context());
            co_return;
        }
        const l10n::AppLocalizations& words = m_dialogs->words();
        auto told = m_dialogs->show(profile_build::customIssuesText(words, outcome->refusal));
        co_await told;
    }

    QCoro::Task<void> handleQuickEdit()
    {
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        auto opening = m_editor->openLinkDialog(m_dialogs->words());
        std::unique_ptr<custom_editor::ProxyLinkDialog> logic = co_await opening;
        if (!logic || !alive.isAlive() || !isMounted())
            co_return;
        auto shown = lumiq::showAlert(
            context(), std::make_shared<ShareLinkDialog>(
                           std::shared_ptr<custom_editor::ProxyLinkDialog>(std::move(logic))));
        const toolkit::RouteResult result = co_await shown;
        if (!alive.isAlive() || !isMounted())
            co_return;
        if (const auto* definition = result ? std::any_cast<records::Json>(&*result) : nullptr)
            m_editor->applyDecodedDefinition(*definition);
    }

    void spawnDelete() { reactive::spawn(handleDelete(), "custom proxy delete"); }

    QCoro::Task<void> handleDelete()
    {
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        reactive::Container& scope = component().scope();
        const l10n::AppLocalizations& words = m_dialogs->words();
        const std::int64_t id = edited().id;
        auto questioning = custom_editor::proxyDeletionMessage(scope, words, {id},
                                                               words.deleteTip(words.proxies()));
        std::string question = co_await questioning;
        if (!alive.isAlive() || !isMounted())
            co_return;
        presentation::Confirmation asked;
        asked.message = std::move(question);
        asked.confirmText = words.delete_();
        asked.destructive = true;
        auto answering = m_dialogs->confirm(std::move(asked));
        const std::optional<bool> answer = co_await answering;
        if (answer != true || !alive.isAlive() || !isMounted())
            co_return;
        scope.read(providers::customProxiesStoreProvider)->remove({id});
        form::closeNestedFormSheet(context());
    }

    std::unique_ptr<custom_editor::CustomProxyEditor> m_editor;
    presentation::Dialogs* m_dialogs = nullptr;
    bool m_saving = false;
    reactive::LifetimeToken m_lifetime;
};

} // namespace

std::unique_ptr<toolkit::State> ProxyEditorView::createState() const
{
    return std::make_unique<ProxyEditorViewState>();
}

} // namespace custom_proxies
