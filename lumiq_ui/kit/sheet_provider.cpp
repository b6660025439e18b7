/*
 * Answers where a page is shown from the nearest provider. Both questions go through maybeOf,
 * which makes the asking context a dependant.
 */
#include "lumiq_ui/kit/sheet_provider.h"

#include "toolkit/widgets/build_context.h"

namespace lumiq {

const SheetProvider* SheetProvider::maybeOf(toolkit::BuildContext& context)
{
    return context.dependOnInherited<SheetProvider>();
}

bool SheetProvider::isModalSheetOf(toolkit::BuildContext& context)
{
    const SheetProvider* sheet = maybeOf(context);
    return sheet &&
           (sheet->type() == SheetType::BottomSheet || sheet->type() == SheetType::FormSheet);
}

bool isInSheet(toolkit::BuildContext& context, bool forced)
{
    // A forced answer comes before the lookup, so in that case the context does not become a
    // dependant.
    if (forced)
        return true;
    const SheetProvider* sheet = SheetProvider::maybeOf(context);
    return sheet && sheet->type() != SheetType::Page;
}

} // namespace lumiq
