#pragma once

#include "app/models/profile/profile.h"
#include "app/views/profiles/profile_file_edit.h"

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::profiles {

// The form of a subscription or file profile: its name, URL, age key, automatic update and
// its file, which the user replaces by a picked one or edits in the text editor. Nothing is
// stored before Save; a new file is stored only once the core accepts it, and leaving with
// one unsaved asks first. A profile deleted while the form is open stays deleted: Save then
// only closes the form. Closing it reapplies the current profile when its inputs changed.
class EditProfileView final : public toolkit::StatefulComponent {
public:
    EditProfileView(reactive::Container& container, models::Profile profile,
                    ProfileFileEditor fileEditor, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_profile(std::move(profile)),
          m_fileEditor(std::move(fileEditor))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const models::Profile& profile() const { return m_profile; }
    [[nodiscard]] const ProfileFileEditor& fileEditor() const { return m_fileEditor; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    static constexpr int kLabelLimit = 64;
    static constexpr int kUrlLimit = 2048;
    static constexpr int kIntervalLimit = 10;
    // Between a changed source's save and its download, so that the form has gone first.
    static constexpr std::chrono::milliseconds kDownloadDelay{300};

private:
    reactive::Container& m_container;
    models::Profile m_profile;
    ProfileFileEditor m_fileEditor;
};

} // namespace views::profiles
