#pragma once

#include "lumiq_ui/controls/list_row.h"

#include "toolkit/painting/edge_insets.h"
#include "toolkit/widgets/route.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace ui {

// What a tap on a row does, and what the row shows at its end for it.

// The row's own trailing view and its onTap.
struct ListItemDefaultAction {};

// Opens `page`; what the page is closed with goes to onChanged.
struct ListItemOpenAction {
    toolkit::ComponentPtr page;
    std::function<void(const toolkit::RouteResult&)> onChanged;
    // A full page even on the wide layout, where the page would otherwise open as a sheet.
    bool forceFull = true;
};

// Picks one of a list of values from a popup. The values are kept as their texts and the index
// of the current one, so that a row of any value type is one component type.
struct ListItemOptionsAction {
    std::vector<QString> optionTexts;
    // None when the current value is not among the options.
    std::optional<std::size_t> selected;
    QString valueText;
    std::function<void(std::size_t)> onChanged;
};

// Edits a text in an input dialog.
struct ListItemInputAction {
    QString title;
    QString value;
    std::optional<QString> suffixText;
    // The entered text, or none when the dialog was dismissed: the caller decides what that
    // means.
    std::function<void(const std::optional<QString>&)> onChanged;
    std::function<std::optional<QString>(const QString&)> validator;
    std::optional<int> maxLength;
    std::optional<Qt::InputMethodHints> keyboardType;
    std::optional<QString> resetValue;
    // A secret: typed into a hidden field with a control that shows it.
    bool obscure = false;
};

// A switch; without onChanged neither the switch nor the row reacts.
struct ListItemToggleAction {
    bool value = false;
    std::function<void(bool)> onChanged;
};

using ListItemAction =
    std::variant<ListItemDefaultAction, ListItemOpenAction, ListItemOptionsAction,
                 ListItemInputAction, ListItemToggleAction>;

struct ListItemOptions {
    toolkit::ComponentPtr leading = {};
    toolkit::ComponentPtr subtitle = {};
    toolkit::ComponentPtr trailing = {};
    toolkit::EdgeInsets padding = toolkit::EdgeInsets::symmetric(16, 0);
    lumiq::ListRowAlignment alignment = lumiq::ListRowAlignment::Center;
    double titleGap = 10;
    // None: 56.
    std::optional<double> minHeight = {};
    // Only a plain row taps through it.
    std::function<void()> onTap = {};
};

struct ListItemOpenOptions {
    toolkit::ComponentPtr leading = {};
    toolkit::ComponentPtr subtitle = {};
    // None: a forward chevron.
    toolkit::ComponentPtr trailing = {};
    std::function<void(const toolkit::RouteResult&)> onChanged = {};
    bool forceFull = true;
};

struct ListItemInputOptions {
    toolkit::ComponentPtr leading = {};
    std::optional<int> maxLength = {};
    std::optional<Qt::InputMethodHints> keyboardType = {};
    std::function<std::optional<QString>(const QString&)> validator = {};
    std::optional<QString> resetValue = {};
    std::optional<QString> suffixText = {};
    bool obscure = false;
};

// The one row of the settings, tools and detail pages: leading, title, subtitle and trailing,
// acting as its action says. Inside a section (an ItemPositionProvider above it) it is a grouped
// card row; outside one a plain list row.
class ListItem final : public toolkit::StatelessComponent {
public:
    ListItem(toolkit::ComponentPtr title, ListItemOptions options = {},
             ListItemAction action = ListItemDefaultAction{}, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_title(std::move(title)),
          m_options(std::move(options)), m_action(std::move(action))
    {}

    [[nodiscard]] static std::shared_ptr<ListItem>
    open(toolkit::ComponentPtr title, toolkit::ComponentPtr page, ListItemOpenOptions options = {});

    template <typename T>
    [[nodiscard]] static std::shared_ptr<ListItem>
    options(std::function<void(const T&)> onChanged, std::vector<T> options,
            std::function<QString(const T&)> textBuilder, toolkit::ComponentPtr title,
            const T& value, toolkit::ComponentPtr leading = {})
    {
        ListItemOptionsAction action;
        action.valueText = textBuilder(value);
        for (std::size_t i = 0; i < options.size(); ++i) {
            action.optionTexts.push_back(textBuilder(options[i]));
            if (!action.selected && options[i] == value)
                action.selected = i;
        }
        action.onChanged = [onChanged = std::move(onChanged),
                            options = std::move(options)](std::size_t index) {
            if (onChanged && index < options.size())
                onChanged(options[index]);
        };
        return std::make_shared<ListItem>(std::move(title), endInsetOptions(std::move(leading)),
                                          std::move(action));
    }

    [[nodiscard]] static std::shared_ptr<ListItem>
    input(QString dialogTitle, QString value,
          std::function<void(const std::optional<QString>&)> onChanged,
          toolkit::ComponentPtr subtitle, toolkit::ComponentPtr title,
          ListItemInputOptions options = {});

    [[nodiscard]] static std::shared_ptr<ListItem> toggle(std::function<void(bool)> onChanged,
                                                          toolkit::ComponentPtr title, bool value,
                                                          toolkit::ComponentPtr leading = {});

    [[nodiscard]] const ListItemOptions& itemOptions() const { return m_options; }
    [[nodiscard]] const ListItemAction& action() const { return m_action; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    // The options and switch rows end closer to their control.
    [[nodiscard]] static ListItemOptions endInsetOptions(toolkit::ComponentPtr leading);

    toolkit::ComponentPtr m_title;
    ListItemOptions m_options;
    ListItemAction m_action;
};

} // namespace ui
