#pragma once

#include "lumiq_ui/controls/card.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <vector>

namespace views::theme {

// One row of a choice group as it is drawn: its label, its thumbnail and whether it is chosen.
struct PreviewRow {
    QString label;
    toolkit::ComponentPtr thumbnail;
    bool selected = false;
    std::function<void()> onTap;
};

// The header and the grouped rows of a choice group.
[[nodiscard]] toolkit::ComponentPtr buildPreviewRows(const lumiq::Info& info,
                                                     std::vector<PreviewRow> rows);

template <typename T>
struct PreviewChoice {
    T value;
    QString label;
    // A MiniScreenThumb.
    toolkit::ComponentPtr thumbnail;
};

// A setting's choices as rows with thumbnails of how the application would look, the current
// one checked. A tap hands the row's value on; the caller stores it.
template <typename T>
class PreviewChoiceGroup final : public toolkit::StatelessComponent {
public:
    PreviewChoiceGroup(lumiq::Info info, std::vector<PreviewChoice<T>> choices, T selected,
                       std::function<void(const T&)> onChanged)
        : m_info(std::move(info)), m_choices(std::move(choices)), m_selected(std::move(selected)),
          m_onChanged(std::move(onChanged))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext&) const override
    {
        std::vector<PreviewRow> rows;
        rows.reserve(m_choices.size());
        for (const PreviewChoice<T>& choice : m_choices)
            rows.push_back({choice.label, choice.thumbnail, choice.value == m_selected,
                            [onChanged = m_onChanged, value = choice.value] {
                                if (onChanged)
                                    onChanged(value);
                            }});
        return buildPreviewRows(m_info, std::move(rows));
    }

private:
    lumiq::Info m_info;
    std::vector<PreviewChoice<T>> m_choices;
    T m_selected;
    std::function<void(const T&)> m_onChanged;
};

} // namespace views::theme
