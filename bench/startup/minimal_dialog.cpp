// The yardstick for the start-up measurement: the least a Qt Widgets program does to show a
// dialog with text, one QDialog holding one label, shown modally. The label makes the toolkit
// load its font list and open a font, as any real window does.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Hello"), &dialog));
    dialog.resize(480, 220);
    return dialog.exec();
}
