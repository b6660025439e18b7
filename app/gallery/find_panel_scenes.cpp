/*
 * Shows four find panels at once over the same short text, each with a search target and
 * controller of its own. findPanelScene fills a model, whose add opens a controller and gives it
 * its query; FindPanelScene then lays the panels out from that model by index. The component
 * shares ownership of the model, which keeps the controllers alive while panels refer to them.
 */
#include "app/gallery/find_panel_scenes.h"

#include "app/core/native/rope_bridge.h"
#include "app/gallery/scene_window.h"
#include "app/widgets/code_editor/find_controller.h"
#include "app/widgets/code_editor/find_panel.h"

#include "reactive/timer_service.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stateless_component.h"

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

// The queries are chosen against this text. "proxy" stands at 19, 37, 45 and 73, but not in
// "proxies"; "name" at 13 and 31; "proxy-a" at 19 and 73; "socks" nowhere.
const QString kFindPanelSceneText = QStringLiteral(
    "proxies:\n  - name: proxy-a\n  - name: proxy-b\nproxy-groups:\n  - proxies: [proxy-a]\n");

// A document the panels search; nothing edits it.
class FindPanelSceneTarget final : public code_editor::FindTarget {
public:
    FindPanelSceneTarget() : m_buffer(core::RopeBridge::fromText(kFindPanelSceneText)) {}
    const core::RopeBridge& findDocument() const override { return *m_buffer; }
    // The text never changes, so neither does its version.
    std::uint64_t findVersion() const override { return 0; }
    std::uint64_t selectionStart() const override { return m_selection; }
    // Keeps the start alone, which selectionStart then reports as the place to search from.
    void selectMatch(std::uint64_t start, std::uint64_t) override { m_selection = start; }
    void showMatches(const std::vector<std::uint64_t>&, int) override {}
    // Replacements are dropped, so the offsets of the matches hold whatever a panel is asked to
    // do.
    void replaceRange(std::uint64_t, std::uint64_t, const QString&) override {}
    void replaceWholeText(std::shared_ptr<core::RopeBridge>) override {}
    void startAt(std::uint64_t selection) { m_selection = selection; }

private:
    std::shared_ptr<core::RopeBridge> m_buffer;
    std::uint64_t m_selection = 0;
};

// The targets and controllers of the scene's panels, alive as long as the scene is.
struct FindPanelSceneModel {
    // The controller is built on the target beside it, so a Panel must stay where it is: the
    // vector holds pointers, and growing it moves no panel. Declared after the target, the
    // controller is destroyed before it.
    struct Panel {
        FindPanelSceneTarget target;
        std::unique_ptr<code_editor::FindController> controller;
        double width = 0;
        bool readOnly = false;
    };
    // Declared before the panels, so it outlives the controllers built on it.
    reactive::VirtualTimerService timers;
    std::vector<std::unique_ptr<Panel>> panels;

    // The selection is placed before the controller is made and the query set, so that the search
    // already starts from it.
    void add(double width, const QString& query, bool replace, std::uint64_t selection,
             bool readOnly = false)
    {
        auto panel = std::make_unique<Panel>();
        panel->width = width;
        panel->readOnly = readOnly;
        panel->target.startAt(selection);
        panel->controller = std::make_unique<code_editor::FindController>(panel->target, timers);
        panel->controller->open(replace);
        panel->controller->setQuery(query);
        if (replace)
            panel->controller->setReplacement(QStringLiteral("relay"));
        panels.push_back(std::move(panel));
    }
};

class FindPanelScene final : public toolkit::StatelessComponent {
public:
    explicit FindPanelScene(std::shared_ptr<FindPanelSceneModel> model) : m_model(std::move(model))
    {}
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext&) const override
    {
        auto panel = [this](std::size_t index) {
            FindPanelSceneModel::Panel& p = *m_model->panels[index];
            return std::make_shared<toolkit::Align>(
                toolkit::ConstrainedBox::sized(
                    p.width, std::nullopt,
                    std::make_shared<code_editor::FindPanel>(*p.controller, p.readOnly)),
                toolkit::Alignment::topLeft);
        };
        // The three panels 640 wide are stacked and the narrow one stands beside them: 16 + 640 +
        // 16 + 348 + 16 makes 1036, within the scene's 1040.
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        column.spacing = 16;
        toolkit::FlexOptions row;
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        row.spacing = 16;
        return std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets::all(16),
            toolkit::Flex::row(
                {toolkit::Flex::column({panel(0), panel(2), panel(3)}, column), panel(1)}, row));
    }

private:
    std::shared_ptr<FindPanelSceneModel> m_model;
};

} // namespace

ComponentPtr findPanelScene()
{
    // The order of the calls matters, as build asks for the panels by index. In the first, the
    // selection at 12 makes the match at 19 the current one.
    auto model = std::make_shared<FindPanelSceneModel>();
    // Wide, the first match after the selection current; narrow (stacked); replacing;
    // nothing found in a read-only editor.
    model->add(640, QStringLiteral("proxy"), false, 12);
    model->add(348, QStringLiteral("name"), false, 0);
    model->add(640, QStringLiteral("proxy-a"), true, 0);
    model->add(640, QStringLiteral("socks"), false, 0, true);
    return inSceneWords(std::make_shared<FindPanelScene>(model));
}

} // namespace ui::gallery
