#pragma once

#include "toolkit/widgets/inherited_model.h"

#include <QSizeF>

namespace lumiq {

enum class ViewScopeAspect { Size, IsMobile, WindowControls };

// The facts about the window that choose the kit's layout family. The application feeds it and
// decides where the narrow layout begins; the kit only reads the flag. Readers of one aspect
// rebuild only when that aspect changes, so asking whether the layout is narrow costs no
// rebuild on every resize.
class ViewScope final : public toolkit::InheritedModel<ViewScopeAspect> {
public:
    ViewScope(QSizeF size, bool isMobile, QSizeF windowControls, toolkit::ComponentPtr child)
        : InheritedModel(std::move(child)), m_size(size), m_isMobile(isMobile),
          m_windowControls(windowControls)
    {}

    [[nodiscard]] QSizeF size() const { return m_size; }

    enum class Listen { No, Yes };
    // Whether the narrow layout is in force. A ViewScope must lie above: every window has one.
    [[nodiscard]] static bool isMobileOf(toolkit::BuildContext& context,
                                         Listen listen = Listen::Yes);
    // The same without becoming a dependant, for callbacks.
    [[nodiscard]] static bool readIsMobile(toolkit::BuildContext& context)
    {
        return isMobileOf(context, Listen::No);
    }
    [[nodiscard]] static QSizeF windowControlsOf(toolkit::BuildContext& context);
    [[nodiscard]] static QSizeF sizeOf(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override;
    [[nodiscard]] bool
    updateShouldNotifyAspects(const InheritedModel& old,
                              const std::set<ViewScopeAspect>& aspects) const override;

private:
    [[nodiscard]] static const ViewScope& required(const ViewScope* scope);
    [[nodiscard]] bool changed(const ViewScope& old, ViewScopeAspect aspect) const;

    QSizeF m_size;
    bool m_isMobile;
    QSizeF m_windowControls;
};

} // namespace lumiq
