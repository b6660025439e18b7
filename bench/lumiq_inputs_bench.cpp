#include "bench/offscreen_application.h"
#include "lumiq_ui/inputs/text_field.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/widgets/editable_text.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/text_editing_controller.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace lumiq;

// A form of 50 fields in two columns of 25, each 320 wide with a hint and a suffix and most
// with text; or
// the same 50 texts as bare editable texts.
constexpr int kFields = 50;
constexpr int kFormColumns = 2;
constexpr QSizeF kFormPage{700, 1900};

enum class Form { Decorated, Bare };

// How many fields the frames since the last reset laid out.
int g_fieldsLaidOut = 0;

// A box around one field that counts its layouts: a field whose size and constraints stay is
// laid out again only when something inside it asked.
class RenderLayoutCounter final : public toolkit::RenderProxyBox {
protected:
    void performLayout() override
    {
        ++g_fieldsLaidOut;
        RenderProxyBox::performLayout();
    }
};

class LayoutCounter final : public toolkit::RenderComponent {
public:
    explicit LayoutCounter(toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child)))
    {}
    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext&) const override
    {
        return std::make_unique<RenderLayoutCounter>();
    }
};

struct FormFields {
    std::array<toolkit::TextEditingController, kFields> text;
    std::array<toolkit::FocusNode, kFields> nodes;

    FormFields()
    {
        for (int i = 0; i < kFields; ++i) {
            if (i % 5 != 0)
                text[i].setText(QString("proxy-%1.example.org").arg(i));
        }
    }
};

toolkit::ComponentPtr field(FormFields& fields, int i, Form form)
{
    toolkit::ComponentPtr input;
    if (form == Form::Bare) {
        toolkit::EditableTextOptions options;
        options.controller = &fields.text[i];
        options.focusNode = &fields.nodes[i];
        input = std::make_shared<toolkit::EditableText>(options);
    } else {
        input = std::make_shared<TextField>(TextFieldOptions{
            .controller = &fields.text[i],
            .focusNode = &fields.nodes[i],
            .decoration = InputDecoration{.hintText = "host.example", .suffixText = ":443"},
        });
    }
    return std::make_shared<LayoutCounter>(
        toolkit::ConstrainedBox::sized(320, std::nullopt, std::move(input)));
}

// Under a new key the whole form is built anew rather than updated.
toolkit::ComponentPtr formPage(FormFields& fields, Form form, long long generation = 0)
{
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.spacing = 12;
    toolkit::FlexOptions row;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    row.spacing = 24;
    std::vector<toolkit::ComponentPtr> columns;
    for (int c = 0; c < kFormColumns; ++c) {
        std::vector<toolkit::ComponentPtr> children;
        for (int i = c; i < kFields; i += kFormColumns)
            children.push_back(field(fields, i, form));
        columns.push_back(std::make_shared<toolkit::Flex>(column, std::move(children)));
    }
    static const std::shared_ptr<const ThemeData> theme = ThemeData::create();
    return std::make_shared<Theme>(
        theme,
        std::make_shared<toolkit::Align>(std::make_shared<toolkit::Flex>(row, std::move(columns)),
                                         toolkit::Alignment::topLeft, std::nullopt, std::nullopt,
                                         toolkit::Key::value(generation)));
}

// A new description of the same form each frame: every field rebuilt and updated in place.
void rebuildFormLayOutAndPaint(benchmark::State& state, Form form)
{
    offscreenApplication();
    FormFields fields;
    toolkit::HeadlessView view(kFormPage);
    view.setContent(formPage(fields, form));
    view.pump();
    for (auto _ : state) {
        view.setContent(formPage(fields, form));
        view.pump();
    }
}
constexpr int kFormPasses = 200;

// The form shown from nothing each frame: every element, render box and picture made anew.
void mountFormLayOutAndPaint(benchmark::State& state, Form form)
{
    offscreenApplication();
    FormFields fields;
    toolkit::HeadlessView view(kFormPage);
    long long generation = 0;
    view.setContent(formPage(fields, form, generation));
    view.pump();
    for (auto _ : state) {
        view.setContent(formPage(fields, form, ++generation));
        view.pump();
    }
}
BENCHMARK_CAPTURE(mountFormLayOutAndPaint, decorated, Form::Decorated)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kFormPasses);
BENCHMARK_CAPTURE(mountFormLayOutAndPaint, bareEditableTexts, Form::Bare)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kFormPasses);
BENCHMARK_CAPTURE(rebuildFormLayOutAndPaint, decorated, Form::Decorated)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kFormPasses);
BENCHMARK_CAPTURE(rebuildFormLayOutAndPaint, bareEditableTexts, Form::Bare)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kFormPasses);

// One keystroke in the middle field and the frame it brings, alternating a character and a
// backspace so that the text keeps its length; counts the fields each keystroke laid out.
void keystrokeFrame(benchmark::State& state, Form form)
{
    offscreenApplication();
    FormFields fields;
    toolkit::HeadlessView view(kFormPage);
    view.setContent(formPage(fields, form));
    view.pump();
    fields.nodes[kFields / 2].requestFocus();
    view.pump();
    int keystrokes = 0;
    g_fieldsLaidOut = 0;
    for (auto _ : state) {
        if (keystrokes++ % 2 == 0)
            view.pressKey(Qt::Key_unknown, {}, "x");
        else
            view.pressKey(Qt::Key_Backspace);
        view.pump();
    }
    state.counters["fieldsLaidOutPerKeystroke"] = double(g_fieldsLaidOut) / keystrokes;
}
BENCHMARK_CAPTURE(keystrokeFrame, decorated, Form::Decorated)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystrokeFrame, bareEditableTexts, Form::Bare)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
