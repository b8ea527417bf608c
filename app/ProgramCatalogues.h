// The catalogues of the user's language, installed for the whole application: the program's
// own, and the toolkit's (qtbase) for the same language, so that its message-box buttons and
// context menus speak it too. They stay installed while the object lives.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

class ProgramCatalogues {
public:
    // Where the catalogues built into the executable are.
    static constexpr const char* kBuiltInFolder = ":/i18n";
    // The folder beside the executable whose catalogues come before the built-in ones, so that a
    // translator can try one without building the program.
    static constexpr const char* kBesideFolderName = "translations";

    ProgramCatalogues() = default;
    ProgramCatalogues(const ProgramCatalogues&) = delete;
    ProgramCatalogues& operator=(const ProgramCatalogues&) = delete;
    ~ProgramCatalogues();

    // Chooses by the languages (QLocale::system().uiLanguages() for the desktop's) among the
    // catalogues quorvel_<name>.qm in the folders, the first folder first, and installs the one
    // chosen with the toolkit's of its language from toolkitFolder. The name of the program's
    // catalogue, empty when none was installed.
    QString Install(const QStringList& languages, const QStringList& folders,
                    const QString& toolkitFolder);

    // Install for the desktop's languages, from beside the executable in appDir and built in.
    // The application's layout direction follows the language of the catalogue installed.
    QString InstallForDesktop(const QString& appDir);

private:
    QTranslator m_program;
    QTranslator m_toolkit;
    bool m_programInstalled = false;
    bool m_toolkitInstalled = false;
    bool m_directionSet = false;
};
