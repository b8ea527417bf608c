#include "app/CQuorvelApp.h"

#include "app/CQuorvelDlg.h"
#include "app/FontWarmUp.h"
#include "app/ProgramCatalogues.h"
#include "controls/FocusFrameStyle.h"
#include "controls/ProgramPalette.h"
#include "services/AppFiles.h"
#include "services/HistoryLoader.h"
#include "services/ModuleDir.h"
#include "services/StartupArguments.h"

#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

CQuorvelApp theApp;

namespace {

// The menu bar's overflow button never shows (the bar holds one item), yet asking the style for
// its arrow icon loads the image format plugins before the first picture; it gets no icon.
class NoOverflowIconStyle : public FocusFrameStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton) {
            return {};
        }
        return FocusFrameStyle::standardIcon(icon, option, widget);
    }
};

// Writes text and flushes it: 0 when it was written, else the error's code.
int Print(FILE* stream, const std::string& text) {
    errno = 0;
    if (std::fputs(text.c_str(), stream) >= 0 && std::fflush(stream) == 0) {
        return 0;
    }
    return errno != 0 ? errno : EIO;
}

// The text of --version or --help; a script learns that it was lost, and why.
int PrintAndExit(const std::string& text) {
    const int error = Print(stdout, text);
    if (error == 0) {
        return 0;
    }
    Print(stderr, WriteErrorLine(error));
    return kExitWriteError;
}

// While the application object connects to the window system, a failure to do so is the
// toolkit's fatal error, which aborts. It ends the program with the one line instead; the
// toolkit's own messages before it say why the display could not be used, and which of its
// platforms it tried: the handler notes them for the line. The toolkit's handler takes no data
// of its own, so what it notes lives here, for the few moments of the connection.
QtMessageHandler previousMessageHandler = nullptr;
bool triedWayland = false;
bool triedX11 = false;

const char* GetEnv(const char* name) {
    return std::getenv(name);
}

void ReportDisplayFailure(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type != QtFatalMsg) {
        // "Could not load the Qt platform plugin "wayland" in "" even though it was found."
        if (message.contains(QLatin1String("platform plugin \"wayland"))) {
            triedWayland = true;
        } else if (message.contains(QLatin1String("platform plugin \"xcb\""))) {
            triedX11 = true;
        }
        if (previousMessageHandler != nullptr) {
            previousMessageHandler(type, context, message);
        }
        return;
    }
    DisplayAttempt tried;
    tried.wayland = triedWayland;
    if (triedWayland) {
        tried.waylandSocket = WaylandSocketText(GetEnv);
    }
    const char* display = GetEnv("DISPLAY");
    // An X display that nobody named was tried only as the toolkit's last resort.
    if ((triedX11 || !triedWayland) && display != nullptr) {
        tried.x11Display = display;
    }
    Print(stderr, NoDisplayLine(tried));
    std::_Exit(1);
}

} // namespace

int CQuorvelApp::Run(int argc, char** argv) {
    switch (ReadStartupRequest(argc, argv)) {
    case StartupRequest::PrintVersion:
        return PrintAndExit(VersionLine());
    case StartupRequest::PrintUsage:
        return PrintAndExit(std::string(kStartupUsage));
    case StartupRequest::RunWindow:
        break;
    }
    if (!DisplayIsNamed(GetEnv, argc, argv)) {
        Print(stderr, NoDisplayLine({}));
        return 1;
    }
    m_nArgc = argc;
    m_pArgv = argv;
    InitInstance();
    return 0;
}

bool CQuorvelApp::InitInstance() {
    // The files beside the executable are known before anything else runs.
    GetModuleDir(g_szAppDir);
    // A history file of a million lines takes milliseconds to read, which would delay the
    // window: it is read on a thread of its own once the window is on the screen. The thread is
    // made here all the same, before the fonts' thread below: whenever that one was the
    // process's first thread, made only at the window's first picture or just after the fonts'
    // one, the window mapped 2.2 to 2.4 ms later, also without a history file.
    HistoryLoader history(AppFilePath(kHistoryFileName));
    // The font configuration loads while the connection to the window system is made.
    FontWarmUp fonts;
    // The application's name is the window class a desktop ties to the launcher's entry, so it
    // stays the same whatever the executable file is called.
    QCoreApplication::setApplicationName(QStringLiteral("quorvel"));
    previousMessageHandler = qInstallMessageHandler(ReportDisplayFailure);
    QApplication application(m_nArgc, m_pArgv);
    qInstallMessageHandler(previousMessageHandler);
    QApplication::setStyle(new NoOverflowIconStyle);
    UseProgramPalette();
    fonts.Join();
    QGuiApplication::setDesktopFileName(QStringLiteral("example.quorvel.Quorvel"));
    // The windows speak the desktop's language from their first text on.
    ProgramCatalogues catalogues;
    catalogues.InstallForDesktop(QString::fromUtf8(g_szAppDir));
    {
        CQuorvelDlg dialog;
        dialog.LoadHistoryOnceDrawn([&history] { return history.Start(); });
        dialog.DoModal();
    }
    // The toolkit's Wayland client (Qt 6.4) now and then deadlocks while QApplication's
    // destructor stops its event thread: the window is gone and the process stays for good.
    // Everything was written when it changed, so on Wayland the process ends here.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return false;
}
