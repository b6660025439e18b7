#pragma once

#include "reactive/timer_service.h"

#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <chrono>
#include <optional>

namespace xbpanel {

class XbMessengerState;

// The card of one snack bar: the message in up to two lines on the scheme's inverse surface,
// corners of 12. What the messenger shows; the gallery shows it alone.
class XbSnackBar final : public toolkit::StatelessComponent {
public:
    static constexpr double kRadius = 12;

    explicit XbSnackBar(QString message) : m_message(std::move(message)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_message;
};

// Where the panel's snack bars appear: one at a time, floating a little above the bottom of the
// area the panel's root gives it, at most 560 wide. A snack bar stays its duration (4 s unless
// said otherwise) and then fades out; a new one takes the place of the one shown at once.
class XbMessenger final : public toolkit::StatefulComponent {
public:
    static constexpr std::chrono::milliseconds kDuration{4000};
    static constexpr std::chrono::milliseconds kEnter{250};
    static constexpr std::chrono::milliseconds kExit{200};
    static constexpr double kMaxWidth = 560;
    static constexpr double kMargin = 16;

    explicit XbMessenger(toolkit::ComponentPtr child, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_child(std::move(child))
    {}

    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // The nearest messenger above the context, or none.
    [[nodiscard]] static XbMessengerState* maybeOf(toolkit::BuildContext& context);
    // Shows the message in the nearest messenger; nothing without one.
    static void show(toolkit::BuildContext& context, QString message,
                     std::chrono::milliseconds duration = kDuration);

private:
    toolkit::ComponentPtr m_child;
};

class XbMessengerState final : public toolkit::StateOf<XbMessenger> {
public:
    // Replaces whatever is shown; an empty message is ignored.
    void show(QString message, std::chrono::milliseconds duration = XbMessenger::kDuration);
    // The shown snack bar fades out.
    void hide();
    // The message on screen, leaving or not.
    [[nodiscard]] std::optional<QString> shown() const;

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override;

    // What the snack bar tells its messenger once it has faded out.
    void removed(int id);

protected:
    void dispose() override;

private:
    struct Entry {
        int id = 0;
        QString message;
        bool leaving = false;
    };

    std::optional<Entry> m_entry;
    reactive::TimerHandle m_timer;
    int m_nextId = 0;
};

} // namespace xbpanel
