/*
 * Formats floating-point numbers and assembles a record's text field by field.
 */
#include "app/models/record/text_form.h"

#include <cmath>

namespace records {

std::string numberText(double value)
{
    // JSON has no NaN or infinity and dump would print null for them, so both are caught first.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return Json(value).dump();
}

RecordText::RecordText(std::string_view name) : m_text(name)
{
    m_text += '(';
}

RecordText& RecordText::addText(std::string_view field, std::string_view text)
{
    if (!m_empty)
        m_text += ", ";
    m_empty = false;
    m_text += field;
    m_text += ": ";
    m_text += text;
    return *this;
}

} // namespace records
