// What the update check's worker and its dialog share: the worker's decision and whether the
// dialog has begun to close. The worker never reaches the dialog except through here, and once
// the dialog has closed the channel nothing of the worker gets through.
#pragma once

#include "update/UpdateDecision.h"

#include <functional>
#include <mutex>
#include <optional>

class UpdateCheckChannel {
public:
    // notify tells the dialog's thread that a decision waits; it is called on the worker's
    // thread, must not block, and is never called once Close has returned.
    explicit UpdateCheckChannel(std::function<void()> notify);

    UpdateCheckChannel(const UpdateCheckChannel&) = delete;
    UpdateCheckChannel& operator=(const UpdateCheckChannel&) = delete;

    // Worker side. Deliver stores the decision and notifies; false when the dialog has closed,
    // the decision then being dropped.
    bool Deliver(UpdateDecision decision);
    bool IsClosed() const;

    // Dialog side. Take hands over the waiting decision once; nothing after Close.
    std::optional<UpdateDecision> Take();
    // From here on the worker's decision is dropped and notify is let go.
    void Close();

private:
    mutable std::mutex m_mutex;
    bool m_closed = false;
    std::optional<UpdateDecision> m_decision;
    std::function<void()> m_notify;
};
