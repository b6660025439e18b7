#pragma once

#include <QPainterPath>
#include <QRectF>

#include <optional>

namespace lumiq {

// How finely the morph outline is traced: coarse casts half the rays at three times the
// tolerance, for glass that is not drawn at its best quality.
enum class GooDetail { Fine, Coarse };

struct GooTraceResolution {
    int samples;
    double tolerance;
};

[[nodiscard]] GooTraceResolution gooTraceResolution(GooDetail detail);

// How far every corner of `inner` lies inside the rounded box `outer` (corner radius `radius`)
// beyond `neck`: at least 0 exactly when each corner is `neck` or more inside.
[[nodiscard]] double gooGap(const QRectF& outer, const QRectF& inner, double radius, double neck);

// The smooth neck that joins the rounded box `box` (corner radius `radius`) to the pill over
// `pill`, traced by casting `samples` rays from the pill's centre and refining the outline to
// `tolerance`. Each part of the neck is a fan of polygons around that centre, to be united with
// both shapes. None when `neck` is not positive, `pill` is empty, or no ray ends near the box.
[[nodiscard]] std::optional<QPainterPath> gooBridge(const QRectF& box, const QRectF& pill,
                                                    int samples, double radius, double neck,
                                                    double tolerance);

// The outline of a box (rounded superellipse of `radius`) growing out of, or back into, a pill:
// both shapes joined by a smooth neck of `blend`. When either lies `blend` deep inside the other,
// the outer shape alone.
[[nodiscard]] QPainterPath gooMorphPath(const QRectF& box, const QRectF& pill, GooDetail detail,
                                        double radius, double blend);

// The popup morph's name for the same outline: a body with a droplet.
[[nodiscard]] inline QPainterPath gooMerge(const QRectF& body, const QRectF& droplet,
                                           GooDetail detail, double radius, double neck)
{
    return gooMorphPath(body, droplet, detail, radius, neck);
}

} // namespace lumiq
