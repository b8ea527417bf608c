// The yardstick for the start-up measurement: the least a Qt Widgets program does to show a
// dialog, one empty QDialog, shown modally.
#include <QApplication>
#include <QDialog>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.resize(480, 220);
    return dialog.exec();
}
