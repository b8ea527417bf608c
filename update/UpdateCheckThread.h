// The update check's worker: one fetch of the check address, the decision, and its hand-over
// through the channel it shares with the dialog.
#pragma once

#include "update/FetchPage.h"
#include "update/UpdateCheckChannel.h"

#include <memory>
#include <string>

struct UpdateCheckRequest {
    std::string checkAddress;
    // The running program's compact version number, 0 without version information.
    double ownVersion = 0.0;
    // The fetch's bounds; the channel's closing cancels it as well as fetchOptions.cancelled.
    FetchOptions fetchOptions;
};

// The worker's routine: fetches, decides, delivers (dropped when the dialog has closed meanwhile)
// and returns 0. It reaches nothing but the request and the channel.
int UpdateCheckThread(UpdateCheckRequest request, std::shared_ptr<UpdateCheckChannel> channel);

// Runs UpdateCheckThread on a thread of its own that nobody waits for: closing the dialog or
// ending the program never waits on the network. When no thread can be started the check ends at
// once as a connection failure.
void StartUpdateCheck(UpdateCheckRequest request, std::shared_ptr<UpdateCheckChannel> channel);
