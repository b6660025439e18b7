#include "xboard_sdk/core/models/model_text.h"

#include <cmath>

namespace xboard {
namespace model_text {

std::string realText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return Json(value).dump();
}

std::string dateText(const QDateTime& value)
{
    return value.isValid() ? value.toString(Qt::ISODateWithMs).toStdString() : "Invalid";
}

} // namespace model_text

ModelText::ModelText(std::string_view typeName) : m_text(typeName)
{
    m_text += '(';
}

ModelText& ModelText::addText(std::string_view field, std::string_view text)
{
    if (!m_empty)
        m_text += ", ";
    m_empty = false;
    m_text += field;
    m_text += ": ";
    m_text += text;
    return *this;
}

} // namespace xboard
