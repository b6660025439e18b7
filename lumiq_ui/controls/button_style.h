#pragma once

#include "lumiq_ui/press/focus_border_side.h"
#include "lumiq_ui/press/interaction_states.h"
#include "lumiq_ui/press/press_look.h"
#include "lumiq_ui/theme/tap_target_size.h"
#include "lumiq_ui/theme/visual_density.h"

#include "toolkit/foundation/text_direction.h"
#include "toolkit/painting/border_side.h"
#include "toolkit/painting/edge_insets.h"
#include "toolkit/painting/shape_border.h"
#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/component.h"

#include <QSizeF>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// A value that depends on the interaction states of a control. It may resolve to nothing for a
// state set, and then the next style in a button's chain is asked.
template <typename T>
class StateValue {
public:
    using Resolver = std::function<std::optional<T>(const InteractionStateSet&)>;
    // An entry of an ordered map: it matches when the set holds every state of `when` (an
    // empty `when` matches any set).
    struct Entry {
        InteractionStateSet when;
        std::optional<T> value;
    };

    [[nodiscard]] static StateValue all(T value)
    {
        return StateValue([value](const InteractionStateSet&) { return std::optional<T>(value); });
    }
    [[nodiscard]] static StateValue from(Resolver resolver)
    {
        return StateValue(std::move(resolver));
    }
    // The first matching entry wins, even when it holds no value.
    [[nodiscard]] static StateValue firstOf(std::vector<Entry> entries)
    {
        return StateValue([entries = std::move(entries)](const InteractionStateSet& states) {
            for (const Entry& entry : entries) {
                if (containsAll(states, entry.when))
                    return entry.value;
            }
            return std::optional<T>();
        });
    }

    [[nodiscard]] std::optional<T> resolve(const InteractionStateSet& states) const
    {
        return m_resolve(states);
    }

private:
    explicit StateValue(Resolver resolve) : m_resolve(std::move(resolve)) {}

    [[nodiscard]] static bool containsAll(const InteractionStateSet& states,
                                          const InteractionStateSet& wanted)
    {
        for (const InteractionState state :
             {InteractionState::Hovered, InteractionState::Focused, InteractionState::Pressed,
              InteractionState::Disabled, InteractionState::Selected}) {
            if (wanted.contains(state) && !states.contains(state))
                return false;
        }
        return true;
    }

    Resolver m_resolve;
};

// Insets whose sides follow the reading direction.
struct DirectionalInsets {
    double start = 0.0;
    double top = 0.0;
    double end = 0.0;
    double bottom = 0.0;

    [[nodiscard]] static constexpr DirectionalInsets symmetric(double horizontal, double vertical)
    {
        return {horizontal, vertical, horizontal, vertical};
    }
    [[nodiscard]] toolkit::EdgeInsets resolve(toolkit::TextDirection direction) const
    {
        return direction == toolkit::TextDirection::LeftToRight
                   ? toolkit::EdgeInsets{start, top, end, bottom}
                   : toolkit::EdgeInsets{end, top, start, bottom};
    }
    bool operator==(const DirectionalInsets&) const = default;
};

// Draws a button's background behind and around its content, for the given states.
using ButtonBackgroundBuilder = std::function<toolkit::ComponentPtr(
    toolkit::BuildContext& context, const InteractionStateSet& states,
    toolkit::ComponentPtr content)>;

// How a button looks. Every property may be absent; a button takes each one from its own
// style, else its kind's theme style, else its kind's default style.
struct ButtonStyle {
    std::optional<StateValue<toolkit::Color>> foregroundColor = {};
    std::optional<StateValue<toolkit::Color>> backgroundColor = {};
    // Blended over the background.
    std::optional<StateValue<toolkit::Color>> overlayColor = {};
    std::optional<toolkit::TextStyle> textStyle = {};
    std::optional<StateValue<toolkit::BorderSide>> side = {};
    std::shared_ptr<const toolkit::ShapeBorder> shape = {};
    std::optional<DirectionalInsets> padding = {};
    std::optional<QSizeF> minimumSize = {};
    // A non-finite dimension leaves that dimension free.
    std::optional<QSizeF> fixedSize = {};
    std::optional<QSizeF> maximumSize = {};
    std::optional<double> iconSize = {};
    std::optional<VisualDensity> visualDensity = {};
    std::optional<TapTargetSize> tapTargetSize = {};
    ButtonBackgroundBuilder backgroundBuilder = {};
    std::optional<PressLook> pressLook = {};
    std::optional<RingStandsOff> ringStandsOff = {};

    // This style's values where present, else the other's.
    [[nodiscard]] ButtonStyle merge(const std::optional<ButtonStyle>& other) const;
};

// What ButtonStyle::styleFrom builds a style from. A foreground or background with its disabled
// colour becomes a map {disabled: the disabled colour, any: the colour}, so a map holding only
// a disabled colour resolves to nothing while enabled.
struct ButtonStyleValues {
    std::optional<toolkit::Color> foregroundColor = {};
    ButtonBackgroundBuilder backgroundBuilder = {};
    std::optional<toolkit::Color> backgroundColor = {};
    std::optional<toolkit::Color> disabledBackgroundColor = {};
    std::optional<toolkit::Color> disabledForegroundColor = {};
    std::optional<QSizeF> fixedSize = {};
    std::optional<double> iconSize = {};
    std::optional<QSizeF> minimumSize = {};
    std::optional<DirectionalInsets> padding = {};
    std::optional<PressLook> pressLook = {};
    std::optional<RingStandsOff> ringStandsOff = {};
    std::optional<TapTargetSize> tapTargetSize = {};
    std::optional<toolkit::TextStyle> textStyle = {};
    std::optional<VisualDensity> visualDensity = {};
};

[[nodiscard]] ButtonStyle styleFrom(ButtonStyleValues values);

// The chain a button resolves its properties through: own style, theme style, default style.
class ButtonStyleChain final {
public:
    // The styles are borrowed: they must outlive the chain. Absent ones are null.
    ButtonStyleChain(const ButtonStyle* own, const ButtonStyle* theme, const ButtonStyle& fallback)
        : m_styles{own, theme, &fallback}
    {}

    // The first style in which the property is present.
    template <typename T>
    [[nodiscard]] std::optional<T> plain(std::optional<T> ButtonStyle::*property) const
    {
        for (const ButtonStyle* style : m_styles) {
            if (style && style->*property)
                return style->*property;
        }
        return std::nullopt;
    }
    // The first style whose property resolves to a value for the states.
    template <typename T>
    [[nodiscard]] std::optional<T> resolve(std::optional<StateValue<T>> ButtonStyle::*property,
                                           const InteractionStateSet& states) const
    {
        for (const ButtonStyle* style : m_styles) {
            if (!style || !(style->*property))
                continue;
            if (std::optional<T> value = (style->*property)->resolve(states))
                return value;
        }
        return std::nullopt;
    }
    [[nodiscard]] std::shared_ptr<const toolkit::ShapeBorder> shape() const;
    [[nodiscard]] const ButtonBackgroundBuilder* backgroundBuilder() const;

private:
    const ButtonStyle* m_styles[3];
};

} // namespace lumiq
