#pragma once

#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/icon_theme_scope.h"

#include <array>
#include <memory>

namespace toolkit {

// A default text style and an icon theme in one scope: what a control gives its content as its
// foreground. Texts below find the text style and icons the icon theme, as under the two scopes
// nested, for one element instead of two.
class ForegroundScope final : public InheritedComponent {
public:
    ForegroundScope(DefaultTextStyle::Data text, IconThemeData icons, ComponentPtr child);
    // With a text style scope that the control keeps across its builds itself.
    ForegroundScope(std::shared_ptr<const DefaultTextStyle> text, IconThemeData icons,
                    ComponentPtr child);
    // What it publishes points into itself.
    ForegroundScope(const ForegroundScope&) = delete;
    ForegroundScope& operator=(const ForegroundScope&) = delete;

    [[nodiscard]] const DefaultTextStyle::Data& text() const { return m_text->data(); }
    [[nodiscard]] const IconThemeData& icons() const { return m_icons.data(); }

    [[nodiscard]] std::span<const Published> alsoPublished() const override { return m_published; }
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override;

private:
    // Kept by the control while its foreground stays, so that a rebuild compares it by identity.
    std::shared_ptr<const DefaultTextStyle> m_text;
    IconThemeScope m_icons;
    std::array<Published, 2> m_published;
};

} // namespace toolkit
