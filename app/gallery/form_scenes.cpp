/*
 * Draws forms and sheets in a wide and a narrow window at once. The form scene is complete when
 * built; the sheet scenes take two steps. First the scene function builds home pages that note
 * their build contexts in a static record, then the matching opening function pumps the view and
 * opens a sheet over each noted context. That function therefore needs its own scene to be the one
 * built last and mounted in the view it is given.
 */
#include "app/gallery/form_scenes.h"

#include "app/features/form/form_page.h"
#include "app/features/form/form_row.h"
#include "app/features/form/form_row_text_field.h"
#include "app/features/form/nested_form_sheet.h"
#include "app/features/form/selection_sheet.h"
#include "app/gallery/scene_window.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/ui/list_item.h"
#include "app/ui/list_section.h"
#include "app/ui/scaffold/base_scaffold.h"

#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/sheet/sheet_presentation.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "reactive/spawn.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_editing_controller.h"

#include <chrono>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

constexpr QSizeF kFormWideWindow(1280, 720);
constexpr QSizeF kFormNarrowWindow(600, 720);

// The parent container of both windows' nested form sheets. They are given its address, so it is
// static and outlives them.
reactive::Container& formSceneContainer()
{
    static reactive::Container container;
    return container;
}

// Where each window's home page was built, for the sheets the scenes open over it. A scene's
// build starts afresh.
struct FormSceneHomes {
    // Borrowed pointers, null until that window's home has been built and of use only while it
    // stays mounted.
    toolkit::BuildContext* wide = nullptr;
    toolkit::BuildContext* narrow = nullptr;
};

FormSceneHomes& formSceneHomes()
{
    static FormSceneHomes homes;
    return homes;
}

ComponentPtr formSceneWindows(ComponentPtr wide, ComponentPtr narrow)
{
    return sceneWindowRow({std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                               .size = kFormWideWindow, .home = std::move(wide)}),
                           std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                               .size = kFormNarrowWindow, .home = std::move(narrow)})},
                          kFormSceneGap);
}

ComponentPtr formSceneText(const QString& text)
{
    return std::make_shared<toolkit::Text>(text);
}

// The page the sheets open over, noting where it was built.
class FormSceneHome final : public toolkit::StatelessComponent {
public:
    // `slot` is a field of the static record, so it outlives the component. Each build writes it
    // again, which keeps the noted context current.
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
        // The top inset is read from the context rather than fixed at 16 like the other sides, so
        // that the list starts below the scaffold's header.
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
    // Forgets the contexts of an earlier scene before its homes can be mistaken for the new ones;
    // until the first pump there is then nothing to open over.
    homes = {};
    return formSceneWindows(std::make_shared<FormSceneHome>(&homes.wide),
                            std::make_shared<FormSceneHome>(&homes.narrow));
}

// Static because the password rows take its address and must find it for as long as they live. The
// forms of both windows share it, and so its text.
toolkit::TextEditingController& scenePassword()
{
    static toolkit::TextEditingController controller(QStringLiteral("hunter2"));
    return controller;
}

// A proxy's form: name and server inputs, a flag, a password, and an error above them.
ComponentPtr proxyForm(bool loading, std::optional<QString> error)
{
    // The error serves twice: its presence marks the Server row invalid, and its text is moved
    // into the page at the end, after the last read here.
    std::vector<ComponentPtr> rows{
        std::make_shared<features::form::FormRow>(
            "Name",
            features::form::FormRowOptions{
                .trailing = std::make_shared<features::form::FormRowTextField>(
                    features::form::FormRowTextFieldOptions{.initialValue =
                                                                QStringLiteral("HK 01")})}),
        std::make_shared<features::form::FormRow>(
            "Server",
            features::form::FormRowOptions{
                .trailing = std::make_shared<features::form::FormRowTextField>(
                    features::form::FormRowTextFieldOptions{.hintText =
                                                                QStringLiteral("example.com")}),
                .invalid = error.has_value()}),
        features::form::FormRow::toggle("UDP relay", true, [](bool) {}),
        std::make_shared<features::form::FormRow>(
            "Password",
            features::form::FormRowOptions{
                .trailing = std::make_shared<features::form::FormRowSecretTextField>(
                    features::form::FormRowSecretTextFieldOptions{.controller =
                                                                      &scenePassword()})}),
    };
    return std::make_shared<features::form::FormPage>(features::form::FormPageOptions{
        .title = "Edit proxy",
        .onSubmit = [] {},
        .error = std::move(error),
        .loading = loading,
        .children = {buildListSection(std::move(rows), "Shadowsocks")}});
}

void openOnBothHomes(toolkit::HeadlessView& view,
                     const std::function<void(toolkit::BuildContext&)>& open)
{
    // The homes note their contexts while they are built, so this comes before the record is read.
    // Without it both pointers would still be null and no sheet would open.
    view.pump();
    const FormSceneHomes& homes = formSceneHomes();
    for (toolkit::BuildContext* home : {homes.wide, homes.narrow})
        if (home)
            open(*home);
    // Lets the spawned tasks take their first steps before any time passes, so the sheets begin to
    // rise now. The clock is then moved to a fixed moment, not by a fixed amount: had 100 ms
    // passed already, the advance would be 100 ms shorter. It must not be past kFormSheetsOpenBy
    // when this is called.
    reactive::MicrotaskQueue::main().drain();
    // Shown once the sheets have risen and the current rows have been scrolled to.
    view.advance(std::chrono::milliseconds(kFormSheetsOpenBy) - view.timers().now());
}

