// A search as the user sees it, on Qt's offscreen platform: from the press of
// the button to both results written, and the part of it spent reading the
// list's lines out of the memo.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>

#include "platform/Application.h"
#include "platform/qt/Native.h"
#include "window/DeroulementU.h"
#include "window/ExerciceU.h"
#include "window/VeskU.h"

#include <memory>

namespace {

enum class Shape { Short, Wrapping };

// `lines` shown lines: short numbers, or long ones that the memo wraps in two.
QString List(int lines, Shape shape) {
    QString text;
    if (shape == Shape::Short) {
        for (int i = 0; i < lines; ++i) text += QString::number(i) + "\n";
    } else {
        for (int i = 0; i < lines / 2; ++i) text += QString(30, '0') + QString::number(i) + "\n";
    }
    return text;
}

struct Window {
    TFVesk form;
    Window(int lines, Shape shape) {
        form.Show();
        forms::native::Widget(form.MNombres)->setPlainText(List(lines, shape));
        forms::native::Widget(form.ECherche)->setText("7");
        QCoreApplication::processEvents();
    }
    void CheckShown(benchmark::State& state, int lines) {
        if (form.MNombres->Lines().Count() != lines) state.SkipWithError("the list does not show as expected");
    }
};

void Press(benchmark::State& state, Shape shape) {
    const int lines = static_cast<int>(state.range(0));
    Window w(lines, shape);
    w.CheckShown(state, lines);
    for (auto _ : state) forms::native::Widget(w.form.BCherche)->click();
    benchmark::DoNotOptimize(forms::native::Widget(w.form.EDe)->text());
}

void ReadLines(benchmark::State& state, Shape shape) {
    const int lines = static_cast<int>(state.range(0));
    Window w(lines, shape);
    w.CheckShown(state, lines);
    const forms::TStrings& shown = w.form.MNombres->Lines();
    for (auto _ : state) {
        const int count = shown.Count();
        for (int k = 0; k < count; ++k) benchmark::DoNotOptimize(shown[k]);
    }
}

// The first press after the list changed, when no line is laid out yet.
void PressAfterEdit(benchmark::State& state, Shape shape) {
    const int lines = static_cast<int>(state.range(0));
    Window w(lines, shape);
    const QString list = List(lines, shape);
    for (auto _ : state) {
        state.PauseTiming();
        forms::native::Widget(w.form.MNombres)->setPlainText(list);
        state.ResumeTiming();
        forms::native::Widget(w.form.BCherche)->click();
    }
}

// Qt's own part of that first press: laying the list out at the memo's width.
void LayOutAfterEdit(benchmark::State& state, Shape shape) {
    const int lines = static_cast<int>(state.range(0));
    Window w(lines, shape);
    const QString list = List(lines, shape);
    QTextDocument* document = forms::native::Widget(w.form.MNombres)->document();
    for (auto _ : state) {
        state.PauseTiming();
        forms::native::Widget(w.form.MNombres)->setPlainText(list);
        state.ResumeTiming();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            document->documentLayout()->blockBoundingRect(block);
        }
    }
}

// A press while the step window is open: to the results written (the step
// window follows later), or to the step window updated too.
void PressesWithStepWindow(benchmark::State& state, bool updateTimed) {
    const int lines = static_cast<int>(state.range(0));
    Window w(lines, Shape::Short);
    w.form.MontreDeroulement();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        forms::native::Widget(w.form.BCherche)->click();
        if (!updateTimed) state.PauseTiming();
        QCoreApplication::processEvents();
        if (!updateTimed) state.ResumeTiming();
    }
    benchmark::DoNotOptimize(forms::native::Widget(w.form.EDe)->text());
}

void PressWithStepWindow(benchmark::State& state) { PressesWithStepWindow(state, false); }

// The same while the step window plays its steps.
void PressWhilePlaying(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    Window w(lines, Shape::Short);
    w.form.MontreDeroulement();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        w.form.FDeroulement()->Joue();
        state.ResumeTiming();
        forms::native::Widget(w.form.BCherche)->click();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(forms::native::Widget(w.form.EDe)->text());
}

