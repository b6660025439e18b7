#include "toolkit/widgets/foreground_scope.h"

#include <cstddef>

namespace toolkit {
namespace {

// The text style scopes made last, so that controls of one look built one after another share
// one; a few, so that two looks taking turns (a row of filled and text buttons) still do.
std::shared_ptr<const DefaultTextStyle> recentTextStyleScope(DefaultTextStyle::Data text)
{
    constexpr std::size_t kRecent = 4;
    thread_local std::array<std::shared_ptr<const DefaultTextStyle>, kRecent> recent;
    thread_local std::size_t last = 0;
    for (std::size_t i = 0; i < kRecent; ++i) {
        const std::size_t index = (last + kRecent - i) % kRecent;
        if (recent[index] && recent[index]->data() == text) {
            last = index;
            return recent[index];
        }
    }
    last = (last + 1) % kRecent;
    recent[last] = std::make_shared<const DefaultTextStyle>(std::move(text), nullptr);
    return recent[last];
}

} // namespace

ForegroundScope::ForegroundScope(DefaultTextStyle::Data text, IconThemeData icons,
                                 ComponentPtr child)
    : ForegroundScope(recentTextStyleScope(std::move(text)), icons, std::move(child))
{}

ForegroundScope::ForegroundScope(std::shared_ptr<const DefaultTextStyle> text, IconThemeData icons,
                                 ComponentPtr child)
    : InheritedComponent(std::move(child)), m_text(std::move(text)), m_icons(icons, nullptr)
{
    static const InheritedKey kTextKey = inheritedKeyOf(typeid(DefaultTextStyle));
    static const InheritedKey kIconKey = inheritedKeyOf(typeid(IconThemeScope));
    m_published = {{{kTextKey, m_text.get()}, {kIconKey, &m_icons}}};
}

bool ForegroundScope::updateShouldNotify(const InheritedComponent& old) const
{
    const auto& previous = static_cast<const ForegroundScope&>(old);
    return (m_text != previous.m_text && m_text->updateShouldNotify(*previous.m_text)) ||
           m_icons.updateShouldNotify(previous.m_icons);
}

} // namespace toolkit
