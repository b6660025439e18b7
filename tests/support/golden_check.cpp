/*
 * Compares a rendered image with a stored PNG and turns the result into a gtest assertion.
 * `matchesGolden` loads the golden, has the pixels counted by `compareImages`, and judges the
 * differing share against the options. Depending on an environment variable it either rewrites a
 * golden that no longer fits or fails and leaves images for inspection.
 */
#include "tests/support/golden_check.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <cstdlib>

namespace pelaxon::testing {

namespace {

// The comparison is strict: with tolerance 8, 100 against 108 is equal and 100 against 109
// differs. Alpha counts like the colours.
bool channelsDiffer(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance ||
           std::abs(qBlue(a) - qBlue(b)) > tolerance || std::abs(qAlpha(a) - qAlpha(b)) > tolerance;
}

QString goldenPath(const QString& directory, const QString& scene)
{
    return (directory.isEmpty() ? QStringLiteral(PELAXON_GOLDEN_DIR) : directory) + '/' + scene +
           ".png";
}

// The running test's name, safe as part of a file name.
QString testName()
{
    // Outside a running test gtest returns null, hence the fallback name. Parameterised tests have
    // slashes in their names, which would otherwise point into folders.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QString name = info ? QString("%1_%2").arg(info->test_suite_name(), info->name()) : "test";
    return name.replace('/', '_');
}

} // namespace

ImageDifference compareImages(const QImage& expected, const QImage& actual, int channelTolerance)
{
    ImageDifference result;
    // Both images are brought to one 32-bit layout, so that the loop below may read scan lines as
    // `QRgb`.
    const QImage want = expected.convertToFormat(QImage::Format_ARGB32);
    const QImage got = actual.convertToFormat(QImage::Format_ARGB32);
    result.totalPixels = qsizetype(got.width()) * got.height();
    if (want.size() != got.size()) {
        // At least one pixel is reported, so an empty render never passes for equal to a golden of
        // another size.
        result.differingPixels = std::max(result.totalPixels, qsizetype(1));
        result.diff = got;
        return result;
    }
    result.diff = QImage(got.size(), QImage::Format_ARGB32);
    result.diff.fill(Qt::white);
    {
        // The inner scope ends the painter before the loop writes to the same image directly.
        QPainter faded(&result.diff);
        faded.setOpacity(0.25);
        faded.drawImage(0, 0, want);
    }
    for (int y = 0; y < got.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(want.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.diff.scanLine(y));
        for (int x = 0; x < got.width(); ++x) {
            if (channelsDiffer(a[x], b[x], channelTolerance)) {
                ++result.differingPixels;
                out[x] = qRgb(255, 0, 0);
            }
        }
    }
    return result;
}

namespace {

bool withinTolerance(const QImage& golden, const QImage& actual, const GoldenOptions& options,
                     ImageDifference& difference)
{
    difference = compareImages(golden, actual, options.channelTolerance);
    // The divisor is at least 1, which covers two empty images. With the default limit of 0.001, 2
    // of 2000 pixels pass and 3 of 2000, or 0.0015, fail.
    const double fraction =
        double(difference.differingPixels) / double(std::max(difference.totalPixels, qsizetype(1)));
    return fraction <= options.maxDifferingFraction;
}

} // namespace

::testing::AssertionResult matchesGolden(const QImage& actual, const QString& scene,
                                         GoldenOptions options)
{
    const QString path = goldenPath(options.directory, scene);
    // A missing or unreadable file gives a null image, which both modes below test for.
    const QImage golden(path);
    ImageDifference difference;
    if (qEnvironmentVariable("PELAXON_UPDATE_GOLDENS") == "1") {
        // A golden that still matches is kept byte for byte, so regenerating one scene does not
        // churn every other file through anti-aliasing noise.
        if (!golden.isNull() && withinTolerance(golden, actual, options, difference))
            return ::testing::AssertionSuccess();
        // A scene may contain slashes, so its folder may not exist yet.
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!actual.save(path, "PNG"))
            return ::testing::AssertionFailure() << "could not write " << path.toStdString();
        return ::testing::AssertionSuccess();
    }
    const QString stem = testName() + '_' + QString(scene).replace('/', '_');
    const auto fail = [&](const std::string& why) {
        actual.save(stem + "_actual.png", "PNG");
        return ::testing::AssertionFailure()
               << scene.toStdString() << ": " << why << "; wrote " << stem.toStdString()
               << "_actual.png (PELAXON_UPDATE_GOLDENS=1 rewrites the golden)";
    };
    if (golden.isNull())
        return fail("no golden at " + path.toStdString());
    if (withinTolerance(golden, actual, options, difference))
        return ::testing::AssertionSuccess();
    // Saved only here, because without a golden there is nothing to compare. For images of
    // different sizes it holds just the actual render.
    difference.diff.save(stem + "_diff.png", "PNG");
    return fail(std::to_string(difference.differingPixels) + " of " +
                std::to_string(difference.totalPixels) + " pixels differ");
}

} // namespace pelaxon::testing
