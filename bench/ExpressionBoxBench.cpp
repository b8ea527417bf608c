// One keystroke at the end of the expression box holding a long expression: the box takes
// texts of any length, so typing in a pasted expression of a million characters must stay
// usable. And a keystroke that the main window's box completes from a history read from a file
// of a million lines, read as the window reads it at start-up or on the thread the program
// reads it on. And Return in the main window, to its result drawn: the calculation, the history
// entry and the history file written, as the user's Return does. Runs on the offscreen
// platform: build/bin/expression_box_bench.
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

// Return with an expression of the reals set in the box of the main window, whose history holds
// state.range(0) entries, until the result box has drawn the result; the box is filled again
// (not timed) for the next round.
void ReturnToResult(benchmark::State& state) {
    QTemporaryDir dir;
    std::snprintf(g_szAppDir, sizeof g_szAppDir, "%s", dir.path().toUtf8().constData());
    {
        std::ofstream file(dir.filePath(QStringLiteral("history.ini")).toStdString(),
                           std::ios::binary);
        for (int i = 0; i < state.range(0); ++i) {
            file << i << "*3\r\n";
        }
    }
    const QString expression = QStringLiteral("(73.6*52-13.64+94*73)*(6-6+96)");
    CQuorvelDlg dialog;
    dialog.Create();
    dialog.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit* edit = dialog.GetDlgItemAs<CSmartCombo>(IDC_EXPRESSION)->lineEdit();
    auto* result = dialog.GetDlgItemAs<QLineEdit>(IDC_RESULT);
    edit->setFocus();
    for (auto _ : state) {
        state.PauseTiming();
        edit->setText(expression);
        result->clear();
        result->repaint();
        state.ResumeTiming();
        Key(edit, Qt::Key_Return, QStringLiteral("\r"));
        result->repaint();
        state.PauseTiming();
        if (result->text() != QStringLiteral("1024853.76")) {
            state.SkipWithError("Return gave no result");
            break;
        }
        state.ResumeTiming();
    }
    g_szAppDir[0] = '\0';
}

BENCHMARK(ReturnToResult)->Arg(10)->Arg(1'000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
