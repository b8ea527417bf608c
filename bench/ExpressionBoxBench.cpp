// One keystroke at the end of the expression box holding a long expression: the box takes
// texts of any length, so typing in a pasted expression of a million characters must stay
// usable. Runs on the offscreen platform: build/bin/expression_box_bench.
#include "controls/CSmartCombo.h"
#include "services/HistoryList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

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

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
