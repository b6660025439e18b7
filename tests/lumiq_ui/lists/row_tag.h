#pragma once

#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/widgets/render_component.h"

#include <map>
#include <string>

namespace lumiq::testing {

// Marks a row's box with a name, so that a test can find where each row is painted.
class RenderRowTag final : public toolkit::RenderProxyBox {
public:
    explicit RenderRowTag(std::string name) : name(std::move(name)) {}
    std::string name;
};

class RowTag final : public toolkit::RenderComponent {
public:
    RowTag(std::string name, toolkit::ComponentPtr child, toolkit::Key key = {})
        : RenderComponent(toolkit::onlyChild(std::move(child)), std::move(key)),
          m_name(std::move(name))
    {}
    std::unique_ptr<toolkit::RenderBox> createRenderBox(toolkit::BuildContext&) const override
    {
        return std::make_unique<RenderRowTag>(m_name);
    }
    void updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const override
    {
        static_cast<RenderRowTag&>(box).name = m_name;
    }

private:
    std::string m_name;
};

// The tagged boxes under `root`, by name.
inline std::map<std::string, RenderRowTag*> rowTagsUnder(toolkit::RenderObject& root)
{
    std::map<std::string, RenderRowTag*> found;
    std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& node) {
        if (auto* tag = dynamic_cast<RenderRowTag*>(&node))
            found[tag->name] = tag;
        node.visitChildren(visit);
    };
    visit(root);
    return found;
}

// Where each tagged box is painted (its top), by name.
inline std::map<std::string, double> paintedTops(toolkit::RenderObject& root)
{
    std::map<std::string, double> tops;
    for (const auto& [name, tag] : rowTagsUnder(root))
        tops[name] = tag->transformTo(nullptr).map(QPointF(0, 0)).y();
    return tops;
}

} // namespace lumiq::testing
