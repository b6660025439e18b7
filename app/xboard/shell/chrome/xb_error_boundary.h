#pragma once

#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <optional>

namespace toolkit {
struct BuildFailure;
}

namespace xbpanel {

// Carries the label of the area below it to the fallback shown where a build fails there. Its
// dependants rebuild only when the label text changes.
class XbErrorBoundaryScope final : public toolkit::InheritedComponent {
public:
    XbErrorBoundaryScope(QString label, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_label(std::move(label))
    {}

    [[nodiscard]] const QString& label() const { return m_label; }
    // The label of the nearest scope above the context, none without one; the context becomes
    // its dependant.
    [[nodiscard]] static std::optional<QString> labelOf(toolkit::BuildContext& context);
    [[nodiscard]] bool updateShouldNotify(const toolkit::InheritedComponent& old) const override
    {
        return static_cast<const XbErrorBoundaryScope&>(old).m_label != m_label;
    }

private:
    QString m_label;
};

// An area of the shell (a tab, the settings page) that fails on its own: a build failure inside
// shows the panel's fallback, titled with this label, in place of the failed view only, and the
// rest of the shell keeps working.
class XbErrorBoundary final : public toolkit::StatelessComponent {
public:
    XbErrorBoundary(toolkit::ComponentPtr child, QString label, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_child(std::move(child)), m_label(std::move(label))
    {}

    // The placeholder builder the shell installs: always the fallback view.
    [[nodiscard]] static toolkit::ComponentPtr
    friendlyErrorWidgetBuilder(const toolkit::BuildFailure& failure);
    // Puts friendlyErrorWidgetBuilder in place of the toolkit's placeholder, once per process;
    // later calls change nothing.
    static void installOnce();

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_child;
    QString m_label;
};

// What a failed build inside the shell shows: an error icon, "「label」出错了" (or "页面出错了"
// outside every boundary) and "其它功能仍可正常使用", centred.
class XbErrorFallback final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] static QString titleFor(const std::optional<QString>& label);
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;
};

} // namespace xbpanel
