// An icon theme of a test's own in a temporary directory, made the current theme while the
// object lives: it holds the program's icon, as a plain square of kColour, or no icon at all.
#pragma once

#include <QColor>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

class IconThemeStandIn {
public:
    static inline const QColor kColour{255, 0, 255};

    IconThemeStandIn(const QString& name, bool withProgramIcon)
        : m_oldPaths(QIcon::themeSearchPaths()), m_oldName(QIcon::themeName()) {
        const QString apps = m_dir.filePath(name + QStringLiteral("/32x32/apps"));
        QDir().mkpath(apps);
        QFile index(m_dir.filePath(name + QStringLiteral("/index.theme")));
        index.open(QIODevice::WriteOnly);
        index.write("[Icon Theme]\nName=" + name.toUtf8() +
                    "\nDirectories=32x32/apps\n\n[32x32/apps]\nSize=32\nType=Fixed\n");
        index.close();
        if (withProgramIcon) {
            QImage square(32, 32, QImage::Format_ARGB32);
            square.fill(kColour);
            square.save(apps + QStringLiteral("/quorvel.png"));
        }
        QIcon::setThemeSearchPaths({m_dir.path()});
        QIcon::setThemeName(name);
    }
    ~IconThemeStandIn() {
        QIcon::setThemeSearchPaths(m_oldPaths);
        QIcon::setThemeName(m_oldName);
    }
    IconThemeStandIn(const IconThemeStandIn&) = delete;
    IconThemeStandIn& operator=(const IconThemeStandIn&) = delete;

    // The colour in the middle of an icon at 32 pixels.
    static QColor Middle(const QIcon& icon) {
        return icon.pixmap(32, 32).toImage().pixelColor(16, 16);
    }

private:
    QTemporaryDir m_dir;
    QStringList m_oldPaths;
    QString m_oldName;
};
