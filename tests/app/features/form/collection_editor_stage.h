#pragma once

#include "app/application/root_dialog_presenter.h"
#include "app/presentation/dialogs.h"
#include "app/ui/scaffold/scaffold.h"

#include "lumiq_ui/toggles/checkbox.h"

#include "tests/app/features/form/form_page_stage.h"
#include "tests/support/await_task.h"
#include "tests/support/build_probe.h"

#include "toolkit/foundation/toolkit_defaults.h"
#include "toolkit/rendering/render_editable.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace features::form::testing {

// A page pushed over a home page, its questions asked through the application's own dialog
// presenter on the stage's navigator; the page's result is kept.
class CollectionEditorStage final {
public:
    explicit CollectionEditorStage(QSizeF size = kFormStageSize)
        : stage(
              [this] {
                  return pelaxon::testing::probe([this](toolkit::BuildContext& at) { home = &at; });
              },
              size),
          dialogs(*stage.words), m_size(size)
    {
        dialogs.setPresenter(
            std::make_shared<application::RootDialogPresenter>(stage.navigatorKey));
    }

    // Settles after the push, or only runs its first frame: a test that holds a worker on
    // purpose cannot settle, as settling waits for the work on workers to end.
    void open(toolkit::ComponentPtr page,
              test_support::AfterTap after = test_support::AfterTap::Settle)
    {
        closed = test_support::start(toolkit::Navigator::of(*home)->push(
            std::make_shared<toolkit::PageRoute>([page](toolkit::BuildContext&) { return page; })));
        if (after == test_support::AfterTap::Settle)
            stage.tester.pumpAndSettle();
        else
            stage.advance(toolkit::defaults::kFrameInterval);
    }
    [[nodiscard]] toolkit::NavigatorState& navigator() const
    {
        return *stage.navigatorKey.currentState<toolkit::NavigatorState>();
    }
    [[nodiscard]] std::size_t routes() const { return navigator().history().size(); }
    void back()
    {
        (void)navigator().maybePop();
        stage.tester.pumpAndSettle();
    }

    // The frame of the page titled `title`.
    [[nodiscard]] const ui::ScaffoldOptions* frame(const QString& title)
    {
        toolkit::Element* element = stage.find<ui::Scaffold>(
            [&title](const ui::Scaffold& frame) { return frame.options().title == title; });
        return element ? &static_cast<const ui::Scaffold&>(element->component()).options()
                       : nullptr;
    }
    // The bar action of that page with the tooltip, wherever the frame shows it; none when the
    // bar does not offer it.
    [[nodiscard]] std::optional<lumiq::IconButtonData> action(const QString& title,
                                                              const QString& tooltip)
    {
        const ui::ScaffoldOptions* options = frame(title);
        if (!options)
            return std::nullopt;
        std::vector<lumiq::IconButtonData> all = options->actions;
        all.insert(all.end(), options->selectionActions.begin(), options->selectionActions.end());
        if (options->confirmation)
            all.push_back(*options->confirmation);
        for (const lumiq::IconButtonData& data : all)
            if (data.tooltip == tooltip)
                return data;
        return std::nullopt;
    }
    void press(const QString& title, const QString& tooltip)
    {
        const std::optional<lumiq::IconButtonData> data = action(title, tooltip);
        ASSERT_TRUE(data && data->onPressed) << tooltip.toStdString();
        (*data->onPressed)();
        stage.tester.pumpAndSettle();
    }

    // Every place the text is drawn, in paint order: a dialog's button comes after the page's.
    [[nodiscard]] std::vector<QRectF> textBoxes(const QString& text)
    {
        std::vector<QRectF> boxes;
        collect(stage.view.root().renderView(), text, boxes);
        return boxes;
    }
    [[nodiscard]] bool shows(const QString& text) { return !textBoxes(text).empty(); }
    // Taps the topmost drawing of the text.
    void tap(const QString& text)
    {
        const std::vector<QRectF> boxes = textBoxes(text);
        ASSERT_FALSE(boxes.empty()) << text.toStdString();
        stage.view.tap(boxes.back().center());
        stage.tester.pumpAndSettle();
    }
    // Taps the checkbox on the row that shows the text.
    void toggle(const QString& text)
    {
        const std::vector<QRectF> boxes = textBoxes(text);
        ASSERT_FALSE(boxes.empty()) << text.toStdString();
        std::optional<QRectF> box;
        visitCheckboxes([&](const QRectF& at) {
            if (!box && std::abs(at.center().y() - boxes.front().center().y()) < 24)
                box = at;
        });
        ASSERT_TRUE(box) << text.toStdString();
        stage.view.tap(box->center());
        stage.tester.pumpAndSettle();
    }
    // Taps outside any dialog: it goes without an answer.
    void dismiss()
    {
        stage.view.tap(QPointF(4, m_size.height() - 4));
        stage.tester.pumpAndSettle();
    }
    // Taps the `index`-th text field (in paint order) and types `text` over what it holds.
    void typeInto(std::size_t index, const QString& text)
    {
        std::vector<QRectF> fields;
        collectEditables(stage.view.root().renderView(), fields);
        ASSERT_LT(index, fields.size());
        stage.view.tap(fields[index].center());
        stage.tester.pumpAndSettle();
        type(text);
    }
    // The focused field's text replaced by `text`, typed in.
    void type(const QString& text)
    {
        stage.view.pressKey(Qt::Key_A, Qt::ControlModifier);
        stage.view.pressKey(Qt::Key_Delete);
        if (!text.isEmpty())
            stage.view.inputMethod({}, text);
        stage.tester.pumpAndSettle();
    }
    void enter()
    {
        stage.view.pressKey(Qt::Key_Return);
        stage.tester.pumpAndSettle();
    }
    // Before the stage, which sets it as it builds.
    toolkit::BuildContext* home = nullptr;
    FormStage stage;
    presentation::Dialogs dialogs;
    std::shared_ptr<test_support::Pending<toolkit::RouteResult>> closed;

private:
    QSizeF m_size;

    static void collect(toolkit::RenderObject& at, const QString& text, std::vector<QRectF>& boxes)
    {
        if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at);
            paragraph && paragraph->text().toPlainText() == text)
            boxes.push_back(
                paragraph->transformTo(nullptr).mapRect(QRectF(QPointF(), paragraph->size())));
        at.visitChildren([&](toolkit::RenderObject& child) { collect(child, text, boxes); });
    }
    static void collectEditables(toolkit::RenderObject& at, std::vector<QRectF>& boxes)
    {
        if (auto* field = dynamic_cast<toolkit::RenderEditable*>(&at))
            boxes.push_back(field->transformTo(nullptr).mapRect(QRectF(QPointF(), field->size())));
        at.visitChildren([&](toolkit::RenderObject& child) { collectEditables(child, boxes); });
    }
    void visitCheckboxes(const std::function<void(const QRectF&)>& each)
    {
        auto* root = dynamic_cast<toolkit::Element*>(stage.navigatorKey.currentContext());
        if (root)
            visitElements(*root, each);
    }
    static void visitElements(toolkit::Element& at, const std::function<void(const QRectF&)>& each)
    {
        at.visitChildren([&each](toolkit::Element& child) {
            if (dynamic_cast<const lumiq::Checkbox*>(&child.component()))
                each(FormStage::boxOf(child));
            visitElements(child, each);
        });
    }
};

} // namespace features::form::testing
