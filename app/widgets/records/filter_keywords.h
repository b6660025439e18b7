#pragma once

#include "app/ui/scaffold/scaffold_keyword.h"
#include "app/widgets/records/record_filter_controller.h"

namespace widgets {

// Which of a record filter controller's strips the page frame shows.
enum class FilterStrip { Active, Options };

// A record view's filters as the keywords of its page frame. The controller must outlive it.
template <typename Item>
[[nodiscard]] ui::NotifiedKeywords filterKeywordsOf(RecordFilterController<Item>& controller,
                                                    FilterStrip strip)
{
    return ui::NotifiedKeywords(strip == FilterStrip::Active ? controller.activeKeywords()
                                                             : controller.optionKeywords());
}

} // namespace widgets
