/*
 * Renders one named scene to a PNG through a headless view. Plain scenes are only built, while
 * input scenes are built and then acted on, so the two kinds sit in separate maps; --list prints
 * both, and otherwise exactly one name is looked up. The chosen content goes into the view, which
 * is rendered at the requested time and saved. The exit code is 2 for arguments rejected here, 1
 * when the image cannot be written and 0 on success.
 */
#include "toolkit/gallery/gallery_scenes.h"
#include "toolkit/gallery/input_scenes.h"
#include "toolkit/gallery/logical_size.h"
#include "toolkit/gallery/navigation_scenes.h"
#include "toolkit/gallery/scroll_scenes.h"
#include "toolkit/gallery/text_scenes.h"
#include "toolkit/host/headless_view.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

#include <chrono>

int main(int argc, char** argv)
{
    // This has to come before the QGuiApplication, whose constructor picks the platform plugin. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription("Renders a named toolkit scene to a PNG file.");
    parser.addHelpOption();
    parser.addPositionalArgument("scene", "The scene to render; --list shows them.");
    const QCommandLineOption list("list", "List the scenes.");
    const QCommandLineOption size("size", "Logical size, WIDTHxHEIGHT.", "size", "480x320");
    const QCommandLineOption dpr("dpr", "Device pixel ratio.", "ratio", "1");
    const QCommandLineOption time("time", "Virtual time in milliseconds.", "ms", "0");
    const QCommandLineOption out("out", "Output PNG file (default: <scene>.png).", "file");
    const QCommandLineOption dark("dark", "Render with a dark platform brightness.");
    parser.addOptions({list, size, dpr, time, out, dark});
    // process() ends the program itself for --help and for unknown options, so the code below runs
    // only with options that parsed.
    parser.process(app);

    const auto& scenes = toolkit::gallery::scenes();
    // A copy, since the registry is const and three more maps are merged into it. insert() keeps
    // an existing entry, so a name found in two maps stays with the one merged first.
    std::map<QString, toolkit::gallery::InputScene> inputScenes = toolkit::gallery::inputScenes();
    inputScenes.insert(toolkit::gallery::textScenes().begin(),
                       toolkit::gallery::textScenes().end());
    inputScenes.insert(toolkit::gallery::navigationScenes().begin(),
                       toolkit::gallery::navigationScenes().end());
    inputScenes.insert(toolkit::gallery::scrollScenes().begin(),
                       toolkit::gallery::scrollScenes().end());
    if (parser.isSet(list)) {
        QTextStream stdoutStream(stdout);
        for (const auto& [name, make] : scenes)
            stdoutStream << name << '\n';
        for (const auto& [name, scene] : inputScenes)
            stdoutStream << name << '\n';
        return 0;
    }
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 1 ||
        (!scenes.contains(arguments.front()) && !inputScenes.contains(arguments.front()))) {
        err << "Unknown or missing scene; run with --list to see them.\n";
        return 2;
    }
    const auto logicalSize = toolkit::gallery::parseLogicalSize(parser.value(size));
    bool ratioOk = false;
    const double ratio = parser.value(dpr).toDouble(&ratioOk);
    bool timeOk = false;
    const long long milliseconds = parser.value(time).toLongLong(&timeOk);
    if (!logicalSize || !ratioOk || ratio <= 0 || !timeOk || milliseconds < 0) {
        err << "Expected --size WIDTHxHEIGHT, a positive --dpr and a non-negative --time.\n";
        return 2;
    }

    const QString scene = arguments.front();
    toolkit::HeadlessView view(*logicalSize, ratio);
    // The brightness is set before the content, because scenes choose their palette while building
    // and pushSheet() reads it while acting.
    if (parser.isSet(dark)) {
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.platformBrightness = toolkit::Brightness::Dark;
        view.setMediaFacts(facts);
    }
    if (const auto input = inputScenes.find(scene); input != inputScenes.end()) {
        view.setContent(input->second.build());
        input->second.act(view);
    } else {
        // at() finds the name here: the check above let it through and it is not an input scene.
        view.setContent(scenes.at(scene)());
    }
    const QImage image = view.renderAt(std::chrono::milliseconds(milliseconds));
    const QString file = parser.isSet(out) ? parser.value(out) : scene + ".png";
    if (!image.save(file, "PNG")) {
        err << "Could not write " << file << '\n';
        return 1;
    }
    return 0;
}
