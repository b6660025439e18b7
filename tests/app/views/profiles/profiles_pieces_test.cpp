/*
 * Checks the small parts behind the profiles page that need no widget tree: the column count, the
 * offset that brings a card into view, export file names, the menu entries for each kind of
 * profile, and the form's checks. They are called directly with plain values, mostly in tables of
 * cases. The menu and form tests load the English messages, because they compare the words a user
 * would read. The form tests cover both directions, from a stored profile to field texts and back.
 */
#include "app/views/profiles/profile_export_name.h"
#include "app/views/profiles/profile_form_fields.h"
#include "app/views/profiles/profile_menu_items.h"
#include "app/views/profiles/profiles_grid_layout.h"
#include "tests/support/loaded_messages.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"

#include <gtest/gtest.h>

namespace views::profiles {
namespace {

TEST(ProfilesGridLayoutTest, ThreeColumnsAtMostAndOneAtLeast)
{
    struct Case {
        double width;
        double spacing;
        double halfTextScale;
        int columns;
    };
    // The last two cases mark the edge: with a spacing of 8, a width of 640 holds two columns and
    // 639 holds one. A larger text scale asks for wider cards, so 1000 drops from three columns to
    // two at 1.5.
    const Case cases[] = {{1000, 16, 1, 3}, {700, 16, 1, 2},    {600, 16, 1, 1}, {4000, 16, 1, 3},
                          {120, 16, 1, 1},  {1000, 16, 1.5, 2}, {640, 8, 1, 2},  {639, 8, 1, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ProfilesGridLayout::columnsFor(c.width, c.spacing, c.halfTextScale), c.columns)
            << c.width << " at " << c.halfTextScale;
}

TEST(ProfilesGridLayoutTest, ACardInViewStaysAndOneBelowComesToTheMiddle)
{
    // Cards of 70 in rows of 86; the grid's insets are 100 together; the view is 600 high.
    ScrollToCard placing{.index = 0,
                         .columns = 1,
                         .cardHeight = 70,
                         .spacing = 16,
                         .verticalInsets = 100,
                         .viewportHeight = 600,
                         .offset = 0,
                         .minOffset = 0,
                         .maxOffset = 5000};
    EXPECT_EQ(placing.target(), std::nullopt) << "the first card shows";
    // The row ends at exactly 600, the height of the view, and a card that just fits counts as in
    // view.
    placing.index = 5;
    EXPECT_EQ(placing.target(), std::nullopt) << "its row ends at 100 + 430 + 70, in view";

    // For row 30, top is 2580 and low is 100 + 2580 + 70 - 600 = 2150. The target is halfway
    // between these two offsets, 2365.
    placing.index = 30;
    const double top = 30 * 86.0;
    const double low = 100 + top + 70 - 600;
    ASSERT_EQ(placing.target(), (top + low) / 2);
    // Moving to the target and asking again must give no further target, or repeated calls would
    // keep scrolling.
    placing.offset = *placing.target();
    EXPECT_EQ(placing.target(), std::nullopt) << "once there it stays";

    placing.columns = 3;
    // The row is the index divided by the columns without the remainder, 14 / 3 = 4. It ends at
    // 100 + 344 + 70 = 514, inside the 600 of the view.
    placing.index = 14;
    placing.offset = 0;
    EXPECT_EQ(placing.target(), std::nullopt) << "index 14 of three columns is row 4, in view";

    placing.columns = 1;
    placing.index = 30;
    // The middle would again be 2365, which lies past the end, so the result is held at maxOffset.
    placing.maxOffset = 1000;
    EXPECT_EQ(placing.target(), 1000) << "never past the end";
}

TEST(ProfileExportNameTest, KeepsAYamlEndingAndMakesTheRestAFileName)
{
    // The ending is compared without regard to case and kept as written, and just the last one
    // counts, so "home.yml.txt" still gets ".yaml". Each separator or reserved character becomes
    // one underscore, while dots and letters outside ASCII stay.
    const std::pair<std::string, std::string> cases[] = {
        {"home.YML", "home.YML"},
        {"home", "home.yaml"},
        {"office.Yaml", "office.Yaml"},
        {"home.yml.txt", "home.yml.txt.yaml"},
        {"../up/../and\\away", ".._up_.._and_away.yaml"},
        {"a:b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h.yaml"},
        {"工作", "工作.yaml"},
    };
    for (const auto& [label, name] : cases)
        EXPECT_EQ(profileExportName(label), name) << label;
}

TEST(ProfileMenuItemsTest, EachKindOffersItsEntriesInOrder)
{
    const auto words = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    // Gives every action a callback that does nothing. Whether a callback is set matters to the
    // menu, so with all of them set, the differences between the cases come from the kind of
    // profile.
    const auto every = [] {
        ProfileMenuActions actions;
        for (std::function<void()>* action :
             {&actions.edit, &actions.rename, &actions.runtimeConfig, &actions.extend,
              &actions.sync, &actions.copyLink, &actions.qrCode, &actions.exportFile,
              &actions.remove})
            *action = [] {};
        return actions;
    }();
    // Submenus as their label followed by their entries in brackets.
    const auto flattened = [](const lumiq::PopupMenuItems& items) {
        // Turns the nested menu into one flat list that can be compared in a single step, order
        // included. A "!" marks a destructive entry at the top level; entries of a submenu are not
        // marked.
        std::vector<QString> labels;
        for (const lumiq::PopupMenuItemPtr& item : items) {
            labels.push_back(item->label + (item->destructive ? "!" : ""));
            if (item->hasChildren()) {
                labels.push_back("[");
                for (const lumiq::PopupMenuItemPtr& child : item->children)
                    labels.push_back(child->label);
                labels.push_back("]");
            }
        }
        return labels;
    };
    using models::ProfileType;
    struct Case {
        const char* name;
        ProfileType type;
        ProfileMenuActions actions;
        std::vector<QString> labels;
    };
    // An entry whose callback is empty is left out of the menu rather than shown as disabled, so
    // "Edit" and "Extend" vanish and the rest keep their order.
    ProfileMenuActions withoutPages = every;
    withoutPages.edit = {};
    withoutPages.extend = {};
    const Case cases[] = {
        {"file",
         ProfileType::File,
         every,
         {"Edit", "Extend", "More", "[", "Runtime config", "Export file", "]", "Delete!"}},
        {"url",
         ProfileType::Url,
         every,
         {"Edit", "Extend", "Sync", "More", "[", "Runtime config", "Copy link", "QR code",
          "Export file", "]", "Delete!"}},
        {"custom", ProfileType::Custom, every, {"Edit", "Rename", "Runtime config", "Delete!"}},
        {"url without its pages",
         ProfileType::Url,
         withoutPages,
         {"Sync", "More", "[", "Runtime config", "Copy link", "QR code", "Export file", "]",
          "Delete!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(flattened(profileMenuItems(c.type, c.actions, *words)), c.labels);
    }
}

TEST(ProfileFormFieldsTest, TheFirstFieldThatCannotBeSavedNamesItsMessage)
{
    // An empty field means that the form can be saved; the message of such a case is not compared.
    struct Case {
        const char* name;
        models::ProfileType type;
        ProfileFormFields fields;
        std::optional<ProfileField> field;
        const char* message;
    };
    using models::ProfileType;
    const auto form = [](std::string label, std::string url, std::string interval,
                         bool autoUpdate) {
        return ProfileFormFields{.label = std::move(label),
                                 .url = std::move(url),
                                 .ageSecretKey = {},
                                 .interval = std::move(interval),
                                 .autoUpdate = autoUpdate};
    };
    // The checks run in the order name, URL, interval and stop at the first problem: with all
    // three empty, the name is reported. The interval counts only while auto-update is on, so "0"
    // passes with it off. A file profile passes with neither a URL nor an interval.
    const Case cases[] = {
        {"valid", ProfileType::Url, form("Office", "https://a.example/s", "60", true), {}, ""},
        {"no name first", ProfileType::Url, form("", "", "", true), ProfileField::Label,
         "Please enter the profile name"},
        {"spaces are a name", ProfileType::Url, form("  ", "https://a.example", "1", true), {}, ""},
        {"no url", ProfileType::Url, form("Office", "", "60", true), ProfileField::Url,
         "Please enter the profile URL"},
        {"no scheme", ProfileType::Url, form("Office", "a.example/s", "60", true),
         ProfileField::Url, "Please enter a valid profile URL"},
        {"not the web", ProfileType::Url, form("Office", "file:///etc/s", "60", true),
         ProfileField::Url, "Please enter a valid profile URL"},
        {"ftp", ProfileType::Url, form("Office", "ftp://a.example/s", "60", true), {}, ""},
        {"an @ in the token",
         ProfileType::Url,
         form("Office", "https://u@x@a.example/s", "5", true),
         {},
         ""},
        {"no interval", ProfileType::Url, form("Office", "https://a.example", "", true),
         ProfileField::AutoUpdateInterval, "Please enter the auto-update interval"},
        {"zero minutes", ProfileType::Url, form("Office", "https://a.example", "0", true),
         ProfileField::AutoUpdateInterval, "Please enter a valid interval"},
        {"no update, no check",
         ProfileType::Url,
         form("Office", "https://a.example", "0", false),
         {},
         ""},
        {"a file has no url", ProfileType::File, form("Laptop", "", "", true), {}, ""},
    };
    const auto words = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ProfileFieldIssue> issue = c.fields.issue(c.type, *words);
        // This has to be an ASSERT: the lines below dereference c.field whenever there is an
        // issue, and going on after a mismatch would read an empty optional.
        ASSERT_EQ(issue.has_value(), c.field.has_value());
        if (issue) {
            EXPECT_EQ(issue->field, *c.field);
            EXPECT_EQ(issue->message, c.message);
        }
    }
}

TEST(ProfileFormFieldsTest, AnIntervalBelowAMinuteKeepsTheStoredOneAndTheKeyIsTrimmed)
{
    models::Profile stored = models::Profile::create(1, "Office", "https://a.example");
    stored.autoUpdateDuration = std::chrono::minutes(90);
    ProfileFormFields fields = ProfileFormFields::of(stored);
    EXPECT_EQ(fields.interval, "90");
    fields.ageSecretKey = "  AGE-KEY  ";
    // Zero, an empty text and a text that is no number all leave the stored 90 minutes in place.
    // Applying the form therefore cannot turn a half-typed interval into a duration of 0.
    for (const char* interval : {"0", "", "x"}) {
        fields.interval = interval;
        EXPECT_EQ(fields.appliedTo(stored).autoUpdateDuration, std::chrono::minutes(90))
            << interval;
    }
    fields.interval = "15";
    // The result is a new profile, while stored keeps its 90 minutes. The key is trimmed here, on
    // applying; the field itself still holds the spaces.
    const models::Profile applied = fields.appliedTo(stored);
    EXPECT_EQ(applied.autoUpdateDuration, std::chrono::minutes(15));
    EXPECT_EQ(applied.ageSecretKey, "AGE-KEY");
}

} // namespace
} // namespace views::profiles
