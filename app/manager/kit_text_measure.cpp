#include "app/manager/kit_text_measure.h"

#include "lumiq_ui/kit/measure.h"

#include <QString>

namespace manager {
namespace {

lumiq::Measure::Text kitTextOf(const std::string& text, double fontSize)
{
    toolkit::TextStyle style;
    style.fontSize = fontSize;
    return {QString::fromStdString(text), style, 1, std::nullopt};
}

} // namespace

double KitTextMeasure::textWidth(const std::string& text, double fontSize) const
{
    return m_measure->measureText(kitTextOf(text, fontSize)).width();
}

double KitTextMeasure::textHeight(const std::string& text, double fontSize) const
{
    return m_measure->measureText(kitTextOf(text, fontSize)).height();
}

} // namespace manager
