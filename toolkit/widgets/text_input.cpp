#include "toolkit/widgets/text_input.h"

namespace toolkit {

void TextInput::attach(TextInputClient& client)
{
    m_client = &client;
    notifyChanged();
}

void TextInput::detach(TextInputClient& client)
{
    if (m_client != &client)
        return;
    m_client = nullptr;
    notifyChanged();
}

void TextInput::notifyChanged()
{
    if (m_onChange)
        m_onChange();
}

} // namespace toolkit
