#include "update/UpdateDecision.h"

#include "services/ScanReal.h"
#include "update/FetchPage.h"

namespace {

constexpr int kGapFromCentre = 10;

UpdateDecision Final(UpdateState state, std::string_view message) {
    return UpdateDecision{state, std::string(message), "OK", false, {}};
}

} // namespace

UpdateDecision DecideUpdate(int fetchResult, std::string_view page, double ownVersion) {
    if (fetchResult == kFetchConnectionFailed) {
        return Final(UpdateState::ConnectionFailed, kConnectionFailedText);
    }
    if (fetchResult != kFetchPageRead) {
        return Final(UpdateState::UpToDate, kUpToDateText);
    }
    double latest = 0.0;
    if (!ScanLeadingReal(page, latest)) {
        return UpdateDecision{};
    }
    if (latest > ownVersion) {
        return UpdateDecision{UpdateState::NewVersion, std::string(kNewVersionText), "No", true,
                              "Yes"};
    }
    return Final(UpdateState::UpToDate, kUpToDateText);
}

YesNoPositions PlaceYesNo(int clientWidth, int closeButtonWidth, int closeButtonTop) {
    const int centre = clientWidth / 2;
    return YesNoPositions{centre - closeButtonWidth - kGapFromCentre, centre + kGapFromCentre,
                          closeButtonTop};
}
