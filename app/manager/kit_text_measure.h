#pragma once

#include "app/providers/measure.h"

#include <memory>

namespace lumiq {
class Measure;
}

namespace manager {

// The state layer's text measurer over the kit's, which lays text out as the view does at its
// text scale and theme. Main thread only.
class KitTextMeasure final : public providers::Measure {
public:
    explicit KitTextMeasure(std::shared_ptr<lumiq::Measure> measure) : m_measure(std::move(measure))
    {}

    [[nodiscard]] double textWidth(const std::string& text, double fontSize) const override;
    [[nodiscard]] double textHeight(const std::string& text, double fontSize) const override;
    [[nodiscard]] const lumiq::Measure& kitMeasure() const { return *m_measure; }

private:
    std::shared_ptr<lumiq::Measure> m_measure;
};

} // namespace manager
