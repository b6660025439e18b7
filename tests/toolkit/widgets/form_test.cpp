/*
 * Builds a form of two text fields in a headless view and checks when validation errors appear,
 * what saving collects and what a reset restores. The fixture's builders store each field's state
 * while the view builds, and the form is then found from the first field's context. Tests act on
 * those states directly and pump the view after changes.
 */
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/form_field.h"
#include "toolkit/widgets/layout_components.h"

#include "tests/support/toolkit/input_scene.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

struct FormFixture {
    FormState* form = nullptr;
    // Two null slots, not a list holding 2: the number does not convert to a pointer, so the
    // size-and-value constructor is chosen.
    std::vector<FormFieldState<QString>*> fields{2, nullptr};
    std::vector<QString> saved;
    std::unique_ptr<HeadlessView> view;

    explicit FormFixture(AutovalidateMode secondMode)
    {
        // Field 0 starts valid with "start" and field 1 starts empty, which its validator rejects.
        // The callbacks capture this, so the fixture must not be moved.
        const auto field = [this](int index, AutovalidateMode mode) {
            FormFieldOptions<QString> options;
            options.initialValue = index == 0 ? "start" : "";
            options.autovalidateMode = mode;
            options.validator = [](const QString& value) -> std::optional<QString> {
                if (value.isEmpty())
                    return QString("Required");
                return std::nullopt;
            };
            options.onSaved = [this](const QString& value) { saved.push_back(value); };
            options.builder = [this, index](FormFieldState<QString>& state) {
                fields[std::size_t(index)] = &state;
                return ConstrainedBox::sized(10, 10);
            };
            return std::make_shared<FormField<QString>>(options);
        };
        view = testing::viewOf(std::make_shared<Form>(
            Flex::column({field(0, AutovalidateMode::Disabled), field(1, secondMode)})));
        // Works only because viewOf has already built the fields; before that the slot is null.
        form = fields[0]->context().findInherited<FormScope>()->form();
    }
};

TEST(Form, ValidatesSavesAndResetsEveryField)
{
    FormFixture fixture(AutovalidateMode::Disabled);
    EXPECT_FALSE(fixture.fields[1]->hasError());
    EXPECT_FALSE(fixture.form->validate());
    EXPECT_FALSE(fixture.fields[0]->hasError());
    EXPECT_EQ(fixture.fields[1]->errorText(), QString("Required"));

    fixture.fields[1]->didChange("filled");
    fixture.view->pump();
    EXPECT_TRUE(fixture.form->validate());
    fixture.form->save();
    // Values arrive in field order.
    EXPECT_EQ(fixture.saved, (std::vector<QString>{"start", "filled"}));

    fixture.fields[0]->didChange("");
    fixture.form->reset();
    fixture.view->pump();
    EXPECT_EQ(fixture.fields[0]->value(), "start");
    EXPECT_EQ(fixture.fields[1]->value(), "");
    // The value is empty again and would fail the validator, so reset must clear the error without
    // validating anew.
    EXPECT_FALSE(fixture.fields[1]->hasError());
}

TEST(Form, FieldValidatingOnInteractionWaitsForTheUser)
{
    FormFixture fixture(AutovalidateMode::OnUserInteraction);
    fixture.view->pump();
    EXPECT_FALSE(fixture.fields[1]->hasError());
    // The value ends where it began, but the field has been touched, which is enough to validate
    // it.
    fixture.fields[1]->didChange("x");
    fixture.fields[1]->didChange("");
    fixture.view->pump();
    EXPECT_EQ(fixture.fields[1]->errorText(), QString("Required"));
    // Code sets values quietly.
    fixture.fields[1]->setValue("y");
    // "y" would pass, so the remaining error proves that setValue ran no validation.
    EXPECT_EQ(fixture.fields[1]->errorText(), QString("Required"));
}

} // namespace
} // namespace toolkit
