/*
 * Opens the real group editor on a headless stage and gives member tests the means to read and
 * change it. openGroup shows the groups section, starts the editor from it and pumps until the
 * editor view exists. From then on edited and edit work on the editor's own container, while rows,
 * titles and textsUnder report what the element and render trees show. Tests can thus compare the
 * stored group with the displayed one. Helpers that reach into the editor need openGroup to have
 * run first.
 */
#pragma once

#include "app/providers/editor_holders.h"
#include "app/providers/settings_holders.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/views/profiles/custom/groups/custom_proxy_groups_section.h"
#include "app/views/profiles/custom/groups/group_editor_sheet.h"
#include "app/views/profiles/custom/groups/group_editor_view.h"
#include "app/views/profiles/custom/members/member_row.h"
#include "tests/app/features/form/collection_editor_stage.h"
#include "tests/app/views/profiles/custom/custom_editor_fixture.h"

#include "reactive/spawn.h"
#include "toolkit/rendering/render_paragraph.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace views::profiles::testing {

// Tall enough that every member of a test group is laid out.
inline constexpr QSizeF kMembersStageSize(900, 2400);

// The group editor of a custom profile in SQLite, opened from its group section, with the
// members section and the picker it opens.
class GroupMembersFixture : public custom_editor_test::CustomEditorFixture {
protected:
    // The body runs after the editor member is built, so its navigator key exists by now and
    // dialogs are presented on the stage's navigator.
    GroupMembersFixture()
    {
        dialogs.setPresenter(
            std::make_shared<application::RootDialogPresenter>(editor.stage.navigatorKey));
    }

    void openGroup(const models::ProxyGroup& group)
    {
        ui::ScaffoldOptions frame;
        frame.title = QStringLiteral("Mine");
        frame.body = std::make_shared<profiles::CustomProxyGroupsSection>(
            container,
            profiles::CustomProxyGroupsSectionOptions{.profileId = custom_editor_test::kProfile});
        editor.open(std::make_shared<ui::Scaffold>(std::move(frame)));
        editor.stage.tester.pumpAndSettle();
        toolkit::Element* section = editor.stage.find<profiles::CustomProxyGroupsSection>();
        ASSERT_NE(section, nullptr);
        // The editor is opened from the section's element and runs as a spawned task. Its
        // completion is not awaited here, as the loop below has to keep pumping for the view to
        // appear.
        reactive::spawn(
            profiles::openGroupEditor(*section, container, custom_editor_test::kProfile, group),
            "test group editor");
        // A single settle may come before the data has loaded, so pumping repeats until the editor
        // is in the tree.
        test_support::processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return editor.stage.find<profiles::GroupEditorView>() != nullptr;
        });
        editor.stage.tester.pumpAndSettle();
    }
    // The presets the picker offers and the rows name.
    void usePresets(std::vector<models::Filter> presets)
    {
        // The whole settings value is replaced by setState, so it starts from the current one to
        // keep the other settings.
        models::AppSettingProps props = container.read(providers::appSettingProvider);
        props.filters = std::move(presets);
        container.notifier(providers::appSettingProvider)->setState(props);
    }

    // The editor's container, where the group under edit is held, as opposed to the fixture's
    // outer one. The view is not checked for null, so an editor must be open.
    [[nodiscard]] reactive::Container& scope()
    {
        toolkit::Element* view = editor.stage.find<profiles::GroupEditorView>();
        return static_cast<const profiles::GroupEditorView&>(view->component()).container();
    }
    [[nodiscard]] models::ProxyGroup edited()
    {
        return scope().read(providers::proxyGroupProvider);
    }
    // Changes a copy and sets it as the new state, so the editor sees one change from outside its
    // own controls. The caller has to pump before looking at the rows.
    void edit(const std::function<void(models::ProxyGroup&)>& change)
    {
        models::ProxyGroup next = edited();
        change(next);
        scope().notifier(providers::proxyGroupProvider)->setState(next);
    }

    // The member rows shown, top to bottom, leaving ones included.
    [[nodiscard]] std::vector<const MemberRow*> rows()
    {
        // Borrowed pointers into the live tree, to be read before the next pump can rebuild it.
        // Without an open editor the list is empty.
        std::vector<const MemberRow*> found;
        toolkit::Element* top = editor.stage.find<profiles::GroupEditorView>();
        if (top)
            visit(*top, [&](toolkit::Element& element) {
                if (const auto* row = dynamic_cast<const MemberRow*>(&element.component()))
                    found.push_back(row);
            });
        return found;
    }
    [[nodiscard]] std::vector<QString> titles()
    {
        std::vector<QString> shown;
        for (const MemberRow* row : rows())
            shown.push_back(row->options().title);
        return shown;
    }
    // Finds a row by its exact title. Where two rows share a title, tell them apart by other
    // options instead.
    [[nodiscard]] toolkit::Element* rowElement(const QString& title)
    {
        return editor.stage.find<MemberRow>(
            [&](const MemberRow& row) { return row.options().title == title; });
    }
    // The texts painted under an element.
    [[nodiscard]] static std::vector<QString> textsUnder(toolkit::Element& element)
    {
        std::vector<QString> texts;
        // Held in a named std::function so that the lambda can hand itself to visitChildren and
        // descend the whole render tree.
        std::function<void(toolkit::RenderObject&)> each = [&](toolkit::RenderObject& object) {
            if (const auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&object))
                texts.push_back(paragraph->text().toPlainText());
            object.visitChildren(each);
        };
        if (toolkit::RenderObject* object = element.findRenderObject())
            each(*object);
        return texts;
    }

    // Taps the topmost text of that title under the element, as the user would.
    void tapIn(toolkit::Element& under, const QString& title)
    {
        std::optional<QRectF> box;
        std::function<void(toolkit::RenderObject&)> each = [&](toolkit::RenderObject& object) {
            if (const auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&object);
                paragraph && paragraph->text().toPlainText() == title) {
                // Maps the paragraph's own box into root coordinates, which is where the tap is
                // delivered.
                const QRectF at =
                    paragraph->transformTo(nullptr).mapRect(QRectF(QPointF(), paragraph->size()));
                // The smallest top wins, whatever the visiting order. A preset listed under both
                // Filters and Exclude filter is therefore tapped in whichever section is higher.
                if (!box || at.top() < box->top())
                    box = at;
            }
            object.visitChildren(each);
        };
        if (toolkit::RenderObject* object = under.findRenderObject())
            each(*object);
        // A failed assertion returns from this helper alone, and the calling test goes on.
        ASSERT_TRUE(box) << title.toStdString();
        editor.stage.view.tap(box->center());
        editor.stage.tester.pumpAndSettle();
    }

    // Walks the descendants depth first, parents before children. The starting element itself is
    // not reported.
    static void visit(toolkit::Element& at, const std::function<void(toolkit::Element&)>& each)
    {
        at.visitChildren([&each](toolkit::Element& child) {
            each(child);
            visit(child, each);
        });
    }

    features::form::testing::CollectionEditorStage editor{kMembersStageSize};
};

} // namespace views::profiles::testing
