/*
 * Offers two ways to select text that cannot be edited: a read-only TextField over a private
 * controller, and a SelectableRegion around a whole subtree. SelectableTextState fills its
 * controller once at the start and afterwards writes to it only when the text differs.
 * SelectionAreaState passes on the caller's menu builder or makes the kit's from its menu slot,
 * which it releases on disposal.
 */
#include "lumiq_ui/inputs/selectable_text.h"

#include "lumiq_ui/inputs/text_field.h"
#include "lumiq_ui/inputs/text_selection_menu.h"

#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/selectable_region.h"
#include "toolkit/widgets/text_editing_controller.h"

namespace lumiq {
namespace {

class SelectableTextState final : public toolkit::StateOf<SelectableText> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const SelectableTextOptions& options = component().options();
        toolkit::TextStyle style = toolkit::DefaultTextStyle::of(context).style;
        if (options.style)
            style = style.merge(*options.style);
        TextFieldOptions field;
        field.controller = &m_controller;
        field.focusNode = &m_focus;
        field.style = style;
        field.textAlign = options.textAlign;
        field.readOnly = true;
        field.showCursor = false;
        field.maxLines = std::nullopt;
        field.mouseCursor = toolkit::MouseCursor::Text;
        field.contextMenuBuilder = options.contextMenuBuilder;
        return std::make_shared<TextField>(std::move(field));
    }

protected:
    void initState() override
    {
        m_controller.setText(component().options().text);
        m_focus.setSkipTraversal(true);
    }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        const QString& before = static_cast<const SelectableText&>(old).options().text;
        const QString& now = component().options().text;
        // Writing equal text again would drop the user's selection. A changed style or alignment
        // needs nothing here, since build reads it from the new options.
        if (before == now)
            return;
        // Text and selection are replaced in one step, so an old range such as 5 to 9 is never
        // paired with a new text of 3 characters.
        toolkit::TextEditingValue value;
        value.text = now;
        value.selection = toolkit::TextSelection{};
        m_controller.setValue(value);
    }

private:
    // Build hands raw pointers to this controller and the focus node to the field, so both have to
    // live as long as the state.
    toolkit::TextEditingController m_controller;
    toolkit::FocusNode m_focus{"selectable text"};
};

class SelectionAreaState final : public toolkit::StateOf<SelectionArea> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        toolkit::SelectableRegionOptions options;
        options.contextMenuBuilder = component().contextMenuBuilder();
        if (!options.contextMenuBuilder)
            options.contextMenuBuilder = m_menu.builder(context(), selectableRegionMenu);
        return std::make_shared<toolkit::SelectableRegion>(std::move(options), component().child());
    }

protected:
    void dispose() override { m_menu.release(); }

private:
    TextMenuSlot m_menu;
};

} // namespace

std::unique_ptr<toolkit::State> SelectableText::createState() const
{
    return std::make_unique<SelectableTextState>();
}

std::unique_ptr<toolkit::State> SelectionArea::createState() const
{
    return std::make_unique<SelectionAreaState>();
}

} // namespace lumiq
