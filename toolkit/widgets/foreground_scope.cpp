/*
 * Publishes a text style and an icon theme from one element, each under the key of its own scope
 * type, so that look-ups for either type find it.
 */
#include "toolkit/widgets/foreground_scope.h"

namespace toolkit {

ForegroundScope::ForegroundScope(DefaultTextStyle::Data text, IconThemeData icons,
                                 ComponentPtr child)
    : ForegroundScope(std::make_shared<const DefaultTextStyle>(std::move(text), nullptr), icons,
                      std::move(child))
{}

ForegroundScope::ForegroundScope(std::shared_ptr<const DefaultTextStyle> text, IconThemeData icons,
                                 ComponentPtr child)
    : InheritedComponent(std::move(child)), m_text(std::move(text)), m_icons(icons, nullptr)
{
    static const InheritedKey kTextKey = inheritedKeyOf(typeid(DefaultTextStyle));
    static const InheritedKey kIconKey = inheritedKeyOf(typeid(IconThemeScope));
    // Both pointers aim at objects this component holds, so they last as long as it does.
    m_published = {{{kTextKey, m_text.get()}, {kIconKey, &m_icons}}};
}

bool ForegroundScope::updateShouldNotify(const InheritedComponent& old) const
{
    const auto& previous = static_cast<const ForegroundScope&>(old);
    // The same shared style skips the comparison of its data; different objects with equal data
    // still don't notify.
    return (m_text != previous.m_text && m_text->updateShouldNotify(*previous.m_text)) ||
           m_icons.updateShouldNotify(previous.m_icons);
}

} // namespace toolkit
