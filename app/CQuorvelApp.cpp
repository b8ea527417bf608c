#include "app/CQuorvelApp.h"

#include "app/BusWarmUp.h"
#include "app/CQuorvelDlg.h"
#include "app/FontWarmUp.h"
#include "controls/ProgramPalette.h"
#include "services/ModuleDir.h"

#include <QApplication>
#include <QProxyStyle>

CQuorvelApp theApp;

namespace {

// The menu bar's overflow button never shows (the bar holds one item), yet asking the style for
// its arrow icon loads the image format plugins before the first picture; it gets no icon.
class NoOverflowIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton) {
            return {};
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace

int CQuorvelApp::Run(int argc, char** argv) {
    m_argc = argc;
    m_argv = argv;
    InitInstance();
    return 0;
}

bool CQuorvelApp::InitInstance() {
    // The files beside the executable are known before anything else runs.
    GetModuleDir(g_szAppDir);

    // The session bus and the fonts load while the connection to the window system is made.
    const BusWarmUp bus;
    FontWarmUp fonts;
    QApplication application(m_argc, m_argv);
    QApplication::setStyle(new NoOverflowIconStyle);
    UseProgramPalette();
    fonts.LoadFontList();
    QGuiApplication::setDesktopFileName(QStringLiteral("example.quorvel.Quorvel"));
    {
        CQuorvelDlg dialog;
        dialog.DoModal();
    }
    // The thread is done with the toolkit before the application goes.
    fonts.Join();
    return false;
}
