#pragma once

// Help > Update: runs one update check in its modal dialog and returns when the dialog closes.
void RunUpdateCheck();
