/*
 * Builds a column of five labelled text fields and a script that types into the first of them. The
 * script sends its keys to the headless view rather than to a field, so they depend on the focus,
 * which the first field requests through autofocus. Colours follow the ambient brightness. The
 * controllers live in the state, so text and selections survive a rebuild.
 */
#include "toolkit/gallery/text_scenes.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/editable_text.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_components.h"

namespace toolkit::gallery {

namespace {

struct EditingPalette {
    Color background, field, ink, label, caret, selection;
};

// The selection is the caret's colour with a lower alpha: 0x66 of 0xFF, or 40%, in the dark and
// 0x55, a third, in the light.
EditingPalette editingPaletteFor(Brightness brightness)
{
    if (brightness == Brightness::Dark)
        return {Color(0xFF15171C), Color(0xFF262B35), Color(0xFFE8EAF0),
                Color(0xFF9AA3B5), Color(0xFF7FA7F5), Color(0x667FA7F5)};
    return {Color(0xFFF6F7FA), Color(0xFFFFFFFF), Color(0xFF1B1F2A),
            Color(0xFF5B6475), Color(0xFF3F6FD8), Color(0x553F6FD8)};
}

// Fields in every state an editable text shows: the focused one composes with its caret in the
// composing text; the others hold a selection, obscured text, read-only text and several lines.
class EditingSampler final : public StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<State> createState() const override;
};

class EditingSamplerState final : public State {
public:
    ComponentPtr build(BuildContext& context) override
    {
        const EditingPalette palette = editingPaletteFor(MediaScope::platformBrightnessOf(context));
        TextStyle ink;
        ink.color = palette.ink;
        ink.fontSize = 15;
        TextStyle label;
        label.color = palette.label;
        label.fontSize = 12;
        // The shared options are set first and `configure` runs last, so a row can override them.
        // Each label is 90 wide and the field takes the rest of the row, which lines the fields up
        // under each other.
        const auto field = [&](const QString& name, TextEditingController& controller,
                               const std::function<void(EditableTextOptions&)>& configure) {
            EditableTextOptions options;
            options.controller = &controller;
            options.style = ink;
            options.cursorColor = palette.caret;
            options.selectionColor = palette.selection;
            configure(options);
            FlexOptions row;
            row.spacing = 12;
            return Flex::row(
                {ConstrainedBox::sized(90, std::nullopt, std::make_shared<Text>(name, label)),
                 Flexible::expanded(DecoratedBox::colored(
                     palette.field,
                     std::make_shared<Padding>(EdgeInsets::symmetric(10, 6),
                                               std::make_shared<EditableText>(options))))},
                row);
        };
        FlexOptions column;
        column.spacing = 10;
        column.crossAxisAlignment = CrossAxisAlignment::Stretch;
        return DecoratedBox::colored(
            palette.background,
            std::make_shared<Padding>(
                EdgeInsets::all(16),
                Flex::column(
                    {field("Composing", m_composing,
                           [](EditableTextOptions& options) { options.autofocus = true; }),
                     field("Selection", m_selected, [](EditableTextOptions&) {}),
                     field("Obscured", m_secret,
                           [](EditableTextOptions& options) { options.obscureText = true; }),
                     field("Read-only", m_readOnly,
                           [](EditableTextOptions& options) { options.readOnly = true; }),
                     field("Lines", m_lines,
                           [](EditableTextOptions& options) { options.maxLines = 3; })},
                    column)));
    }

    // The options hold the addresses of these controllers, so they have to be members of the state
    // and not locals of build.
    TextEditingController m_composing;
    TextEditingController m_selected{"Select these words"};
    TextEditingController m_secret{"hunter2"};
    TextEditingController m_readOnly{"Shown, never changed"};
    TextEditingController m_lines{"First line\nSecond line, longer than the first"};

protected:
    void initState() override
    {
        // Counted from 0, the range 7 to 18 covers "these words" up to the end of the text, and 0
        // to 5 below covers "Shown".
        m_selected.setSelection({7, 18});
        m_readOnly.setSelection({0, 5});
    }
};

std::unique_ptr<State> EditingSampler::createState() const
{
    return std::make_unique<EditingSamplerState>();
}

void actOnEditing(HeadlessView& view)
{
    // The tree has to be built before the first key, or there would be no focused field to receive
    // it.
    view.pump();
    // The characters arrive as text without a known key code. The trailing space keeps them apart
    // from the composing text that follows.
    for (const QChar c : QStringLiteral("Typed "))
        view.pressKey(Qt::Key_unknown, {}, QString(c));
    view.inputMethod(QStringLiteral("ni hao"));
    view.advance(std::chrono::milliseconds(100));
}

} // namespace

InputScene editingScene()
{
    return {[] { return std::make_shared<EditingSampler>(); }, actOnEditing};
}

} // namespace toolkit::gallery
