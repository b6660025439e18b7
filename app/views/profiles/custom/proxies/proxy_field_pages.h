#pragma once

#include "app/features/form/show_quick_edit.h"
#include "app/models/quelt_config/proxy_field.h"

#include "toolkit/widgets/stateful_component.h"

#include <QString>

#include <string>
#include <vector>

namespace reactive {
class Container;
}

// The pages of a custom proxy's list and map fields, on the proxy editor's sheet. Every change
// is written into the edited proxy at once; saving stays with the editor.
namespace views::profiles {

// The texts of a list field (or of an easytier list) at path.
class ProxyValuesView final : public toolkit::StatefulComponent {
public:
    // The editor's container, which outlives the page.
    ProxyValuesView(reactive::Container& scope, QString title, std::vector<std::string> path,
                    int itemMaxLength, features::form::QuickEditorPage quickEditor = {})
        : m_scope(scope), m_title(std::move(title)), m_path(std::move(path)),
          m_itemMaxLength(itemMaxLength), m_quickEditor(std::move(quickEditor))
    {}

    [[nodiscard]] reactive::Container& scope() const { return m_scope; }
    [[nodiscard]] const QString& title() const { return m_title; }
    [[nodiscard]] const std::vector<std::string>& path() const { return m_path; }
    [[nodiscard]] int itemMaxLength() const { return m_itemMaxLength; }
    [[nodiscard]] const features::form::QuickEditorPage& quickEditor() const
    {
        return m_quickEditor;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_scope;
    QString m_title;
    std::vector<std::string> m_path;
    int m_itemMaxLength;
    features::form::QuickEditorPage m_quickEditor;
};

// The free entries of a map field: the keys other rows edit are neither shown nor accepted.
class ProxyEntriesView final : public toolkit::StatefulComponent {
public:
    ProxyEntriesView(reactive::Container& scope, QString title, models::ProxyField field,
                     features::form::QuickEditorPage quickEditor = {})
        : m_scope(scope), m_title(std::move(title)), m_field(field),
          m_quickEditor(std::move(quickEditor))
    {}

    [[nodiscard]] reactive::Container& scope() const { return m_scope; }
    [[nodiscard]] const QString& title() const { return m_title; }
    [[nodiscard]] models::ProxyField field() const { return m_field; }
    [[nodiscard]] const features::form::QuickEditorPage& quickEditor() const
    {
        return m_quickEditor;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_scope;
    QString m_title;
    models::ProxyField m_field;
    features::form::QuickEditorPage m_quickEditor;
};

} // namespace views::profiles
