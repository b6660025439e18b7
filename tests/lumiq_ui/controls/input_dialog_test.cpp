#include "lumiq_ui/controls/input_dialog.h"

#include "lumiq_ui/controls/alert_route.h"

#include "tests/support/await_task.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/rendering/render_editable.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;

// The first render object below `at` that `matches`, depth first.
toolkit::RenderObject* findDialogPart(toolkit::RenderObject& at,
                                      const std::function<bool(toolkit::RenderObject&)>& matches)
{
    if (matches(at))
        return &at;
    toolkit::RenderObject* found = nullptr;
    at.visitChildren([&](toolkit::RenderObject& child) {
        if (!found)
            found = findDialogPart(child, matches);
    });
    return found;
}

QRectF boundsInView(toolkit::RenderObject* object)
{
    auto* box = dynamic_cast<toolkit::RenderBox*>(object);
    return box ? box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size())) : QRectF();
}

// An input dialog opened over a white page of a navigator, and what it closed with.
class InputDialogTest : public ::testing::Test {
protected:
    void open(InputDialogOptions options)
    {
        toolkit::NavigatorOptions navigator;
        navigator.initialRouteObject =
            std::make_shared<toolkit::PageRoute>([this](toolkit::BuildContext&) {
                return toolkit::DecoratedBox::colored(
                    testing::kPage, pelaxon::testing::probe([this](toolkit::BuildContext& context) {
                        m_page = &context;
                    }));
            });
        view.setContent(std::make_shared<Theme>(testing::kitTheme(),
                                                std::make_shared<toolkit::Navigator>(navigator)));
        view.pump();
        options.title = "Rename";
        result = test_support::start(
            showAlert(*m_page, std::make_shared<InputDialog>(std::move(options))));
        view.advance(milliseconds(500));
    }

    [[nodiscard]] toolkit::RenderEditable& editable()
    {
        return *testing::findRender<toolkit::RenderEditable>(view.root().renderView());
    }
    [[nodiscard]] QRectF fieldBounds() { return boundsInView(&editable()); }
    // Where the view shows exactly this text, or an empty rectangle.
    [[nodiscard]] QRectF textBounds(const QString& text)
    {
        return boundsInView(findDialogPart(view.root().renderView(), [&](auto& object) {
            auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&object);
            return paragraph && paragraph->text().toPlainText() == text;
        }));
    }
    // The control announcing this tooltip.
    [[nodiscard]] QRectF tooltipBounds(const QString& tooltip)
    {
        return boundsInView(findDialogPart(view.root().renderView(), [&](auto& object) {
            const toolkit::SemanticsData* data = object.semantics();
            return data && data->tooltip == tooltip;
        }));
    }
    void type(const QString& text)
    {
        for (const QChar c : text)
            view.pressKey(Qt::Key_unknown, {}, QString(c));
        view.advance(milliseconds(50));
    }
    void press(int key, Qt::KeyboardModifiers modifiers = {})
    {
        view.pressKey(key, modifiers);
        view.advance(milliseconds(500));
    }
    void tap(QRectF bounds)
    {
        view.tap(bounds.center());
        view.advance(milliseconds(500));
    }
    // What the dialog closed with: none for a dismissal; fails the test while it is open.
    [[nodiscard]] std::optional<QString> closedWith()
    {
        EXPECT_TRUE(test_support::waitUntil([this] { return result->done; }));
        const toolkit::RouteResult value = result->get();
        if (!value)
            return std::nullopt;
        return std::any_cast<QString>(*value);
    }
    // The dialog is still shown: its closing motion would have ended by now.
    [[nodiscard]] bool isOpen() { return !textBounds("Rename").isEmpty(); }

    toolkit::HeadlessView view{QSizeF(600, 600)};
    std::shared_ptr<test_support::Pending<toolkit::RouteResult>> result;

private:
    toolkit::BuildContext* m_page = nullptr;
};

TEST_F(InputDialogTest, SelectAllFocusesTheFieldWithTheWholeTextSelected)
{
    open({.value = "proxy.example", .selectAll = true});
    EXPECT_EQ(view.inputMethodQuery(Qt::ImCurrentSelection).toString(), "proxy.example");
    type("a");
    EXPECT_EQ(editable().text().toPlainText(), "a");

    open({.value = "proxy.example"});
    EXPECT_FALSE(view.inputMethodQuery(Qt::ImEnabled).toBool()) << "no focus until tapped";
    tap(fieldBounds());
    EXPECT_TRUE(view.inputMethodQuery(Qt::ImEnabled).toBool());
}

