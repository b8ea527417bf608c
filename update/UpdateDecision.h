// What the update check shows once its fetch is over, worked out from the fetch alone so that it
// can be decided away from any window.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view kCheckingText = "Obtaining the latest version, please wait...";
inline constexpr std::string_view kConnectionFailedText =
    "Connection timed out! Please check your network connection and try again.";
inline constexpr std::string_view kUpToDateText =
    "The current program is the latest version, no update!";
inline constexpr std::string_view kNewVersionText =
    "There is a new version, would you like to check it out now?";

enum class UpdateState {
    ConnectionFailed,
    UpToDate,
    NewVersion,
    // The answer did not begin with a number: the dialog closes as cancelled, saying nothing.
    CloseSilently,
};

struct UpdateDecision {
    UpdateState state = UpdateState::CloseSilently;
    std::string message;
    // The text of the button that closes the dialog (1020).
    std::string closeButton;
    // Button 1017, shown only when there is something to open.
    bool showYes = false;
    std::string yesButton;
};

// fetchResult and page as FetchPage gave them; ownVersion the program's compact version number
// (0 without version information). A page counts only when it begins with a decimal number
// (ScanLeadingReal: no inf, nan or hexadecimal); only a strictly greater number is newer.
UpdateDecision DecideUpdate(int fetchResult, std::string_view page, double ownVersion);

// Where Yes and No go when a new version is offered: side by side across the centre line of the
// client area, 10 pixels either side of it, at the height the close button had. Pixels.
struct YesNoPositions {
    int yesLeft = 0;
    int noLeft = 0;
    int top = 0;
};

YesNoPositions PlaceYesNo(int clientWidth, int closeButtonWidth, int closeButtonTop);
