#pragma once

#include "app/presentation/manual_download.h"

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace xbpanel {

class CrispSupportService;

// "在线客服": opens the support chat with the signed-in user's account, and when the chat cannot
// open offers the recovery dialog until the user stops retrying. While an open runs it reads
// "正在打开客服…" and ignores taps; a sign-in or sign-out meanwhile drops what the open brings.
class XbSupportRow final : public toolkit::StatefulComponent {
public:
    XbSupportRow(reactive::Container& container, std::shared_ptr<CrispSupportService> chat,
                 bool guest, bool large, presentation::LinkOpener openLink)
        : m_container(container), m_chat(std::move(chat)), m_guest(guest), m_large(large),
          m_openLink(std::move(openLink))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const std::shared_ptr<CrispSupportService>& chat() const { return m_chat; }
    [[nodiscard]] bool guest() const { return m_guest; }
    [[nodiscard]] bool large() const { return m_large; }
    [[nodiscard]] const presentation::LinkOpener& openLink() const { return m_openLink; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::shared_ptr<CrispSupportService> m_chat;
    bool m_guest;
    bool m_large;
    presentation::LinkOpener m_openLink;
};

} // namespace xbpanel
