#pragma once

#include <QPointF>

#include <vector>

namespace toolkit {

class RenderObject;

// One render node that a hit test went through, with the position in its own coordinates.
struct HitTestEntry {
    RenderObject* target;
    QPointF localPosition;
};

// The render nodes under a position, deepest first, as a hit test found them.
class HitTestResult final {
public:
    void add(HitTestEntry entry) { m_path.push_back(entry); }
    [[nodiscard]] const std::vector<HitTestEntry>& path() const { return m_path; }
    [[nodiscard]] bool contains(const RenderObject* target) const
    {
        for (const auto& entry : m_path) {
            if (entry.target == target)
                return true;
        }
        return false;
    }

private:
    std::vector<HitTestEntry> m_path;
};

} // namespace toolkit
