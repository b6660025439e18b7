#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>

namespace lumiq {

// A page title that opens a menu: the title, which may shrink, and a down chevron in
// on-surface-variant, on a rounded press region that shows only its focus overlay.
class TitleMenuButton final : public toolkit::StatelessComponent {
public:
    // Dense sets the chevron at 16 and 2 from the title; otherwise 20 and 4.
    enum class Density { Regular, Dense };

    TitleMenuButton(QString title, Density density, std::function<void()> onTap,
                    toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_title(std::move(title)), m_density(density),
          m_onTap(std::move(onTap))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_title;
    Density m_density;
    std::function<void()> m_onTap;
};

} // namespace lumiq
