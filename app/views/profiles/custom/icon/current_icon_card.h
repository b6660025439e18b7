#pragma once

#include "app/models/common/stored_item.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace views::profiles {

// How the picker names the icon a group has now.
struct CurrentIconTexts {
    QString title;
    // None when nothing more is known of it.
    std::optional<QString> subtitle;
    friend bool operator==(const CurrentIconTexts&, const CurrentIconTexts&) = default;
};

// An icon of some set is named by its label and its set; a "data:" image is a local image;
// any other address by its file name without extension and its host, or by itself when it
// names no file; a text that is no address has no subtitle.
[[nodiscard]] CurrentIconTexts currentIconTexts(const l10n::AppLocalizations& messages,
                                                const std::string& value,
                                                const std::vector<models::IconSet>& sets);

// The card at the top of the picker showing the icon a group has now, with a button that
// removes it.
class CurrentIconCard final : public toolkit::StatelessComponent {
public:
    CurrentIconCard(std::string value, std::vector<models::IconSet> sets,
                    std::function<void()> onRemove)
        : m_value(std::move(value)), m_sets(std::move(sets)), m_onRemove(std::move(onRemove))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::string m_value;
    std::vector<models::IconSet> m_sets;
    std::function<void()> m_onRemove;
};

} // namespace views::profiles
