#include "update/UpdateCheckChannel.h"

#include <utility>

UpdateCheckChannel::UpdateCheckChannel(std::function<void()> notify)
    : m_notify(std::move(notify)) {}

bool UpdateCheckChannel::Deliver(UpdateDecision decision) {
    const std::lock_guard lock(m_mutex);
    if (m_closed) {
        return false;
    }
    m_decision = std::move(decision);
    // Notified under the lock, so Close cannot let the dialog go while it is being notified.
    if (m_notify) {
        m_notify();
    }
    return true;
}

bool UpdateCheckChannel::IsClosed() const {
    const std::lock_guard lock(m_mutex);
    return m_closed;
}

std::optional<UpdateDecision> UpdateCheckChannel::Take() {
    const std::lock_guard lock(m_mutex);
    if (m_closed) {
        return std::nullopt;
    }
    return std::exchange(m_decision, std::nullopt);
}

void UpdateCheckChannel::Close() {
    std::function<void()> released;
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
        m_decision.reset();
        released = std::move(m_notify);
        m_notify = nullptr;
    }
}
