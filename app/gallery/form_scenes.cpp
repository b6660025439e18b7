#include "app/gallery/form_scenes.h"

#include "app/features/form/form_page.h"
#include "app/features/form/form_row.h"
#include "app/features/form/form_row_text_field.h"
#include "app/features/form/nested_form_sheet.h"
#include "app/features/form/selection_sheet.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/app_ui_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/locale.h"
#include "app/presentation/dialogs.h"
#include "app/ui/kit_ui_localizations.h"
#include "app/ui/list_item.h"
#include "app/ui/list_section.h"
#include "app/ui/localizations_scope.h"
#include "app/ui/scaffold/base_scaffold.h"

#include "lumiq_ui/app.h"
#include "lumiq_ui/context.h"
#include "lumiq_ui/gallery/gallery_scenes.h"
#include "lumiq_ui/l10n.h"
#include "lumiq_ui/measure.h"
#include "lumiq_ui/sheet_presentation.h"
#include "lumiq_ui/theme.h"
#include "lumiq_ui/view_scope.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "reactive/spawn.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_editing_controller.h"

#include <chrono>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

constexpr QSizeF kFormWideWindow(1280, 720);
constexpr QSizeF kFormNarrowWindow(600, 720);

const l10n::Locale& formSceneLocale()
{
    static const l10n::Locale kLocale{"en", std::nullopt, std::nullopt};
    return kLocale;
}

std::shared_ptr<const l10n::AppLocalizations> formSceneWords()
{
    static const auto words =
        l10n::AppLocalizations::load(std::make_shared<l10n::MessageRegistry>(), formSceneLocale());
    return words;
}

// The nested sheets ask nothing in the scenes: without a presenter every question goes unasked.
presentation::Dialogs& formSceneDialogs()
{
    static presentation::Dialogs dialogs(*formSceneWords());
    return dialogs;
}

reactive::Container& formSceneContainer()
{
    static reactive::Container container;
    return container;
}

// Where each window's home page was built, for the sheets the scenes open over it. A scene's
// build starts afresh.
struct FormSceneHomes {
    toolkit::BuildContext* wide = nullptr;
    toolkit::BuildContext* narrow = nullptr;
};

FormSceneHomes& formSceneHomes()
{
    static FormSceneHomes homes;
    return homes;
}

// One window: English words and the kit's, laid out as the window's width asks (a phone's
// from 600 down), on a kit application showing `home`.
class FormSceneWindow final : public toolkit::StatefulComponent {
public:
    FormSceneWindow(QSizeF size, ComponentPtr home) : m_size(size), m_home(std::move(home)) {}

    [[nodiscard]] QSizeF size() const { return m_size; }
    [[nodiscard]] const ComponentPtr& home() const { return m_home; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    QSizeF m_size;
    ComponentPtr m_home;
};

class FormSceneWindowState final : public toolkit::StateOf<FormSceneWindow> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const bool dark = lumiq::Theme::of(context).colorScheme().isDark();
        const lumiq::Brightness brightness =
            dark ? lumiq::Brightness::Dark : lumiq::Brightness::Light;
        const QSizeF size = component().size();
        toolkit::MediaFacts facts;
        facts.size = size;
        return toolkit::ConstrainedBox::sized(
            size.width(), size.height(),
            std::make_shared<toolkit::MediaScope>(
                facts,
                std::make_shared<l10n::LocalizationsScope>(
                    formSceneLocale(),
                    l10n::LocalizationsScope::Resources().add(formSceneWords()).add(m_kitSource),
                    std::make_shared<lumiq::UiLocalizationsScope>(
                        m_kit, std::make_shared<lumiq::TextScaleMeasure>(
                                   std::make_shared<lumiq::ViewScope>(
                                       size, size.width() <= kFormNarrowWindow.width(), QSizeF(),
                                       std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                                           .home = component().home(),
                                           .theme = lumiq::gallery::galleryTheme(
                                               brightness, lumiq::gallery::kDefaultSeed),
                                           .themeMode = dark ? lumiq::ThemeMode::Dark
                                                             : lumiq::ThemeMode::Light})))))));
    }

private:
    std::shared_ptr<const l10n::AppUiLocalizations> m_kitSource =
        std::make_shared<const l10n::AppUiLocalizations>(formSceneWords());
    std::shared_ptr<const lumiq::UiLocalizations> m_kit =
        std::make_shared<const l10n::KitUiLocalizations>(m_kitSource);
};

