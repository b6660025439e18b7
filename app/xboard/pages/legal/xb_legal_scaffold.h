#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace xbpanel {

// One block of a legal text.
struct XbLegalBlock {
    enum class Kind { Paragraph, Heading, Bullets, ClosingNote };

    Kind kind = Kind::Paragraph;
    QString text;
    // The lines of a bullet list.
    QStringList items;
    // A paragraph in the semi-bold weight.
    bool bold = false;

    [[nodiscard]] static XbLegalBlock paragraph(QString text, bool bold = false)
    {
        return {Kind::Paragraph, std::move(text), {}, bold};
    }
    [[nodiscard]] static XbLegalBlock heading(QString text)
    {
        return {Kind::Heading, std::move(text), {}, false};
    }
    [[nodiscard]] static XbLegalBlock bullets(QStringList items)
    {
        return {Kind::Bullets, {}, std::move(items), false};
    }
    [[nodiscard]] static XbLegalBlock closingNote(QString text)
    {
        return {Kind::ClosingNote, std::move(text), {}, false};
    }
};

// A legal text as its page shows it.
struct XbLegalText {
    // In the page's bar.
    QString title;
    QString heading;
    // The date of the last change, as written after "最近更新 ".
    QString updated;
    std::vector<XbLegalBlock> blocks;
};

// The shared layout of the legal pages: the panel page frame with the title, over a scrolling
// column at most 680 wide of the heading, the date of the last change, a divider and the blocks.
class XbLegalScaffold final : public toolkit::StatelessComponent {
public:
    static constexpr double kMaxWidth = 680;

    explicit XbLegalScaffold(XbLegalText text) : m_text(std::move(text)) {}

    [[nodiscard]] const XbLegalText& text() const { return m_text; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    XbLegalText m_text;
};

} // namespace xbpanel