// A selection sheet of `options` opened over both windows' homes; the scene never takes its
// answer.
void openSelectionSheetsOnBothHomes(toolkit::HeadlessView& view,
                                    const features::form::SelectionSheetOptions<QString>& options,
                                    const std::string& label)
{
    openOnBothHomes(view, [&options, &label](toolkit::BuildContext& home) {
        // The task is left to run on its own, as nobody waits for the answer. The sheet's builder
        // can be called after this function has returned, so it copies `options`; the outer lambda
        // runs before the return and can hold references.
        reactive::spawn(lumiq::showSheet(
                            [options](toolkit::BuildContext&) {
                                return std::make_shared<features::form::SelectionSheet<QString>>(
                                    options);
                            },
                            home),
                        label);
    });
}

// Ten nodes for each of three regions, numbered with two digits: for i = 7 the width of 2 and the
// fill '0' give "HK 07". Thirty rows make the list long enough that the current one has to be
// scrolled to.
std::vector<features::form::SelectionSection<QString>> nodeSections()
{
    std::vector<features::form::SelectionSection<QString>> sections;
    for (const auto& [title, prefix] : std::vector<std::pair<QString, QString>>{
             {"Hong Kong", "HK"}, {"Japan", "JP"}, {"Singapore", "SG"}}) {
        std::vector<QString> nodes;
        for (int i = 1; i <= 10; ++i)
            nodes.push_back(QStringLiteral("%1 %2").arg(prefix).arg(i, 2, 10, QLatin1Char('0')));
        sections.emplace_back(
            title, std::move(nodes), [](toolkit::BuildContext&, const QString& node) {
                // Of 01 to 10 only 05 ends in 5, so each section has one "Trojan" row among nine
                // "Shadowsocks" ones.
                return std::optional<QString>(node.endsWith('5') ? "Trojan" : "Shadowsocks");
            });
    }
    return sections;
}

// Process has a single value, unlike the other two sections; it is the one
// pickTheSectionsOnlyValue taps.
std::vector<features::form::SelectionSection<QString>> ruleTypeSections()
{
    return {{"Process", {"PROCESS-NAME"}},
            {"Domain", {"DOMAIN", "DOMAIN-SUFFIX", "DOMAIN-KEYWORD"}},
            {"IP", {"IP-CIDR", "IP-CIDR6", "GEOIP"}}};
}

// Visits a node before its children and goes through the whole tree without stopping at a first
// hit, since the text looked for stands in both windows.
void visitFormSceneRenders(toolkit::RenderObject& at,
                           const std::function<void(toolkit::RenderObject&)>& visit)
{
    visit(at);
    at.visitChildren(
        [&visit](toolkit::RenderObject& child) { visitFormSceneRenders(child, visit); });
}

} // namespace

// Loading and an error are set together, so one picture shows both states of the form, with the
// Server row marked invalid.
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
    // These forms are neither loading nor in error, so their Server row is not marked. The value
    // watched for changes is a constant 0, which means the sheet never sees an edit.
    openOnBothHomes(view, [](toolkit::BuildContext& home) {
        reactive::spawn(
            features::form::showNestedFormSheet(
                home,
                features::form::NestedFormSheetOptions{
                    .container = &formSceneContainer(),
                    .rootPage = [](toolkit::BuildContext&,
                                   reactive::Container&) { return proxyForm(false, {}); },
                    .changes =
                        features::form::changesOf<int>([](reactive::Container&) { return 0; }),
                    .profileId = 1,
                    .dialogs = &sceneDialogs()}),
            "gallery nested form sheet");
    });
}

ComponentPtr selectionSheetScene()
{
    return homesOfBothWindows();
}

void openTheSelectionSheets(toolkit::HeadlessView& view)
{
    // The current value has to equal a node's name to the letter, two digits included. "JP 07" is
    // the seventeenth of the thirty, well down the list.
    openSelectionSheetsOnBothHomes(
        view,
        {.title = "Proxy",
         .sections = nodeSections(),
         .labelOf = [](const QString& node) { return node; },
         .currentValueOf = [] { return std::optional<QString>("JP 07"); },
         .onSelect = [](const QString&) {}},
        "gallery selection sheet");
}

ComponentPtr consumingSelectionScene()
{
    return homesOfBothWindows();
}

void pickTheSectionsOnlyValue(toolkit::HeadlessView& view)
{
    // The sheets have to be open before the search below, which looks for their rows in the render
    // tree. No current value is given, so no row starts out chosen.
    openSelectionSheetsOnBothHomes(view,
                                   {.title = "Rule type",
                                    .sections = ruleTypeSections(),
                                    .labelOf = [](const QString& type) { return type; },
                                    .onSelect = [](const QString&) {},
                                    .consuming = true},
                                   "gallery consuming selection sheet");
    // The points are collected first and tapped afterwards, because a tap can change the tree and
    // must not do so while it is being walked.
    std::vector<QPointF> picks;
    // Starts at the root of the view, which takes in both windows, so one point is expected from
    // each open sheet.
    visitFormSceneRenders(view.root().renderView(), [&picks](toolkit::RenderObject& object) {
        auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&object);
        if (paragraph && paragraph->text().toPlainText() == "PROCESS-NAME")
            picks.push_back(paragraph->transformTo(nullptr)
                                .mapRect(QRectF(QPointF(), paragraph->size()))
                                .center());
    });
    // No time passes after the taps: the caller has to advance the view to see what they lead to.
    for (const QPointF& pick : picks)
        view.tap(pick, toolkit::PointerDeviceKind::Touch);
}

} // namespace ui::gallery
