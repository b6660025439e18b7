/*
 * Turns a command line into one PNG picture of a scene. runGallery reads and checks the options,
 * puts the themed scene into a headless view, gives it the scene's input and renders the view at a
 * virtual time. It returns 0 on success, 2 for a bad scene name or option value and 1 when the
 * picture can't be written.
 */
#include "lumiq_ui/gallery/gallery_main.h"
#include "lumiq_ui/gallery/gallery_scenes.h"
#include "lumiq_ui/kit/font_registration.h"

#include "toolkit/gallery/logical_size.h"
#include "toolkit/host/headless_view.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

#include <chrono>

namespace {

// Base 0 lets the prefix choose the base, so 0xFF6750A4 and the same number in decimal both work.
// Values over 32 bits are refused instead of being cut down to a different colour.
std::optional<lumiq::Argb> parseSeed(const QString& text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 0);
    if (!ok || value > 0xFFFFFFFFull)
        return std::nullopt;
    return lumiq::Argb(value);
}

} // namespace

namespace lumiq::gallery {

int runGallery(int argc, char** argv, const std::map<QString, Scene>& (*sceneMap)())
{
    // Has to come before the application object, which picks its platform plugin as it is
    // constructed. A platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    lumiq::registerFontSubstitutions();
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription("Renders a named scene to a PNG file.");
    parser.addHelpOption();
    parser.addPositionalArgument("scene", "The scene to render; --list shows them.");
    const QCommandLineOption list("list", "List the scenes.");
    const QCommandLineOption size("size", "Logical size, WIDTHxHEIGHT (default: the scene's).",
                                  "size");
    const QCommandLineOption dpr("dpr", "Device pixel ratio.", "ratio", "1");
    const QCommandLineOption time(
        "time", "Virtual time in milliseconds, from the start of the scene's filmstrip.", "ms",
        "0");
    const QCommandLineOption theme("theme", "light or dark.", "theme", "light");
    const QCommandLineOption seed("seed", "Seed colour of the scheme, 0xAARRGGBB.", "argb",
                                  "0xFF6750A4");
    const QCommandLineOption out("out", "Output PNG file (default: <scene>.png).", "file");
    parser.addOptions({list, size, dpr, time, theme, seed, out});
    // Handles --help and unknown options itself and ends the program for them.
    parser.process(app);

    const auto& scenes = sceneMap();
    if (parser.isSet(list)) {
        QTextStream output(stdout);
        for (const auto& [name, scene] : scenes)
            output << name << '\n';
        return 0;
    }
    const QStringList arguments = parser.positionalArguments();
    // Exactly one name is accepted; none or several end up in the same error as an unknown one.
    const auto scene = arguments.size() == 1 ? scenes.find(arguments.front()) : scenes.end();
    if (scene == scenes.end()) {
        err << "Unknown or missing scene; run with --list to see them.\n";
        return 2;
    }
    const auto logicalSize = parser.isSet(size)
                                 ? toolkit::gallery::parseLogicalSize(parser.value(size))
                                 : std::optional(scene->second.size);
    bool ratioOk = false;
    const double ratio = parser.value(dpr).toDouble(&ratioOk);
    bool timeOk = false;
    const long long milliseconds = parser.value(time).toLongLong(&timeOk);
    const QString themeName = parser.value(theme);
    const auto seedColour = parseSeed(parser.value(seed));
    // Checked together before any view is made, so no later step meets an empty optional or a
    // ratio of zero.
    if (!logicalSize || !ratioOk || ratio <= 0 || !timeOk || milliseconds < 0 || !seedColour ||
        (themeName != "light" && themeName != "dark")) {
        err << "Expected --size WIDTHxHEIGHT, a positive --dpr, a non-negative --time, "
               "--theme light or dark and --seed 0xAARRGGBB.\n";
        return 2;
    }

    const auto brightness =
        themeName == "dark" ? lumiq::Brightness::Dark : lumiq::Brightness::Light;
    toolkit::HeadlessView view(*logicalSize, ratio);
    toolkit::MediaFacts facts = view.root().mediaFacts();
    // The platform's brightness follows --theme too, and is set before the content so that the
    // first build already sees it.
    facts.platformBrightness = brightness == lumiq::Brightness::Dark ? toolkit::Brightness::Dark
                                                                     : toolkit::Brightness::Light;
    view.setMediaFacts(facts);
    view.setContent(lumiq::gallery::inTheme(lumiq::gallery::galleryTheme(brightness, *seedColour),
                                            scene->second.build()));
    // Input needs the content in place, and it has to be given before the clock is moved to the
    // wanted moment.
    if (scene->second.act)
        scene->second.act(view);
    // --time counts from filmstripFrom: a scene with 300 there is rendered at 300 by default and
    // at 500 with --time 200.
    const QImage image =
        view.renderAt(std::chrono::milliseconds(scene->second.filmstripFrom + milliseconds));
    const QString file = parser.isSet(out) ? parser.value(out) : scene->first + ".png";
    // The format is named outright, so the file's extension does not decide it.
    if (!image.save(file, "PNG")) {
        err << "Could not write " << file << '\n';
        return 1;
    }
    return 0;
}

} // namespace lumiq::gallery
