#pragma once

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"

#include <cstdint>
#include <vector>

// Some 1,000 components: a column of 50 rows of 10 coloured cells with gaps, the page that
// route and popup motion is measured over.
inline toolkit::ComponentPtr thousandNodePage(std::uint32_t tint)
{
    using namespace toolkit;
    std::vector<ComponentPtr> rows;
    for (int row = 0; row < 50; ++row) {
        std::vector<ComponentPtr> cells;
        for (int cell = 0; cell < 10; ++cell) {
            const auto shade = std::uint32_t((row * 7 + cell * 13) % 200);
            cells.push_back(Flexible::expanded(std::make_shared<Padding>(
                EdgeInsets::all(1),
                DecoratedBox::colored(Color(0xFF000000u | shade << 16 | tint),
                                      ConstrainedBox::sized(std::nullopt, 10)))));
        }
        rows.push_back(Flex::row(std::move(cells)));
    }
    return DecoratedBox::colored(Color(0xFFF6F7FA), Flex::column(std::move(rows)));
}
