#include "app/xboard/shell/tabs/nodes/xb_node_delay_text.h"

#include "app/ui/screen_state.h"
#include "app/xboard/shell/adapters/xb_nodes_adapter.h"
#include "app/xboard/shell/tabs/nodes/nodes_glyphs.h"
#include "app/xboard/widgets/xb_spinner.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

class XbNodeDelayTextState final : public ui::ScreenState<XbNodeDelayText> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        constexpr double size = XbNodeDelayText::kSize;
        const XbNodeItem& node = component().node();
        const XbDelayBadge badge =
            watch(xbNodeDelayBadgeProvider(providers::ProxyAndTestUrl{node.name, node.testUrl}));
        switch (badge.kind) {
        case XbDelayBadge::Kind::Measuring:
            return toolkit::ConstrainedBox::sized(
                size, size, std::make_shared<XbSpinner>(kXbWarningAccent, size, 2));
        case XbDelayBadge::Kind::TestButton:
            return tappable(toolkit::ConstrainedBox::sized(
                size, size,
                std::make_shared<lumiq::GlyphIcon>(
                    xbBoltGlyph(),
                    lumiq::GlyphIconOptions{
                        .size = size,
                        .color = toolkit::Color(lumiq::colorSchemeOf(context).primary)})));
        case XbDelayBadge::Kind::Figure:
            break;
        }
        toolkit::TextOptions oneLine;
        oneLine.maxLines = 1;
        oneLine.softWrap = false;
        return tappable(std::make_shared<toolkit::Text>(
            QString::fromStdString(badge.text),
            xbTextStyle(12.5, 600, toolkit::Color(delayToneColor(badge.tone))), oneLine));
    }

private:
    ComponentPtr tappable(ComponentPtr child)
    {
        toolkit::GestureCallbacks gestures;
        gestures.onTap = [this] { test(); };
        return std::make_shared<toolkit::GestureDetector>(std::move(gestures), std::move(child),
                                                          toolkit::HitTestBehavior::Opaque);
    }
    void test()
    {
        XbNodesAdapter* adapter = component().adapter();
        if (!adapter)
            return;
        const XbNodeItem& node = component().node();
        auto run = adapter->testNode(node.name, node.testUrl, node.type);
        reactive::spawn(std::move(run), "node delay test");
    }
};

} // namespace

std::unique_ptr<toolkit::State> XbNodeDelayText::createState() const
{
    return std::make_unique<XbNodeDelayTextState>();
}

} // namespace xbpanel
