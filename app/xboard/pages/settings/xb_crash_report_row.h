#pragma once

#include "app/xboard/providers/sentry_reporting_preference.h"

#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <optional>

namespace reactive {
class Container;
}

namespace xbpanel {

inline constexpr char kSentryReportingSwitchKey[] = "sentry-reporting-switch";

// What the crash-report row shows of the switch state.
struct XbCrashReportLook {
    bool value = false;
    bool usable = false;
    QString subtitle;

    friend bool operator==(const XbCrashReportLook&, const XbCrashReportLook&) = default;
};

enum class XbPreferenceRead { Done, Failed };

// The look of `preference` (none while it loads). A failed read wins over everything, so the
// row can offer its retry; a build without a crash-report address keeps the switch off.
[[nodiscard]] XbCrashReportLook
xbCrashReportLookOf(const std::optional<SentryReportingPreference>& preference,
                    XbPreferenceRead read);

struct XbCrashReportActions {
    // With the switch's new value.
    std::function<void(bool)> toggle;
    std::function<void()> tap;
};

// The row as it looks: the shield badge, the title, the subtitle of the state and the switch,
// which takes changes only while usable.
class XbCrashReportRowView final : public toolkit::StatelessComponent {
public:
    XbCrashReportRowView(XbCrashReportLook look, XbCrashReportActions actions, bool spacious)
        : m_look(std::move(look)), m_actions(std::move(actions)), m_spacious(spacious)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    XbCrashReportLook m_look;
    XbCrashReportActions m_actions;
    bool m_spacious;
};

// The crash-report switch over the run's preference: it keeps one notifier over the panel
// preferences and the installed crash reporting for its life, tells what each change did in a
// snack bar, and after each change has the shared preference read again so that every other
// reader sees what was stored. A failed read is retried by a tap, which also applies the stored
// choice to the running reporter again.
class XbCrashReportRow final : public toolkit::StatefulComponent {
public:
    XbCrashReportRow(reactive::Container& container, bool spacious)
        : m_container(container), m_spacious(spacious)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] bool spacious() const { return m_spacious; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    bool m_spacious;
};

} // namespace xbpanel
