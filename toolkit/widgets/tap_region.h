#pragma once

#include "toolkit/widgets/render_component.h"

#include <QString>

#include <functional>

namespace toolkit {

// Makes its child a member of a tap-region group: a press outside every member of the group
// calls onTapOutside of the members that have one. Popups join a field's group to keep a press
// on them from counting as outside.
class TapRegion final : public RenderComponent {
public:
    TapRegion(QString group, std::function<void()> onTapOutside, ComponentPtr child, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)), m_group(std::move(group)),
          m_onTapOutside(std::move(onTapOutside))
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    QString m_group;
    std::function<void()> m_onTapOutside;
};

} // namespace toolkit
