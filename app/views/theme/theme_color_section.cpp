/*
 * Reads the colour settings and applies changes to them as functions from old to new theme
 * properties, all passed through one write method. Selecting a colour or style writes at once.
 * Adding and editing return callbacks for later use, while removing and resetting first wait for a
 * confirmation. Those delayed paths hold a watch on the section's lifetime token and check it
 * before they write.
 */
#include "app/views/theme/theme_color_section.h"

#include "app/providers/settings_holders.h"
#include "app/views/theme/theme_colors.h"

#include "reactive/container.h"

namespace views::theme {

ThemeColorSection::ThemeColorSection(reactive::Container& container) : m_container(container) {}

providers::ThemeColorsSelectorState ThemeColorSection::state() const
{
    return m_container.read(providers::themeColorsSelectorStateProvider);
}

models::ArgbColor ThemeColorSection::colorToAddFrom() const
{
    if (const auto selected = m_container.read(providers::themeSettingProvider).primaryColor)
        return *selected;
    return m_container.read(providers::dynamicColorProvider).accentColor;
}

void ThemeColorSection::select(std::optional<models::ArgbColor> color)
{
    write([color](models::ThemeProps theme) { return withSelectedColor(std::move(theme), color); });
}

void ThemeColorSection::chooseStyle(models::ColorStyle style)
{
    write([style](models::ThemeProps theme) { return withColorStyle(std::move(theme), style); });
}

std::function<void(models::ArgbColor)> ThemeColorSection::addOnConfirm()
{
    // The callback may outlive the section, so the watch is captured beside this and asked first;
    // writing through a dead this would be undefined behaviour.
    return [this, watch = m_lifetime.watch()](models::ArgbColor color) {
        if (!watch.isAlive())
            return;
        write(
            [color](models::ThemeProps theme) { return withAddedColor(std::move(theme), color); });
    };
}

std::function<void(models::ArgbColor)> ThemeColorSection::editOnConfirm(models::ArgbColor previous)
{
    return [this, watch = m_lifetime.watch(), previous](models::ArgbColor color) {
        if (!watch.isAlive())
            return;
        write([previous, color](models::ThemeProps theme) {
            return withEditedColor(std::move(theme), previous, color);
        });
    };
}

QCoro::Task<void> ThemeColorSection::remove(models::ArgbColor color, AskConfirmation ask)
{
    // Taken before the wait: afterwards this may be gone, and the local watch can be asked without
    // touching it.
    const auto watch = m_lifetime.watch();
    QCoro::Task<bool> asked = ask();
    const bool confirmed = co_await asked;
    if (!confirmed || !watch.isAlive())
        co_return;
    write([color](models::ThemeProps theme) { return withoutColor(std::move(theme), color); });
}

QCoro::Task<void> ThemeColorSection::reset(AskConfirmation ask)
{
    const auto watch = m_lifetime.watch();
    QCoro::Task<bool> asked = ask();
    const bool confirmed = co_await asked;
    if (!confirmed || !watch.isAlive())
        co_return;
    write([](models::ThemeProps theme) { return withDefaultColors(std::move(theme)); });
}

void ThemeColorSection::write(const std::function<models::ThemeProps(models::ThemeProps)>& change)
{
    // The change is applied to the properties current at this moment, so other settings altered
    // while a dialog was open are kept.
    m_container.notifier(providers::themeSettingProvider)->update(change);
}

} // namespace views::theme