TEST_F(InputDialogTest, EnterSubmitsTheTextAsTyped)
{
    const struct {
        const char* name;
        QString value;
        QString typed;
        bool wraps;
    } cases[] = {
        {"spaces kept", "  padded ", " ", false},
        {"wrapped onto more lines", "  ", "a long address that cannot stay on a single line  ",
         true},
        {"empty", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open({.value = c.value});
        tap(fieldBounds());
        view.pressKey(Qt::Key_End);
        const double oneLine = fieldBounds().height();
        type(c.typed);
        EXPECT_EQ(fieldBounds().height() > oneLine, c.wraps);
        press(Qt::Key_Return);
        EXPECT_EQ(closedWith(), c.value + c.typed);
    }
}

TEST_F(InputDialogTest, AValidatorMessageKeepsItOpenAndCancelClosesWithoutChecking)
{
    const auto validator = [](const QString& text) -> std::optional<QString> {
        if (text.trimmed().isEmpty())
            return QString("Enter a name");
        return std::nullopt;
    };
    open({.value = "", .validator = validator, .selectAll = true});
    press(Qt::Key_Return);
    EXPECT_TRUE(isOpen());
    EXPECT_FALSE(textBounds("Enter a name").isEmpty());

    tap(textBounds("Cancel"));
    EXPECT_EQ(closedWith(), std::nullopt);
    EXPECT_TRUE(view.isIdle()) << "no caret left blinking once the field is gone";
}

TEST_F(InputDialogTest, TypingGoesOnOnceTheValidatorMessageShows)
{
    const auto validator = [](const QString& text) -> std::optional<QString> {
        if (!text.contains("://"))
            return QString("must be a URL");
        return std::nullopt;
    };
    open({.value = "",
          .resetValue = QString("https://a.example/x"),
          .validator = validator,
          .maxLength = 2048});
    tap(fieldBounds());
    type("h");
    EXPECT_FALSE(textBounds("must be a URL").isEmpty());
    EXPECT_FALSE(textBounds("Reset").isEmpty());
    type("ttps://b.example");
    EXPECT_EQ(editable().text().toPlainText(), "https://b.example");
    EXPECT_TRUE(textBounds("must be a URL").isEmpty());
    press(Qt::Key_Return);
    EXPECT_EQ(closedWith(), "https://b.example");
}

TEST_F(InputDialogTest, TheFirstActionTurnsToResetOnceTheTextDiffersFromTheResetValue)
{
    open({.value = "8", .resetValue = QString("8"), .selectAll = true});
    EXPECT_FALSE(textBounds("Cancel").isEmpty());
    EXPECT_TRUE(textBounds("Reset").isEmpty());

    view.pressKey(Qt::Key_End);
    type("0");
    EXPECT_TRUE(textBounds("Cancel").isEmpty());
    tap(textBounds("Reset"));
    EXPECT_EQ(closedWith(), "8");
}

TEST_F(InputDialogTest, APasteIsCutToTheLengthLimit)
{
    for (const bool obscure : {false, true}) {
        SCOPED_TRACE(obscure ? "secret" : "plain");
        QGuiApplication::clipboard()->setText(QString(100, QChar('x')));
        open({.value = "", .obscure = obscure, .maxLength = 64, .selectAll = true});
        press(Qt::Key_V, Qt::ControlModifier);
        press(Qt::Key_Return);
        EXPECT_EQ(closedWith(), QString(64, QChar('x')));
    }
}

TEST_F(InputDialogTest, TheSecretFieldsEyeShowsTheTextAndThenHidesIt)
{
    open({.value = "hunter2", .obscure = true, .selectAll = true});
    EXPECT_EQ(editable().text().toPlainText(), QString(7, QChar(0x2022)));
    EXPECT_TRUE(tooltipBounds("Hide password").isEmpty());

    tap(tooltipBounds("Show password"));
    EXPECT_EQ(editable().text().toPlainText(), "hunter2");
    EXPECT_TRUE(tooltipBounds("Show password").isEmpty());

    tap(tooltipBounds("Hide password"));
    EXPECT_EQ(editable().text().toPlainText(), QString(7, QChar(0x2022)));
    press(Qt::Key_Return);
    EXPECT_EQ(closedWith(), "hunter2");
}

} // namespace
} // namespace lumiq
