/*
 * Shows text that can be selected but not edited, by building a read-only text field round a
 * controller and focus node that the state keeps between builds. The text enters the controller at
 * initState and again when an update brings different text. Building sets only style and options.
 */
#include "lumiq_ui/selectable_text.h"

#include "lumiq_ui/text_field.h"

#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/focus_node.h"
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
        // The field receives addresses of this state's members, so it must not use them once the
        // state is gone.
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
        // Stopping here leaves the controller and its selection alone when only the style or
        // another option changed.
        if (before == now)
            return;
        toolkit::TextEditingValue value;
        value.text = now;
        // Offsets into the old text mean nothing in the new one, so text and selection are
        // replaced together.
        value.selection = toolkit::TextSelection{};
        m_controller.setValue(value);
    }

private:
    toolkit::TextEditingController m_controller;
    toolkit::FocusNode m_focus{"selectable text"};
};

} // namespace

std::unique_ptr<toolkit::State> SelectableText::createState() const
{
    return std::make_unique<SelectableTextState>();
}

} // namespace lumiq