std::unique_ptr<toolkit::State> FormSceneWindow::createState() const
{
    return std::make_unique<FormSceneWindowState>();
}

ComponentPtr formSceneWindows(ComponentPtr wide, ComponentPtr narrow)
{
    toolkit::FlexOptions row;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    row.spacing = kFormSceneGap;
    return toolkit::Flex::row(
        {std::make_shared<FormSceneWindow>(kFormWideWindow, std::move(wide)),
         std::make_shared<FormSceneWindow>(kFormNarrowWindow, std::move(narrow))},
        row);
}

ComponentPtr formSceneText(const QString& text)
{
    return std::make_shared<toolkit::Text>(text);
}

// The page the sheets open over, noting where it was built.
class FormSceneHome final : public toolkit::StatelessComponent {
public:
    explicit FormSceneHome(toolkit::BuildContext** slot) : m_slot(slot) {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        *m_slot = &context;
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        std::vector<ComponentPtr> rows;
        for (const char* name : {"Proxy", "Auto", "Fallback", "Streaming", "Final"})
            rows.push_back(std::make_shared<ListItem>(formSceneText(name)));
        return std::make_shared<BaseScaffold>(
            "Custom profile",
            std::make_shared<toolkit::SingleChildScrollView>(
                toolkit::ScrollableOptions{},
                std::make_shared<toolkit::Padding>(
                    toolkit::EdgeInsets{16, lumiq::headerBelowInsetOf(context), 16, 16},
                    toolkit::Flex::column({buildListSection(std::move(rows), "Proxy groups")},
                                          column))));
    }

private:
    toolkit::BuildContext** m_slot;
};

ComponentPtr homesOfBothWindows()
{
    FormSceneHomes& homes = formSceneHomes();
    homes = {};
    return formSceneWindows(std::make_shared<FormSceneHome>(&homes.wide),
                            std::make_shared<FormSceneHome>(&homes.narrow));
}

toolkit::TextEditingController& scenePassword()
{
    static toolkit::TextEditingController controller(QStringLiteral("hunter2"));
    return controller;
}

// A proxy's form: name and server inputs, a flag, a password, and an error above them.
ComponentPtr proxyForm(bool loading, std::optional<QString> error)
{
    std::vector<ComponentPtr> rows{
        std::make_shared<form::FormRow>(
            "Name", form::FormRowOptions{.trailing = std::make_shared<form::FormRowTextField>(
                                             form::FormRowTextFieldOptions{
                                                 .initialValue = QStringLiteral("HK 01")})}),
        std::make_shared<form::FormRow>(
            "Server", form::FormRowOptions{.trailing = std::make_shared<form::FormRowTextField>(
                                               form::FormRowTextFieldOptions{
                                                   .hintText = QStringLiteral("example.com")}),
                                           .invalid = error.has_value()}),
        form::FormRow::toggle("UDP relay", true, [](bool) {}),
        std::make_shared<form::FormRow>(
            "Password",
            form::FormRowOptions{
                .trailing = std::make_shared<form::FormRowSecretTextField>(
                    form::FormRowSecretTextFieldOptions{.controller = &scenePassword()})}),
    };
    return std::make_shared<form::FormPage>(
        form::FormPageOptions{.title = "Edit proxy",
                              .onSubmit = [] {},
                              .error = std::move(error),
                              .loading = loading,
                              .children = {buildListSection(std::move(rows), "Shadowsocks")}});
}

void openOnBothHomes(toolkit::HeadlessView& view,
                     const std::function<void(toolkit::BuildContext&)>& open)
{
    view.pump();
    const FormSceneHomes& homes = formSceneHomes();
    for (toolkit::BuildContext* home : {homes.wide, homes.narrow})
        if (home)
            open(*home);
    reactive::MicrotaskQueue::main().drain();
    // Shown once the sheets have risen and the current rows have been scrolled to.
    view.advance(std::chrono::milliseconds(kFormSheetsOpenBy) - view.timers().now());
}

