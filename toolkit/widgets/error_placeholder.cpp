#include "toolkit/widgets/error_placeholder.h"

#include "toolkit/widgets/paint_components.h"

namespace toolkit {

namespace {

// A grey that reads as "something is missing here" on light and dark pages alike.
constexpr Color kDefaultPlaceholderColor{0xFF8A8A8A};

ErrorPlaceholderBuilder& installedBuilder()
{
    static ErrorPlaceholderBuilder builder;
    return builder;
}

} // namespace

void ErrorPlaceholder::setBuilder(ErrorPlaceholderBuilder builder)
{
    installedBuilder() = std::move(builder);
}

bool ErrorPlaceholder::hasCustomBuilder()
{
    return bool(installedBuilder());
}

ComponentPtr ErrorPlaceholder::build(const BuildFailure& failure)
{
    if (const ErrorPlaceholderBuilder& builder = installedBuilder())
        return builder(failure);
    return plain();
}

ComponentPtr ErrorPlaceholder::plain()
{
    return DecoratedBox::colored(kDefaultPlaceholderColor);
}

} // namespace toolkit
