#include "app/features/form/text_formatters.h"

#include <QRegularExpression>

#include <memory>

namespace features::form {

using toolkit::FilteringTextInputFormatter;
using toolkit::LengthLimitingTextInputFormatter;

toolkit::TextInputFormatters maxLengthFormatters(int maxLength)
{
    return {std::make_shared<LengthLimitingTextInputFormatter>(maxLength)};
}

toolkit::TextInputFormatters digitsFormatters(int maxLength)
{
    return {
        std::make_shared<FilteringTextInputFormatter>(QRegularExpression(QStringLiteral("[0-9]")),
                                                      FilteringTextInputFormatter::Mode::Allow),
        std::make_shared<LengthLimitingTextInputFormatter>(maxLength)};
}

toolkit::TextInputFormatters policyNameFormatters(int maxLength)
{
    return {std::make_shared<FilteringTextInputFormatter>(QRegularExpression(QStringLiteral(",")),
                                                          FilteringTextInputFormatter::Mode::Deny),
            std::make_shared<LengthLimitingTextInputFormatter>(maxLength)};
}

} // namespace features::form
