#pragma once

#include "toolkit/rendering/render_hit_test_proxy_box.h"
#include "toolkit/widgets/render_component.h"

#include <functional>

namespace lumiq {

// What a press on a menu row finds under it: which row, what choosing it does (none for a
// disabled row), and whether holding it opens (or folds) a submenu.
struct MenuRow {
    // -1 for the header row of a submenu card.
    int index = 0;
    std::function<void()> action;
    bool opensOnHold = false;
};

// Tags a row for the menu's own hit test; it takes every hit inside it, so a press between the
// row's texts still finds the row.
class RenderMenuRowTag final : public toolkit::RenderHitTestProxyBox {
public:
    explicit RenderMenuRowTag(MenuRow row)
        : RenderHitTestProxyBox(toolkit::HitTestBehavior::Opaque), m_row(std::move(row))
    {}

    [[nodiscard]] const MenuRow& row() const { return m_row; }
    void setRow(MenuRow row) { m_row = std::move(row); }

private:
    MenuRow m_row;
};

class MenuRowTag final : public toolkit::RenderComponent {
public:
    MenuRowTag(MenuRow row, toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_row(std::move(row))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext&) const override
    {
        return std::make_unique<RenderMenuRowTag>(m_row);
    }
    void updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const override
    {
        static_cast<RenderMenuRowTag&>(box).setRow(m_row);
    }

private:
    MenuRow m_row;
};

} // namespace lumiq
