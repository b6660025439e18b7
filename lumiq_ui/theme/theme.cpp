#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/icon_theme_scope.h"

#include <map>

namespace lumiq {
namespace {

// Dependants rebuild whenever the theme is another object, whatever it holds: comparing 46
// colours and the fonts on every rebuild would cost more than it saves.
class InheritedTheme final : public toolkit::InheritedComponent {
public:
    InheritedTheme(std::shared_ptr<const ThemeData> data, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_data(std::move(data))
    {}

    [[nodiscard]] const ThemeData& data() const { return *m_data; }

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const InheritedTheme&>(old).m_data != m_data;
    }

private:
    std::shared_ptr<const ThemeData> m_data;
};

const ThemeData& fallbackTheme()
{
    // Keyed by platform so that other platforms could keep their own; the kit only asks for
    // Windows. Never cleared, so the reference stays valid for the process.
    static std::map<TargetPlatform, std::shared_ptr<const ThemeData>> fallbacks;
    auto& entry = fallbacks[TargetPlatform::Windows];
    if (!entry)
        entry = ThemeData::create();
    return *entry;
}

toolkit::Color platformIconColor(const ColorScheme& scheme)
{
    return toolkit::Color(scheme.isDark() ? 0xFFFFFFFF : 0xDD000000);
}

} // namespace

toolkit::ComponentPtr Theme::build(toolkit::BuildContext&) const
{
    const toolkit::Color iconColor = platformIconColor(m_data->colorScheme());
    return std::make_shared<InheritedTheme>(
        m_data, std::make_shared<toolkit::IconThemeScope>(
                    toolkit::IconThemeData{.color = iconColor}, m_child));
}

const ThemeData& Theme::of(toolkit::BuildContext& context)
{
    const auto* scope = context.dependOnInherited<InheritedTheme>();
    return scope ? scope->data() : fallbackTheme();
}

toolkit::IconThemeData explicitIconThemeOf(toolkit::BuildContext& context)
{
    const auto* scope = context.dependOnInherited<toolkit::IconThemeScope>();
    toolkit::IconThemeData data = scope ? scope->data() : toolkit::IconThemeData{};
    if (data.color == platformIconColor(colorSchemeOf(context)))
        data.color.reset();
    if (data.size == 24.0)
        data.size.reset();
    return data;
}

} // namespace lumiq
