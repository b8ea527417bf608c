// A program that runs one update check the way the Update command does and ends as soon as its
// dialog is closed: the check address is its argument, and a line on standard input closes the
// dialog. The tests run it against servers that never answer, hold their handshake back or drip
// their body; a second argument names the certificate file an https server is trusted by.
#include "update/dialog/CUpdateDlg.h"

#include <QApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        return 2;
    }
    WebAddresses addresses;
    addresses.updateUrl = argv[1];
    FetchOptions options;
    if (argc > 2) {
        options.caFile = argv[2];
    }
    CUpdateDlg dialog(
        addresses, [](const std::string&) { return 42; }, nullptr, options);
    QSocketNotifier closeRequest(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&closeRequest, &QSocketNotifier::activated, &dialog, [&dialog] {
        char line[64];
        if (read(STDIN_FILENO, line, sizeof line) >= 0) {
            dialog.reject();
        }
    });
    const int result = dialog.DoModal();
    std::printf("%d\n", result);
    return 0;
}
