#include "app/gallery/gallery_scenes.h"

#include "lumiq_ui/gallery/gallery_scenes.h"

#include "toolkit/host/headless_view.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace ui::gallery {
namespace {

using namespace std::chrono_literals;

// The roles a screen reader stops at and reads out by name.
bool isNamedRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Slider:
    case QAccessible::EditableText:
    case QAccessible::Heading:
    case QAccessible::ColumnHeader:
    case QAccessible::PageTab:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

struct Walked {
    // "role at x,y w×h" of every named role without a name.
    std::vector<std::string> unnamed;
    int headings = 0;
    int columnHeaders = 0;
    int buttons = 0;
};

void walk(QAccessibleInterface* node, Walked& walked, int depth = 0)
{
    ASSERT_LT(depth, 200) << "a cycle in the tree";
    const QAccessible::Role role = node->role();
    if (isNamedRole(role) && node->text(QAccessible::Name).trimmed().isEmpty()) {
        const QRect at = node->rect();
        walked.unnamed.push_back(QStringLiteral("role %1 at %2,%3 %4x%5 (description \"%6\")")
                                     .arg(int(role))
                                     .arg(at.x())
                                     .arg(at.y())
                                     .arg(at.width())
                                     .arg(at.height())
                                     .arg(node->text(QAccessible::Description))
                                     .toStdString());
    }
    walked.headings += role == QAccessible::Heading;
    walked.columnHeaders += role == QAccessible::ColumnHeader;
    walked.buttons += role == QAccessible::Button;
    for (int index = 0; index < node->childCount(); ++index)
        if (QAccessibleInterface* child = node->child(index))
            walk(child, walked, depth + 1);
}

TEST(AccessibleNames, EveryControlOfTheMainScreensHasItsNameAndRole)
{
    const std::map<QString, lumiq::gallery::Scene> all = scenes();
    const struct {
        const char* scene;
        bool hasHeading;
        bool hasColumnHeaders;
    } cases[] = {
        {"home", true, false},         {"dashboard-wide", true, false}, {"tools", true, false},
        {"panel-shell", false, false}, {"requests-table", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        const auto found = all.find(QString::fromLatin1(c.scene));
        ASSERT_NE(found, all.end());
        const lumiq::gallery::Scene& scene = found->second;
        toolkit::HeadlessView view(scene.size);
        view.setContent(lumiq::gallery::inTheme(
            lumiq::gallery::galleryTheme(lumiq::Brightness::Light, lumiq::gallery::kDefaultSeed),
            scene.build()));
        if (scene.act)
            scene.act(view);
        view.advance(1s);
        Walked walked;
        walk(view.accessibleRoot(), walked);
        for (const std::string& unnamed : walked.unnamed)
            ADD_FAILURE() << "unnamed: " << unnamed;
        EXPECT_GT(walked.buttons, 0);
        if (c.hasHeading)
            EXPECT_GT(walked.headings, 0);
        if (c.hasColumnHeaders)
            EXPECT_GT(walked.columnHeaders, 0);
    }
}

} // namespace
} // namespace ui::gallery
