#include "CQuorvelApp.h"

#include "BusWarmUp.h"
#include "CQuorvelDlg.h"
#include "CSimpleDlg.h"
#include "FontWarmUp.h"
#include "ModuleDir.h"

#include <QApplication>

CQuorvelApp theApp;

int CQuorvelApp::Run(int argc, char** argv) {
    m_argc = argc;
    m_argv = argv;
    InitInstance();
    return 0;
}

bool CQuorvelApp::InitInstance() {
    // The files beside the executable are known before anything else runs.
    GetModuleDir(g_szAppDir);

    // The fonts load while the connection to the window system is made.
    FontWarmUp fonts;
    QApplication application(m_argc, m_argv);
    // The first list view asks for the session bus; its connection is made meanwhile.
    const BusWarmUp bus;
    fonts.Join();
    fonts.LoadFont(CSimpleDlg::DialogFont());
    QGuiApplication::setDesktopFileName(QStringLiteral("example.quorvel.Quorvel"));
    {
        CQuorvelDlg dialog;
        dialog.DoModal();
    }
    // The thread's font copy goes before the application does.
    fonts.Join();
    return false;
}