// One step of the step window, after a search of 100 lines: shown and drawn.
void OneStep(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    Window w(lines, Shape::Short);
    forms::native::Widget(w.form.BCherche)->click();
    w.form.MontreDeroulement();
    QCoreApplication::processEvents();
    TFDeroulement* step = w.form.FDeroulement();
    int k = 0;
    for (auto _ : state) {
        step->Va(k++ % 2);
        benchmark::DoNotOptimize(forms::native::Widget(step)->grab());
    }
}
void PressAndStepWindowUpdate(benchmark::State& state) { PressesWithStepWindow(state, true); }

// Opening the step window after a search: built, filled, and drawn once.
void OpenStepWindow(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Window>(lines, Shape::Short);
        forms::native::Widget(w->form.BCherche)->click();
        state.ResumeTiming();
        w->form.MontreDeroulement();
        benchmark::DoNotOptimize(forms::native::Widget(w->form.FDeroulement())->grab());
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}

// A new exercise of the level chosen (Arg: 0, 1, 2 for 10, 20, 100 values):
// drawn, its questions derived, the window filled and drawn.
void NewExercise(benchmark::State& state) {
    Window w(0, Shape::Short);
    w.form.MontreExercice();
    TFExercice* exercice = w.form.FExercice();
    exercice->CNiveau->SetItemIndex(static_cast<int>(state.range(0)));
    QCoreApplication::processEvents();
    int numero = 1;
    for (auto _ : state) {
        exercice->Ouvre(numero++ % vesk::DernierNumero + 1);
        benchmark::DoNotOptimize(forms::native::Widget(exercice)->grab());
    }
}

// `seq 1000000` on the clipboard (6.9 MB): a paste of it refused, as Ctrl+V
// makes it in the list (Arg 0), the exercise's answer field (1) and its
// number field (2), the refusal told; beside a bare read of the same clipboard.
QString Seq() {
    QString text;
    for (int i = 1; i <= 1000000; ++i) text += QString::number(i) + "\n";
    return text;
}

void PasteRefused(benchmark::State& state) {
    Window w(0, Shape::Short);
    w.form.MontreExercice();
    TFExercice* exercice = w.form.FExercice();
    forms::Application->OnException = [](const std::string&) {};
    QApplication::clipboard()->setText(Seq());
    QWidget* target = state.range(0) == 0   ? static_cast<QWidget*>(forms::native::Widget(w.form.MNombres))
                      : state.range(0) == 1 ? forms::native::Widget(exercice->EReponse)
                                            : forms::native::Widget(exercice->ENumero);
    exercice->EReponse->SetEnabled(true);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16");
        QApplication::sendEvent(target, &press);
        QCoreApplication::processEvents();  // the refusal is told
    }
    forms::Application->OnException = nullptr;
}

// The clipboard's text read and copied once, as a paste from another program
// receives it (within one process Qt would only share it).
void BareClipboardRead(benchmark::State& state) {
    QApplication::clipboard()->setText(Seq());
    for (auto _ : state) {
        const QString shared = QApplication::clipboard()->text();
        benchmark::DoNotOptimize(QString(shared.constData(), shared.size()));
    }
}

BENCHMARK(NewExercise)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(PasteRefused)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BareClipboardRead)->Unit(benchmark::kMillisecond);
BENCHMARK(PressWithStepWindow)->Arg(100);
BENCHMARK(PressWhilePlaying)->Arg(100);
BENCHMARK(OneStep)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(PressAndStepWindowUpdate)->Arg(100);
BENCHMARK(OpenStepWindow)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Press, short_lines, Shape::Short)->Arg(10)->Arg(100);
BENCHMARK_CAPTURE(ReadLines, short_lines, Shape::Short)->Arg(10)->Arg(100);
BENCHMARK_CAPTURE(Press, wrapping_lines, Shape::Wrapping)->Arg(10)->Arg(100);
BENCHMARK_CAPTURE(ReadLines, wrapping_lines, Shape::Wrapping)->Arg(10)->Arg(100);
BENCHMARK_CAPTURE(PressAfterEdit, short_lines, Shape::Short)->Arg(100);
BENCHMARK_CAPTURE(PressAfterEdit, wrapping_lines, Shape::Wrapping)->Arg(100);
BENCHMARK_CAPTURE(LayOutAfterEdit, wrapping_lines, Shape::Wrapping)->Arg(100);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    forms::TApplication application(argv[0]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