std::vector<form::SelectionSection<QString>> nodeSections()
{
    std::vector<form::SelectionSection<QString>> sections;
    for (const auto& [title, prefix] : std::vector<std::pair<QString, QString>>{
             {"Hong Kong", "HK"}, {"Japan", "JP"}, {"Singapore", "SG"}}) {
        std::vector<QString> nodes;
        for (int i = 1; i <= 10; ++i)
            nodes.push_back(QStringLiteral("%1 %2").arg(prefix).arg(i, 2, 10, QLatin1Char('0')));
        sections.emplace_back(
            title, std::move(nodes), [](toolkit::BuildContext&, const QString& node) {
                return std::optional<QString>(node.endsWith('5') ? "Trojan" : "Shadowsocks");
            });
    }
    return sections;
}

std::vector<form::SelectionSection<QString>> ruleTypeSections()
{
    return {{"Process", {"PROCESS-NAME"}},
            {"Domain", {"DOMAIN", "DOMAIN-SUFFIX", "DOMAIN-KEYWORD"}},
            {"IP", {"IP-CIDR", "IP-CIDR6", "GEOIP"}}};
}

void visitFormSceneRenders(toolkit::RenderObject& at,
                           const std::function<void(toolkit::RenderObject&)>& visit)
{
    visit(at);
    at.visitChildren(
        [&visit](toolkit::RenderObject& child) { visitFormSceneRenders(child, visit); });
}

} // namespace

ComponentPtr formScene()
{
    return formSceneWindows(proxyForm(true, "The server is required"),
                            proxyForm(true, "The server is required"));
}

ComponentPtr nestedFormSheetScene()
{
    return homesOfBothWindows();
}

void openTheNestedFormSheets(toolkit::HeadlessView& view)
{
    openOnBothHomes(view, [](toolkit::BuildContext& home) {
        reactive::spawn(
            [](QCoro::Task<toolkit::RouteResult> shown)
                -> QCoro::Task<void> { (void)co_await std::move(shown); }(form::showNestedFormSheet(
                    home,
                    form::NestedFormSheetOptions{
                        .container = &formSceneContainer(),
                        .rootPage = [](toolkit::BuildContext&,
                                       reactive::Container&) { return proxyForm(false, {}); },
                        .changes = form::changesOf<int>([](reactive::Container&) { return 0; }),
                        .profileId = 1,
                        .dialogs = &formSceneDialogs()})),
            "gallery nested form sheet");
    });
}

ComponentPtr selectionSheetScene()
{
    return homesOfBothWindows();
}

void openTheSelectionSheets(toolkit::HeadlessView& view)
{
    openOnBothHomes(view, [](toolkit::BuildContext& home) {
        reactive::spawn(
            [](QCoro::Task<toolkit::RouteResult> shown)
                -> QCoro::Task<void> { (void)co_await std::move(shown); }(lumiq::showSheet(
                    [](toolkit::BuildContext&) {
                        return std::make_shared<form::SelectionSheet<QString>>(
                            form::SelectionSheetOptions<QString>{
                                .title = "Proxy",
                                .sections = nodeSections(),
                                .labelOf = [](const QString& node) { return node; },
                                .currentValueOf = [] { return std::optional<QString>("JP 07"); },
                                .onSelect = [](const QString&) {}});
                    },
                    home)),
            "gallery selection sheet");
    });
}

ComponentPtr consumingSelectionScene()
{
    return homesOfBothWindows();
}

void pickTheSectionsOnlyValue(toolkit::HeadlessView& view)
{
    openOnBothHomes(view, [](toolkit::BuildContext& home) {
        reactive::spawn(
            [](QCoro::Task<toolkit::RouteResult> shown)
                -> QCoro::Task<void> { (void)co_await std::move(shown); }(lumiq::showSheet(
                    [](toolkit::BuildContext&) {
                        return std::make_shared<form::SelectionSheet<QString>>(
                            form::SelectionSheetOptions<QString>{
                                .title = "Rule type",
                                .sections = ruleTypeSections(),
                                .labelOf = [](const QString& type) { return type; },
                                .onSelect = [](const QString&) {},
                                .consuming = true});
                    },
                    home)),
            "gallery consuming selection sheet");
    });
    std::vector<QPointF> picks;
    visitFormSceneRenders(view.root().renderView(), [&picks](toolkit::RenderObject& object) {
        auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&object);
        if (paragraph && paragraph->text().toPlainText() == "PROCESS-NAME")
            picks.push_back(paragraph->transformTo(nullptr)
                                .mapRect(QRectF(QPointF(), paragraph->size()))
                                .center());
    });
    for (const QPointF& pick : picks)
        view.tap(pick, toolkit::PointerDeviceKind::Touch);
}

} // namespace ui::gallery
