// The update module's entry: the update dialog as Help > Update shows it, with the addresses of
// the calculator's config.ini and the browser opener. Its name is kUpdateModuleEntryName.
#include "services/UrlLauncher.h"
#include "update/UpdateModule.h"
#include "update/dialog/CUpdateDlg.h"

extern "C" __attribute__((visibility("default"))) int
QuorvelRunUpdateCheckV1(const char* configPath) {
    // Exceptions must not cross into the calculator, which may be built by another compiler.
    try {
        CUpdateDlg dialog(
            ReadWebAddresses(configPath != nullptr ? configPath : ""),
            [](const std::string& address) { return OpenUrl(address.c_str(), SW_SHOW); });
        dialog.DoModal();
        return 1;
    } catch (...) {
        return 0;
    }
}
