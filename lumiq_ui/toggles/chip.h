#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>

namespace lumiq {

struct ChipOptions {
    QString label;
    // Makes the chip deletable: it shows a close glyph, and a tap deletes.
    std::function<void()> onDeleted = {};
    // The tap of a chip that is not deletable.
    std::function<void()> onPressed = {};
    // Ignored for a deletable chip.
    bool selected = false;
};

// A pill-shaped filter or keyword chip, 36 high, its label on one line.
class Chip final : public toolkit::StatelessComponent {
public:
    explicit Chip(ChipOptions options, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    ChipOptions m_options;
};

struct TonalChipOptions {
    QString label;
    toolkit::Color color;
    toolkit::Color foregroundColor;
    std::function<void()> onPressed = {};
};

// A small coloured tag whose capitals sit optically centred at any text scale; pressable when
// given an action.
class TonalChip final : public toolkit::StatelessComponent {
public:
    explicit TonalChip(TonalChipOptions options, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    TonalChipOptions m_options;
};

// A small neutral metadata tag on the surface one level up, its label on one line.
class MetaChip final : public toolkit::StatelessComponent {
public:
    explicit MetaChip(QString label, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_label(std::move(label))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_label;
};

} // namespace lumiq
