#include "runner/scripted_input.h"

#include "toolkit/host/host_widget.h"
#include "toolkit/rendering/render_offstage.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/rendering/render_sliver_multi_box_adaptor.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QMouseEvent>

#include <cstdio>
#include <functional>

namespace runner {
namespace {

constexpr const char* kScriptVariable = "PELAXON_SMOKE_INPUT";
// How often a waiting step looks again: a person would not notice, the frames hardly do.
constexpr int kScriptPollMs = 20;
// Looks a text must stay put on a view that keeps drawing before it is clicked: half a second.
constexpr int kScriptRestlessLooks = 25;

// Every element under the interface, parents before their children.
void visitElements(QAccessibleInterface* at,
                   const std::function<void(QAccessibleInterface&)>& visit)
{
    if (!at || !at->isValid())
        return;
    visit(*at);
    const int count = at->childCount();
    for (int index = 0; index < count; ++index)
        visitElements(at->child(index), visit);
}

// The texts painted now, in paint order: what a page view keeps while away, and what is kept
// offstage, is not painted.
void visitPaintedTexts(toolkit::RenderObject& at,
                       const std::function<void(toolkit::RenderParagraph&)>& visit)
{
    if (const auto* data =
            dynamic_cast<const toolkit::SliverMultiBoxAdaptorParentData*>(at.parentData());
        data && data->keptAlive)
        return;
    if (auto* offstage = dynamic_cast<toolkit::RenderOffstage*>(&at);
        offstage && offstage->offstage())
        return;
    if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at))
        visit(*paragraph);
    at.visitChildren([&visit](toolkit::RenderObject& child) { visitPaintedTexts(child, visit); });
}

} // namespace

ScriptedInput::ScriptedInput(toolkit::HostWidget& view, const QString& script) : m_view(view)
{
    for (const QString& line : script.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString trimmed = line.trimmed();
        const qsizetype space = trimmed.indexOf(QLatin1Char(' '));
        const QString verb = trimmed.left(space);
        const QString argument = space < 0 ? QString() : trimmed.mid(space + 1);
        if (verb == QLatin1String("tap") && !argument.isEmpty())
            m_steps.push_back({Kind::Tap, argument});
        else if (verb == QLatin1String("press") && !argument.isEmpty())
            m_steps.push_back({Kind::Press, argument});
        else if (verb == QLatin1String("wait") && !argument.isEmpty())
            m_steps.push_back({Kind::Wait, argument});
        else if (verb == QLatin1String("type") && !argument.isEmpty())
            m_steps.push_back({Kind::Type, argument});
        else if (verb == QLatin1String("shot") && !argument.isEmpty())
            m_steps.push_back({Kind::Shot, argument});
        else if (!trimmed.isEmpty())
            std::fprintf(stderr, "Pelaxon: %s: step not understood: %s\n", kScriptVariable,
                         qPrintable(trimmed));
    }
    m_timer.setInterval(kScriptPollMs);
    connect(&m_timer, &QTimer::timeout, this, &ScriptedInput::poll);
    if (!m_steps.empty())
        m_timer.start();
}

std::optional<QString> ScriptedInput::scriptOfEnvironment()
{
    if (!qEnvironmentVariableIsSet(kScriptVariable))
        return std::nullopt;
    return qEnvironmentVariable(kScriptVariable);
}

void ScriptedInput::poll()
{
    // An answer may run the event loop (the exit sequence does), which could poll again.
    if (m_stepping || m_steps.empty())
        return;
    m_stepping = true;
    const Step step = m_steps.front();
    const bool done = tryStep(step);
    m_stepping = false;
    if (!done)
        return;
    m_steps.pop_front();
    if (m_steps.empty())
        m_timer.stop();
}

bool ScriptedInput::tryStep(const Step& step)
{
    switch (step.kind) {
    case Kind::Tap:
    case Kind::Press: {
        // A click while the text still moves or fades in (a page coming in, when pages take no
        // input), or before the window is shown, would be lost: it waits until the view is
        // still, or until the text has stayed put for a while on a view that never rests (a
        // blinking caret).
        const std::optional<QPointF> at =
            step.kind == Kind::Tap ? shownText(step.argument) : namedControl(step.argument);
        m_looksInPlace = at && m_lastTapPoint == at ? m_looksInPlace + 1 : 0;
        m_lastTapPoint = at;
        const bool settled = m_looksInPlace > 0 && (!m_view.scheduler().hasScheduledFrame() ||
                                                    m_looksInPlace >= kScriptRestlessLooks);
        if (!settled || !m_view.isVisible() || disabledAt(*at))
            return false;
        m_lastTapPoint.reset();
        m_looksInPlace = 0;
        click(*at);
        return true;
    }
    case Kind::Wait:
        return shownText(step.argument).has_value();
    case Kind::Type: {
        if (!aTextFieldHasTheKeyboard())
            return false;
        QInputMethodEvent commit;
        commit.setCommitString(step.argument);
        QCoreApplication::sendEvent(&m_view, &commit);
        return true;
    }
    case Kind::Shot:
        if (m_view.scheduler().hasScheduledFrame())
            return false;
        if (!m_view.window()->grab().toImage().save(step.argument, "PNG"))
            std::fprintf(stderr, "Pelaxon: %s: the picture could not be written to %s\n",
                         kScriptVariable, qPrintable(step.argument));
        return true;
    }
    return false;
}

std::optional<QPointF> ScriptedInput::shownText(const QString& text)
{
    const QRectF view(QPointF(), QSizeF(m_view.size()));
    std::optional<QPointF> found;
    visitPaintedTexts(m_view.root().renderView(), [&](toolkit::RenderParagraph& paragraph) {
        if (paragraph.text().toPlainText() != text)
            return;
        const QRectF bounds =
            paragraph.transformTo(nullptr).mapRect(QRectF(QPointF(), paragraph.size()));
        if (!bounds.isEmpty() && view.contains(bounds.center()))
            found = bounds.center();
    });
    return found;
}

std::optional<QPointF> ScriptedInput::namedControl(const QString& name) const
{
    std::optional<QPointF> found;
    visitElements(m_view.accessibility().rootInterface(), [&](QAccessibleInterface& element) {
        if (!element.state().disabled && !element.rect().isEmpty() &&
            element.text(QAccessible::Name) == name)
            found = m_view.mapFromGlobal(QPointF(element.rect().center()));
    });
    return found;
}

bool ScriptedInput::disabledAt(QPointF point) const
{
    const QPoint global = m_view.mapToGlobal(point).toPoint();
    bool disabled = false;
    visitElements(m_view.accessibility().rootInterface(), [&](QAccessibleInterface& element) {
        if (element.state().disabled && element.rect().contains(global))
            disabled = true;
    });
    return disabled;
}

bool ScriptedInput::aTextFieldHasTheKeyboard() const
{
    bool focused = false;
    visitElements(m_view.accessibility().rootInterface(), [&](QAccessibleInterface& element) {
        if (element.role() == QAccessible::EditableText && element.state().focused)
            focused = true;
    });
    return focused;
}

void ScriptedInput::click(QPointF point)
{
    const QPointF global = m_view.mapToGlobal(point);
    QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&m_view, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&m_view, &release);
}

} // namespace runner
