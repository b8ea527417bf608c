#include "update/UpdateCheckThread.h"

#include <system_error>
#include <thread>
#include <utility>

int UpdateCheckThread(UpdateCheckRequest request, std::shared_ptr<UpdateCheckChannel> channel) {
    // A closed dialog ends a fetch still waiting on the network instead of leaving it to its
    // time-outs; so does the request's own cancel, when it has one.
    const std::function<bool()> requestCancelled = std::move(request.fetchOptions.cancelled);
    request.fetchOptions.cancelled = [&channel, &requestCancelled] {
        return channel->IsClosed() || (requestCancelled && requestCancelled());
    };
    std::string page;
    const int result = FetchPage(request.checkAddress.c_str(), page, request.fetchOptions);
    channel->Deliver(DecideUpdate(result, page, request.ownVersion));
    return 0;
}

void StartUpdateCheck(UpdateCheckRequest request, std::shared_ptr<UpdateCheckChannel> channel) {
    const double ownVersion = request.ownVersion;
    // Here, not on the worker: a program that ends while the worker starts would otherwise
    // clean OpenSSL up under it. A failure shows as the worker's failed fetch.
    static_cast<void>(PrepareFetchPage());
    try {
        std::thread(UpdateCheckThread, std::move(request), channel).detach();
    } catch (const std::system_error&) {
        channel->Deliver(DecideUpdate(kFetchConnectionFailed, {}, ownVersion));
    }
}
