// Prints the palette a plain Qt program gets from the desktop it starts on, so a test can show
// that the desktop's colour scheme it sets up does reach Qt programs: window, window text, base
// and text, as #rrggbb on one line.
#include <QApplication>
#include <QPalette>
#include <QTextStream>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QPalette palette = QApplication::palette();
    QTextStream out(stdout);
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text}) {
        out << palette.color(role).name() << ' ';
    }
    out << '\n';
    return 0;
}
