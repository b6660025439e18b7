#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/foundation/key_event.h"
#include "toolkit/painting/edge_insets.h"
#include "toolkit/painting/shape_border.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace toolkit {
class FocusNode;
}

namespace lumiq {

class InteractionStatesController;

struct CardOptions {
    // Never pressable, yet its content keeps its full colours without onTap.
    bool readOnly = false;
    // The right arrow hands focus to a trailing action that Tab passes by.
    bool enterActionOnRight = false;
    bool selected = false;
    // While selected, fill the card with the primary colour.
    bool fillSelected = false;
    bool error = false;
    // None without readOnly draws the card disabled.
    std::function<void()> onTap = {};
    std::optional<toolkit::EdgeInsets> padding = {};
    // Corner radius; none: 16.
    std::optional<double> radius = {};
    // Replaces the shape made from the radius.
    std::shared_ptr<const toolkit::ShapeBorder> shape = {};
    InteractionStatesController* statesController = nullptr;
};

// The kit's pressable content container: a raised surface with continuous corners whose look
// (normal, disabled, selected and filled, error) colours its content's text and icons. Nested
// cards raise their level again.
class Card final : public toolkit::StatefulComponent {
public:
    Card(CardOptions options, toolkit::ComponentPtr child, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options)),
          m_child(std::move(child))
    {}

    [[nodiscard]] const CardOptions& options() const { return m_options; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    CardOptions m_options;
    toolkit::ComponentPtr m_child;
};

// The right arrow on a focused card: focus goes to the first skipped, focusable node inside the
// focused one, else to the next node in traversal order (unless focus sits in an icon button).
[[nodiscard]] toolkit::KeyEventResult enterActionOnRight(toolkit::FocusNode& node,
                                                         const toolkit::KeyEvent& event);

struct Info {
    QString title;
    GlyphPtr glyph = {};
};

// The header of an information block: a glyph, a title of up to two lines and trailing actions,
// spaced by the text scale (shrunk below 1, never grown).
class InfoHeader final : public toolkit::StatelessComponent {
public:
    InfoHeader(Info info, std::vector<toolkit::ComponentPtr> actions = {}, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_info(std::move(info)), m_actions(std::move(actions))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    Info m_info;
    std::vector<toolkit::ComponentPtr> m_actions;
};

} // namespace lumiq
