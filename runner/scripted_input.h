#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <QTimer>

#include <deque>
#include <optional>

namespace toolkit {
class HostWidget;
}

namespace runner {

// Plays a short script of user input into the window, so that a run without a person (CI, the
// program tests) can answer what the program asks. One step a line:
//   tap <text>    clicks the middle of the text once it is shown in the shown window, the view
//                 is still (or the text stayed put a while) and nothing there is disabled
//   press <name>  clicks the middle of the control that assistive technology names so (a
//                 button drawn without a text of its own), on the same conditions as tap
//   wait <text>   waits until the text is shown
//   type <text>   commits the text to the text field that has the keyboard, once one has it
//   shot <file>   writes the window's picture (PNG) once no frame is scheduled
// Each step waits for its condition, looked at every few milliseconds, for as long as it takes;
// of several texts alike the one painted last, the topmost, is clicked. Steps it cannot read
// are reported on stderr and skipped.
class ScriptedInput final : public QObject {
public:
    ScriptedInput(toolkit::HostWidget& view, const QString& script);

    // The script of the environment variable PELAXON_SMOKE_INPUT, none when it is unset.
    [[nodiscard]] static std::optional<QString> scriptOfEnvironment();

private:
    enum class Kind { Tap, Press, Wait, Type, Shot };
    struct Step {
        Kind kind;
        QString argument;
    };

    void poll();
    [[nodiscard]] bool tryStep(const Step& step);
    // The middle of the topmost painted text that reads so, in the view's coordinates.
    [[nodiscard]] std::optional<QPointF> shownText(const QString& text);
    // The middle of the enabled element of assistive technology named so, in the view's
    // coordinates.
    [[nodiscard]] std::optional<QPointF> namedControl(const QString& name) const;
    // Whether an element of assistive technology under the point says it is disabled.
    [[nodiscard]] bool disabledAt(QPointF point) const;
    [[nodiscard]] bool aTextFieldHasTheKeyboard() const;
    void click(QPointF point);

    toolkit::HostWidget& m_view;
    std::deque<Step> m_steps;
    QTimer m_timer;
    bool m_stepping = false;
    // Where the text of the waiting tap was at the last look, and for how many looks in a row.
    std::optional<QPointF> m_lastTapPoint;
    int m_looksInPlace = 0;
};

} // namespace runner
