// One keystroke at the end of the expression box holding a long expression: the box takes
// texts of any length, so typing in a pasted expression of a million characters must stay
// usable. And a keystroke that the main window's box completes from a history read from a file
// of a million lines, read as the window reads it at start-up or on the thread the program
// reads it on. Runs on the offscreen platform: build/bin/expression_box_bench.
#include "app/CQuorvelDlg.h"
#include "controls/CSmartCombo.h"
#include "services/HistoryList.h"
#include "services/HistoryLoader.h"
#include "services/ModuleDir.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

void TypeAtTheEnd(benchmark::State& state) {
    HistoryList history;
    history.AddHistory("1+2", false);
    CSmartCombo box;
    box.SetHistory(&history);
    box.resize(400, 24);
    box.show();
    QString text = QStringLiteral("1+").repeated(static_cast<qsizetype>(state.range(0) / 2));
    box.lineEdit()->setText(text);
    box.lineEdit()->setFocus();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
        QApplication::sendEvent(box.lineEdit(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
        QApplication::sendEvent(box.lineEdit(), &release);
        // The box draws what was typed, as it would before the next key.
        box.lineEdit()->repaint();
    }
    state.SetLabel(std::to_string(box.lineEdit()->text().size()) + " characters at the end");
}

BENCHMARK(TypeAtTheEnd)->Arg(1'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void Key(QWidget* widget, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// A ( typed into the empty box of the main window completes to the history's last entry, which
// comes last in a file of a million lines; two Backspaces (not timed) empty the box again.
// Argument 0: the window reads the file as it is set up; 1: on the program's thread, once the
// window has drawn itself.
void CompleteFromTheHistory(benchmark::State& state) {
    QTemporaryDir dir;
    std::snprintf(g_szAppDir, sizeof g_szAppDir, "%s", dir.path().toUtf8().constData());
    const std::string path = dir.filePath(QStringLiteral("history.ini")).toStdString();
    {
        std::ofstream file(path, std::ios::binary);
        for (int i = 0; i < 1'000'000; ++i) {
            file << i % 100 << "\r\n";
        }
        file << "(7*191)\r\n";
    }
    HistoryLoader loader(path);
    CQuorvelDlg dialog;
    if (state.range(0) == 1) {
        dialog.LoadHistoryOnceDrawn([&loader] { return loader.Start(); });
    }
    dialog.Create();
    dialog.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&dialog));
    static_cast<void>(QTest::qWaitFor([&dialog] { return !dialog.HistoryPending(); }));
    QLineEdit* edit = dialog.GetDlgItemAs<CSmartCombo>(IDC_EXPRESSION)->lineEdit();
    edit->setFocus();
    for (auto _ : state) {
        Key(edit, Qt::Key_ParenLeft, QStringLiteral("("));
        edit->repaint();
        state.PauseTiming();
        if (edit->text() != QStringLiteral("(7*191)")) {
            state.SkipWithError("the key did not complete");
            break;
        }
        Key(edit, Qt::Key_Backspace, QString());
        Key(edit, Qt::Key_Backspace, QString());
        state.ResumeTiming();
    }
    g_szAppDir[0] = '\0';
}

BENCHMARK(CompleteFromTheHistory)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
