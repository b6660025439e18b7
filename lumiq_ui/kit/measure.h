#pragma once

#include "lumiq_ui/theme/app_text_style.h"
#include "lumiq_ui/theme/theme_data.h"

#include "toolkit/foundation/text_direction.h"
#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QSizeF>

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

namespace lumiq {

// Measures text in the kit's styles at one text scale, for lists with fixed row extents and
// headers that size themselves to text. Every result is kept; a new Measure is made whenever
// the text scale or the theme changes, which drops the old results with it.
class Measure final {
public:
    Measure(double textScale, std::shared_ptr<const ThemeData> theme)
        : m_textScale(textScale), m_theme(std::move(theme))
    {}

    struct Text {
        QString text;
        std::optional<toolkit::TextStyle> style = {};
        std::optional<int> maxLines = {};
        std::optional<toolkit::TextDirection> direction = {};
        bool operator==(const Text&) const = default;
    };

    // The height of one line of a kit style, not emphasized.
    [[nodiscard]] double lineHeight(AppTextStyle style);
    [[nodiscard]] double headlineHeight() { return lineHeight(AppTextStyle::Headline); }
    // The laid-out size of a text on unbounded width; left to right when no direction is given.
    [[nodiscard]] QSizeF measureText(const Text& text);

    [[nodiscard]] double textScale() const { return m_textScale; }
    [[nodiscard]] std::size_t cachedSizes() const { return m_sizes.size(); }
    // How many texts were laid out; for tests.
    [[nodiscard]] int layoutCount() const { return m_layouts; }

    // The size cache is emptied in one step when full: cheaper than tracking use, and a list
    // measures the same few hundred texts again and again.
    static constexpr std::size_t kMaxCachedSizes = 512;

    // The Measure of the nearest MeasureScope, whose dependant the context becomes. One must
    // lie above (the kit's application root places one).
    [[nodiscard]] static Measure& of(toolkit::BuildContext& context);
    // The same Measure, shared, for holders that outlive the build (a measurer for code
    // without a view).
    [[nodiscard]] static std::shared_ptr<Measure> sharedOf(toolkit::BuildContext& context);

private:
    struct TextHash {
        std::size_t operator()(const Text& text) const;
    };

    double m_textScale;
    std::shared_ptr<const ThemeData> m_theme;
    std::unordered_map<Text, QSizeF, TextHash> m_sizes;
    std::array<std::optional<double>, 13> m_lineHeights;
    int m_layouts = 0;
};

// Publishes a Measure; dependants rebuild when it holds another one.
class MeasureScope final : public toolkit::InheritedComponent {
public:
    MeasureScope(std::shared_ptr<Measure> measure, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_measure(std::move(measure))
    {}

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const MeasureScope&>(old).m_measure != m_measure;
    }

private:
    friend class Measure;
    std::shared_ptr<Measure> m_measure;
};

// Makes a new Measure each time the text scale or the theme above it changes, and publishes it.
class TextScaleMeasure final : public toolkit::StatelessComponent {
public:
    explicit TextScaleMeasure(toolkit::ComponentPtr child) : m_child(std::move(child)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
