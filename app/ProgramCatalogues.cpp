#include "app/ProgramCatalogues.h"

#include "services/CatalogueChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const QString kPrefix = QStringLiteral("quorvel_");
const QString kSuffix = QStringLiteral(".qm");

// The catalogue names in the folders, each once.
std::vector<std::string> AvailableCatalogues(const QStringList& folders) {
    std::vector<std::string> names;
    for (const QString& folder : folders) {
        const QStringList files =
            QDir(folder).entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files);
        for (const QString& file : files) {
            const std::string name =
                file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size())
                    .toStdString();
            if (std::find(names.begin(), names.end(), name) == names.end()) {
                names.push_back(name);
            }
        }
    }
    return names;
}

} // namespace

ProgramCatalogues::~ProgramCatalogues() {
    if (m_programInstalled) {
        QCoreApplication::removeTranslator(&m_program);
    }
    if (m_toolkitInstalled) {
        QCoreApplication::removeTranslator(&m_toolkit);
    }
    if (m_directionSet) {
        QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
    }
}

QString ProgramCatalogues::Install(const QStringList& languages, const QStringList& folders,
                                   const QString& toolkitFolder) {
    std::vector<std::string> wanted;
    wanted.reserve(static_cast<std::size_t>(languages.size()));
    for (const QString& language : languages) {
        wanted.push_back(language.toStdString());
    }
    const QString name =
        QString::fromStdString(ChooseCatalogue(wanted, AvailableCatalogues(folders)));
    if (name.isEmpty()) {
        return {};
    }
    for (const QString& folder : folders) {
        if (m_program.load(kPrefix + name + kSuffix, folder)) {
            m_programInstalled = QCoreApplication::installTranslator(&m_program);
            break;
        }
    }
    if (!m_programInstalled) {
        return {};
    }
    // The windows follow the way the catalogue's language is written, whatever the toolkit's
    // catalogue of it says or lacks.
    QGuiApplication::setLayoutDirection(QLocale(name).textDirection());
    m_directionSet = true;
    // qtbase_pt_BR, else qtbase_pt; the toolkit has no catalogue for some languages.
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    for (const QString& toolkitName : {name, language}) {
        if (m_toolkit.load(QStringLiteral("qtbase_") + toolkitName, toolkitFolder)) {
            m_toolkitInstalled = QCoreApplication::installTranslator(&m_toolkit);
            break;
        }
    }
    return name;
}

QString ProgramCatalogues::InstallForDesktop(const QString& appDir) {
    QStringList languages = QLocale::system().uiLanguages();
#ifndef Q_OS_WIN
    // The toolkit reads LANGUAGE even where the C library's locale is "C", which gettext does
    // not: a session without a language is English, whatever LANGUAGE lists.
    if (MessagesLocaleIsC(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"))) {
        languages.clear();
    }
#endif
    return Install(languages,
                   {appDir + QLatin1Char('/') + QLatin1String(kBesideFolderName),
                    QLatin1String(kBuiltInFolder)},
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
