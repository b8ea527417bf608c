// The application: works out the executable's directory, starts the window system and runs the
// main window modally; the program ends when that window closes. Nothing is written at exit.
#pragma once

class CQuorvelApp {
public:
    // Runs the program with the process's arguments; the exit status.
    int Run(int argc, char** argv);

    // The start-up; false always, as the program ends once the main window has closed.
    bool InitInstance();

private:
    int m_nArgc = 0;
    char** m_pArgv = nullptr;
};

extern CQuorvelApp theApp;
