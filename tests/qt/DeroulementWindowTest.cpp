// The step window, opened from the main window, on Qt's offscreen platform.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QClipboard>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "GuiTestSupport.h"
#include "window/DeroulementU.h"
#include "window/ExerciceU.h"
#include "window/VariantesU.h"

namespace {

QString Text(const QLabel* label) { return label->text(); }

// A list's grid: each group of positions is a row of positions (with the
// step's marks) above a row of values, after a row header, as many to a group
// as the grid's width shows. Where position p is: the cell of a positions' row
// that starts with its number, or (-1, -1).
QPoint PositionAt(const QTableWidget* grid, int p) {
    for (int r = 0; r < grid->rowCount(); r += 2) {
        for (int c = 1; c < grid->columnCount(); ++c) {
            const QTableWidgetItem* cell = grid->item(r, c);
            if (cell && cell->text().section(' ', 0, 0) == QString::number(p)) return {c, r};
        }
    }
    return {-1, -1};
}
QTableWidgetItem* PositionCell(const TFDeroulement* step, int p) {
    const QPoint at = PositionAt(Widget(step->GListe), p);
    return Widget(step->GListe)->item(at.y(), at.x());
}
QTableWidgetItem* ValueCell(const TFDeroulement* step, int p) {
    const QPoint at = PositionAt(Widget(step->GListe), p);
    return at.y() < 0 ? nullptr : Widget(step->GListe)->item(at.y() + 1, at.x());
}
// "4 M\n5": what the grid shows of position p.
QString Cell(const TFDeroulement* step, int p) {
    const auto text = [](const QTableWidgetItem* cell) { return cell ? cell->text() : QString(); };
    return text(PositionCell(step, p)) + "\n" + text(ValueCell(step, p));
}

// The main window with a list and a value typed, searched once.
struct Searched : ShownWindow {
    explicit Searched(const QString& list = "1\n3\n5\n5\n5\n8\n9", const QString& value = "5") {
        Type(list, value);
        Press();
    }
    TFDeroulement* Open() {
        QTest::keyClick(Widget(form->ECherche), Qt::Key_F2);
        return form->FDeroulement();
    }
};

// The window, frame included, within the area of its screen it may use.
bool FitsItsScreen(const QWidget* window) {
    const QRect room = window->screen()->availableGeometry();
    if (room.contains(window->frameGeometry())) return true;
    qWarning("%dx%d at %d,%d in %dx%d", window->frameGeometry().width(), window->frameGeometry().height(),
             window->frameGeometry().x(), window->frameGeometry().y(), room.width(), room.height());
    return false;
}

// Every text of the step window shown whole, in French typography: each caption within its control
// (wrapped where it is a Text), each cell within its column and row, and the
// window never scrolling sideways.
bool TextsAreWhole(QWidget* window) {
    static const QRegularExpression breakable(" [;:!?»](?!=)");  // French puts a no-break space there
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().contains(breakable)) {
            qWarning("%s: \"%s\" has a breakable space before its punctuation", qPrintable(label->objectName()),
                     qPrintable(label->text()));
            return false;
        }
        const bool wraps = label->wordWrap();
        const QFontMetrics metrics = label->fontMetrics();
        const int high = wraps ? label->heightForWidth(label->width()) : metrics.height();
        const int wide = wraps ? 0 : metrics.horizontalAdvance(label->text());
        if (high > label->height() || wide > label->width()) {
            qWarning("%s: \"%s\" needs %dx%d, has %dx%d", qPrintable(label->objectName()), qPrintable(label->text()),
                     wide, high, label->width(), label->height());
            return false;
        }
    }
    // A window flows to its width: a grid may scroll within itself, the window never sideways.
    for (QScrollArea* area : window->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly)) {
        if (area->horizontalScrollBar()->isVisible()) {
            qWarning("the window scrolls sideways: %d wide for %d", area->widget()->width(), area->viewport()->width());
            return false;
        }
    }
    for (QTableWidget* grid : window->findChildren<QTableWidget*>()) {
        for (int r = 0; r < grid->rowCount(); ++r) {
            for (int c = 0; c < grid->columnCount(); ++c) {
                const QTableWidgetItem* cell = grid->item(r, c);
                if (!cell) continue;
                QFont font = grid->font();
                if (cell->data(Qt::FontRole).isValid()) font = cell->data(Qt::FontRole).value<QFont>();
                const QFontMetrics metrics(font);
                if (metrics.horizontalAdvance(cell->text()) > grid->columnWidth(c) ||
                    metrics.height() > grid->rowHeight(r)) {
                    qWarning("%s: \"%s\" is cut", qPrintable(grid->objectName()), qPrintable(cell->text()));
                    return false;
                }
            }
        }
    }
    return true;
}

}  // namespace

class DeroulementWindowTest : public QObject {
    Q_OBJECT

private slots:
    void f2OpensItOnceBuiltLazily() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        QVERIFY(!w.form->FDeroulement());  // nothing built at start-up
        QTest::keyClick(Widget(w.form->MNombres), Qt::Key_F2);
        TFDeroulement* step = w.form->FDeroulement();
        QVERIFY(step);
        QVERIFY(Widget(step)->isVisible());
        QCOMPARE(Widget(step)->windowTitle(), QString("Déroulement — Recherche dichotomique"));
        QCOMPARE(Text(Widget(step->LEtat)), QString("Saisissez des nombres puis appuyez sur Cherche."));
        QTest::keyClick(Widget(w.form->BCherche), Qt::Key_F2);  // from any control: the same window
        QCOMPARE(w.form->FDeroulement(), step);
        QVERIFY(w.errors.empty());
    }

    void mainWindowGainsOnlyMenuAndHint() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        for (QWidget* target : {Widget(w.form)->findChild<QWidget*>("client"), static_cast<QWidget*>(Widget(w.form->GBTrouve)),
                                static_cast<QWidget*>(Widget(w.form->GBNombres))}) {
            QCOMPARE(target->contextMenuPolicy(), Qt::ActionsContextMenu);
            QCOMPARE(target->actions().size(), 3);
            QCOMPARE(target->actions().at(0)->text(), QString("Déroulement pas à pas…"));
            QCOMPARE(target->actions().at(0)->shortcut(), QKeySequence(Qt::Key_F2));
            QCOMPARE(target->actions().at(1)->text(), QString("Exercice…"));
            QCOMPARE(target->actions().at(1)->shortcut(), QKeySequence(Qt::Key_F3));
            QCOMPARE(target->actions().at(2)->text(), QString("Variantes…"));
            QCOMPARE(target->actions().at(2)->shortcut(), QKeySequence(Qt::Key_F4));
        }
        // The edits and the memo keep their own edit menus.
        for (QWidget* edit : {static_cast<QWidget*>(Widget(w.form->MNombres)), static_cast<QWidget*>(Widget(w.form->ECherche))}) {
            QCOMPARE(edit->contextMenuPolicy(), Qt::DefaultContextMenu);
        }
        QCOMPARE(Widget(w.form->BCherche)->toolTip(), QString("Entrée ou Espace : chercher — F2 : déroulement pas à pas"));
        Widget(w.form->GBNombres)->actions().front()->trigger();
        QVERIFY(w.form->FDeroulement() && Widget(w.form->FDeroulement())->isVisible());
        Widget(w.form->GBTrouve)->actions().at(1)->trigger();
        QVERIFY(w.form->FExercice() && Widget(w.form->FExercice())->isVisible());
        Widget(w.form)->findChild<QWidget*>("client")->actions().at(2)->trigger();
        QVERIFY(w.form->FVariantes() && Widget(w.form->FVariantes())->isVisible());
    }

    // Run on screens of 1024x768 and 800x600 too: beside the main window, the
    // step window covers none of it where both fit side by side, and never
    // Cherche nor the results; once the user has moved it, it stays there.
    void opensBesideTheMainWindowAndStaysWhereMoved() {
        Searched w;
        QVERIFY(w.Exposed());
        TFDeroulement* step = w.Open();
        QVERIFY(QTest::qWaitForWindowExposed(Widget(step)));
        const QRect room = Widget(step)->screen()->availableGeometry();
        const QRect main = Widget(w.form)->frameGeometry();
        const QRect shown = Widget(step)->frameGeometry();
        QVERIFY(room.contains(main));
        QVERIFY(room.contains(shown));
        const auto onScreen = [](QWidget* control) { return QRect(control->mapToGlobal(QPoint(0, 0)), control->size()); };
        QVERIFY(!shown.intersects(onScreen(Widget(w.form->BCherche))));
        QVERIFY(!shown.intersects(onScreen(Widget(w.form->GBTrouve))));
        if (room.width() >= 283 + 720) QVERIFY(!shown.intersects(main));
        // A window of the main one's, minimized with it only.
        QCOMPARE(Widget(step)->parentWidget(), Widget(w.form));
        QVERIFY(Widget(w.form)->windowFlags().testFlag(Qt::WindowMinimizeButtonHint) ||
                !Widget(w.form)->windowFlags().testFlag(Qt::CustomizeWindowHint));
        QVERIFY(Widget(step)->windowFlags().testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!Widget(step)->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(Widget(step)->windowFlags().testFlag(Qt::WindowCloseButtonHint));

        Widget(step)->move(40, 30);
        QTest::keyClick(Widget(step), Qt::Key_Escape);
        QVERIFY(!Widget(step)->isVisible());
        w.form->MontreDeroulement();  // as F2 does
        QVERIFY(Widget(step)->isVisible());
        QCOMPARE(Widget(step)->frameGeometry().topLeft(), QPoint(40, 30));
        QCOMPARE(Widget(w.form)->frameGeometry().topLeft(), main.topLeft());
    }

    // A halving step marks the loop test, the branch taken and the new Milieu.
    void marksEveryLineAStepRuns() {
        Searched w("1\n3\n5\n5\n5\n8\n9", "7");
        QVERIFY(w.Exposed());
        TFDeroulement* step = w.Open();
        step->Va(1);
        QList<int> marked;
        for (int row = 0; row < Widget(step->GAlgo)->rowCount(); ++row) {
            if (Widget(step->GAlgo)->item(row, 0)->data(Qt::UserRole).toBool()) marked << row;
        }
        QCOMPARE(marked, (QList<int>{3, 5, 6}));
        QCOMPARE(step->GAlgo->SelectedRow(), 5);  // the branch taken
    }

    void showsTheLastSearchFromItsFirstStep() {
        Searched w;  // searched before the window exists
        QVERIFY(w.Exposed());
        TFDeroulement* step = w.Open();
        QCOMPARE(Widget(step->GEtapes)->rowCount(), 9);
        QCOMPARE(step->GEtapes->SelectedRow(), 0);
        QCOMPARE(Text(Widget(step->LPhrase)), QString("Étape 1 sur 9\u00A0: Debut\u00A0:=\u00A01, Fin\u00A0:=\u00A07, Milieu\u00A0:=\u00A0(1\u00A0+\u00A07)\u00A0div\u00A02 = 4."));
        QCOMPARE(Cell(step, 4), QString("4 M\n5"));

        step->Va(5);
        w.Type("10\n20\n200\n200", "200");  // a new search goes back to the first step
        w.Press();
        QCOMPARE(Widget(w.form->EDe)->text(), QString("3"));  // the results at once; the step window just after
        QTRY_COMPARE(step->Etape(), 0);
        QCOMPARE(Text(Widget(step->LEtat)), QString("Recherche de X = 200 dans une liste de 4\u00A0nombres."));
        QCOMPARE(Widget(step->GEtapes)->item(Widget(step->GEtapes)->rowCount() - 1, 5)->text(), QString("de 3 à 4"));
    }

    void failedPressKeepsTheSearchAndSaysWhy() {
        Searched w;
        QVERIFY(w.Exposed());
        TFDeroulement* step = w.Open();
        w.Type("1\nabc", "5");
        w.Press();
        QCOMPARE(w.errors, (std::vector<std::string>{"'abc' is not a valid integer value"}));
        QCOMPARE(Text(Widget(step->LEtat)),
                 QString("La dernière recherche a échoué\u00A0: «\u00A0abc\u00A0» n’est pas un nombre entier. Voici la précédente."));
        QCOMPARE(Widget(step->GEtapes)->rowCount(), 9);  // the previous search stays
    }

    // Keys and buttons are tested on every backend (tests/behaviour); here the mouse: a row of
    // the table goes to its step, and each cell tells a screen reader its marks.
    void rowsOfTheTableGoToTheirStep() {
        Searched w;
        QVERIFY(w.Exposed());
        TFDeroulement* step = w.Open();
        QVERIFY(QTest::qWaitForWindowExposed(Widget(step)));
        Widget(step)->activateWindow();
        QTest::mouseClick(Widget(step->BSuivante), Qt::LeftButton);
        QCOMPARE(step->Etape(), 1);
        const QRect row = Widget(step->GEtapes)->visualItemRect(Widget(step->GEtapes)->item(4, 1));
        QTest::mouseClick(Widget(step->GEtapes)->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(step->Etape(), 4);
        QCOMPARE(ValueCell(step, 2)->data(Qt::AccessibleTextRole).toString(),
                 QString("position 2, valeur 3, dans la zone, i, comparée à X"));
        QVERIFY(w.errors.empty());
    }

    // At 250 % the window stays within the screen (scrolling what it cannot
    // show) and no text is cut, measured in Qt's own fonts, at every step.
    void textsStayWholeAt250Percent() {
        Searched w("1\n3\n5\n5\n5\n8\n9\n11\n13\n15", "13");
        QVERIFY(w.Exposed());
        TFDeroulement* step = w.Open();
        QVERIFY(QTest::qWaitForWindowExposed(Widget(step)));
        step->Agrandit(250);
        QVERIFY(FitsItsScreen(Widget(step)));
        for (int k = 0; k < Widget(step->GEtapes)->rowCount(); ++k) {
            step->Va(k);
            QVERIFY(TextsAreWhole(Widget(step)));
        }
        step->Agrandit(100);
        QVERIFY(w.errors.empty());
    }

    // A settings file that is missing or garbled gives the designed size and
    // pace, and no error.
    void settingsMissingOrGarbledGiveTheDefaults_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("garbled") << QByteArray("[General\nDeroulementZoom=\xff\xfe beaucoup\n\0\0=\nDeroulementDureeEtape=-7\n");
        QTest::newRow("out of range") << QByteArray("[General]\nDeroulementZoom=4000\nDeroulementDureeEtape=1234\n");
    }

    void settingsMissingOrGarbledGiveTheDefaults() {
        QFETCH(QByteArray, content);
        const QString path = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("dichotomie/dichotomie.ini");
        QDir().mkpath(QFileInfo(path).path());
        QFile::remove(path);
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        ShownWindow w;
        TFDeroulement step(w.form.get());
        QCOMPARE(step.Zoom(), 100);
        QCOMPARE(step.Minuteur.Interval(), 1000);
        QVERIFY(w.errors.empty());
        QFile::remove(path);
    }

    void keysInTheMainWindowStayThere() {
        Searched w;
        QVERIFY(w.Exposed());
        TFDeroulement* step = w.Open();
        Widget(w.form)->activateWindow();
        Widget(w.form->ECherche)->setFocus();
        Widget(w.form->ECherche)->setCursorPosition(1);
        QTest::keyClick(Widget(w.form->ECherche), Qt::Key_Left);
        QCOMPARE(Widget(w.form->ECherche)->cursorPosition(), 0);
        QCOMPARE(step->Etape(), 0);
    }

    // The exercise window at every level, with its longest texts: the hardest
    // list's statement, a wrong answer's reason, the summary with every
    // answer. Run with the step window at 96 and 120 DPI and at a scale of 2.
    void exerciseFitsItsScreenAndShowsItsTextsWhole_data() {
        QTest::addColumn<int>("niveau");
        QTest::newRow("10 values") << 0;
        QTest::newRow("20 values") << 1;
        QTest::newRow("100 values, some in $hex or above 255") << 2;
        QTest::newRow("10 values, some in $hex or above 255") << 4;
    }
    void exerciseFitsItsScreenAndShowsItsTextsWhole() {
        QFETCH(int, niveau);
        ShownWindow w;
        QVERIFY(w.Exposed());
        w.form->MontreExercice();
        TFExercice* exercice = w.form->FExercice();
        QVERIFY(exercice && QTest::qWaitForWindowExposed(Widget(exercice)));
        exercice->CNiveau->SetItemIndex(niveau);
        exercice->Ouvre(4217);
        QVERIFY(FitsItsScreen(Widget(exercice)));
        QVERIFY(TextsAreWhole(Widget(exercice)));
        QTableWidget* grid = Widget(exercice->GListe);
        for (const vesk::Question& q : exercice->Courant().Questions()) {
            exercice->Repond(q.Choix.empty() ? q.Bonne + 1 : static_cast<int>(q.Choix.front() == static_cast<vesk::Choix>(q.Bonne) ? q.Choix.back() : q.Choix.front()));
            QVERIFY2(TextsAreWhole(Widget(exercice)), qPrintable(QString::fromStdString(q.Texte)));
            // The position the step is about is in view with both its rows,
            // never a value under another value's positions.
            const int k = exercice->Courant().EtapeMontree();
            if (k < 0) continue;
            const vesk::Etape& e = exercice->Courant().Deroulement().Etapes[static_cast<std::size_t>(k)];
            const int p = e.Lue != 0 ? e.Lue : e.Milieu;
            if (p == 0) continue;
            const QPoint at = PositionAt(grid, p);
            QVERIFY2(at.y() >= 0, qPrintable(QString("position %1 is not in the grid").arg(p)));
            for (const int row : {at.y(), at.y() + 1}) {
                const QRect cell = grid->visualItemRect(grid->item(row, at.x()));
                QVERIFY2(grid->viewport()->rect().contains(cell),
                         qPrintable(QString("step %1: row %2 of position %3 is out of view").arg(k + 1).arg(row).arg(p)));
            }
        }
        QVERIFY(exercice->Courant().Fini());
        QCOMPARE(exercice->LScore->Caption(),
                 "0 bonne réponse sur " + std::to_string(exercice->Courant().Questions().size()) + " questions");
        QVERIFY(w.errors.empty());
    }

    // Answered by the keyboard alone, the focus goes from what answered one
    // question straight to what answers the next, so that a screen reader
    // reads no control in between (a field greyed or hidden with the focus
    // on it would hand it on down the Tab chain first).
    void theFocusGoesStraightToWhatAnswersTheNextQuestion() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        w.form->MontreExercice();
        TFExercice* exercice = w.form->FExercice();
        QVERIFY(exercice && QTest::qWaitForWindowExposed(Widget(exercice)));
        Widget(exercice)->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Widget(exercice)));
        exercice->Ouvre(4217);
        exercice->Focalise();
        QList<QWidget*> went;
        const QObject watching;  // the watch ends with the test, however it ends
        connect(qApp, &QApplication::focusChanged, &watching, [&](QWidget*, QWidget* now) { went << now; });
        for (int k = 0; const vesk::Question* q = exercice->Courant().Courante(); ++k) {
            went.clear();
            QWidget* answering = QApplication::focusWidget();
            if (q->Choix.empty()) {
                QCOMPARE(answering, static_cast<QWidget*>(Widget(exercice->EReponse)));
                QTest::keyClicks(answering, QString::number(q->Bonne));
                QTest::keyClick(answering, Qt::Key_Return);
            } else {
                QCOMPARE(answering, static_cast<QWidget*>(Widget(exercice->BChoix1)));
                QTest::keyClick(answering, Qt::Key_Space);
            }
            const vesk::Question* next = exercice->Courant().Courante();
            QWidget* const expected = !next                ? static_cast<QWidget*>(Widget(exercice->BRecommencer))
                                      : next->Choix.empty() ? static_cast<QWidget*>(Widget(exercice->EReponse))
                                                            : static_cast<QWidget*>(Widget(exercice->BChoix1));
            QCOMPARE(QApplication::focusWidget(), expected);
            for (QWidget* between : went) {
                QVERIFY2(between == expected, qPrintable(QString("after answer %1 the focus went by %2")
                                                             .arg(k + 1)
                                                             .arg(between ? between->objectName() : "nothing")));
            }
        }
        QVERIFY(w.errors.empty());
    }

    // Run at 96 and 120 DPI and at a scale of 2: the window fits the screen,
    // every text and cell is shown whole in every step, with no sideways
    // scrolling, and it is drawn in the screen's own pixels.
    void fitsItsScreenAndIsDrawnAtItsDensity_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("value");
        QTest::newRow("twelve lines, some typed otherwise") << "1\n300\n-1\n$FF\n5\n5\n5\n8\n9\n10\n11\n12" << "5";
        QStringList hundred;
        for (int k = 1; k <= 100; ++k) hundred << QString::number(k + 150);
        QTest::newRow("a hundred lines") << hundred.join('\n') << "250";
        QTest::newRow("in order as typed, not as bytes") << "100\n200\n300\n400\n600\n1000\n-1000" << "-300";
        QTest::newRow("a long value that fails") << "1\n2" << QString(120, 'x');
    }

    void fitsItsScreenAndIsDrawnAtItsDensity() {
        QFETCH(QString, list);
        QFETCH(QString, value);
        Searched w("1\n2", "2");
        QVERIFY(w.Exposed());
        w.form->MontreDeroulement();
        TFDeroulement* step = w.form->FDeroulement();
        QVERIFY(step && QTest::qWaitForWindowExposed(Widget(step)));
        const QString before = Widget(step->LEtat)->text();
        w.Type(list, value);
        w.Press();
        QTRY_VERIFY(Widget(step->LEtat)->text() != before);  // the step window follows the press
        w.errors.clear();
        QVERIFY(FitsItsScreen(Widget(step)));
        for (int k = 0; k < Widget(step->GEtapes)->rowCount(); ++k) {
            step->Va(k);
            QVERIFY(TextsAreWhole(Widget(step)));
            // The cell the step is about is in view.
            const vesk::Etape& e = step->Montree()->Etapes[static_cast<std::size_t>(k)];
            const int about = e.Lue != 0 ? e.Lue : e.Milieu;
            if (about != 0) {
                QVERIFY2(Widget(step->GListe)->viewport()->rect().contains(Widget(step->GListe)->visualItemRect(ValueCell(step, about))),
                         qPrintable(QString("step %1: position %2 is out of view").arg(k + 1).arg(about)));
            }
        }
        // The algorithm's line the step is at is in view (the window may be too narrow to show the
        // algorithm and the steps side by side, and too short to show them one under the other).
        QTest::keyClick(Widget(step), Qt::Key_End);
        const int last = step->Montree()->Etapes.back().Ligne;
        const QRect lastLine = Widget(step->GAlgo)->visualItemRect(Widget(step->GAlgo)->item(last, 0));
        QVERIFY2(Widget(step->GAlgo)->viewport()->rect().contains(lastLine), "the algorithm's line is out of view");
        const qreal ratio = qEnvironmentVariableIsSet("DICHOTOMIE_TEST_DPR") ? qgetenv("DICHOTOMIE_TEST_DPR").toDouble()
                                                                             : 1.0;
        QCOMPARE(Widget(step)->devicePixelRatioF(), ratio);
        QCOMPARE(Widget(step)->grab().size(), (QSizeF(Widget(step)->size()) * ratio).toSize());
    }

    // Every cell of the list, as drawn, on the desktop's palette and on
    // high-contrast ones switched to while the window shows a step: its text
    // readable on its background, and the range's border standing out from
    // the cells outside it.
    void listIsReadableOnEveryPalette_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("the desktop's") << QApplication::palette();
        QTest::newRow("high contrast, dark") << HighContrast(true);
        QTest::newRow("high contrast, light") << HighContrast(false);
    }

    void listIsReadableOnEveryPalette() {
        QFETCH(QPalette, palette);
        Searched w("1\n3\n5\n7\n9\n11\n13\n15\n17\n19", "13");
        QVERIFY(w.Exposed());
        TFDeroulement* step = w.Open();
        QVERIFY(QTest::qWaitForWindowExposed(Widget(step)));
        step->Va(1);  // 5 compared, the range 6 to 10, 8 the middle
        Widget(step)->setPalette(palette);
        const QImage image = Widget(step->GListe)->viewport()->grab().toImage();
        for (int p = 1; p <= 10; ++p) {
            for (const QTableWidgetItem* cell : {PositionCell(step, p), ValueCell(step, p)}) {
                const DrawnCell drawn = Drawn(image, Widget(step->GListe)->visualItemRect(cell));
                QVERIFY2(drawn.Contrast() >= forms::ReadableContrast,
                         qPrintable(QString("\"%1\": %2 on %3").arg(cell->text(), drawn.ink.name(), drawn.back.name())));
            }
        }
        QCOMPARE(PositionCell(step, 5)->data(Qt::UserRole).toInt(), static_cast<int>(forms::Border::Thick));
        const QRect inside = Widget(step->GListe)->visualItemRect(ValueCell(step, 6));
        const QColor border = image.pixelColor(inside.left(), inside.center().y());
        const QColor outside = Drawn(image, Widget(step->GListe)->visualItemRect(ValueCell(step, 4))).back;
        QVERIFY2(ContrastOf(border, outside) >= 3.0,
                 qPrintable(QString("range border %1 against %2").arg(border.name(), outside.name())));
        // The marks a class must see from the back: the zone against the
        // cells outside it, and the step's row of the table against the others.
        const QColor zone = Drawn(image, Widget(step->GListe)->visualItemRect(ValueCell(step, 6))).back;
        QVERIFY2(ContrastOf(zone, outside) >= forms::MarkContrast,
                 qPrintable(QString("the zone %1 against %2").arg(zone.name(), outside.name())));
        auto* table = Widget(step->GEtapes);
        const QImage rows = table->viewport()->grab().toImage();
        const QColor current = Drawn(rows, table->visualItemRect(table->item(1, 0))).back;
        const QColor other = Drawn(rows, table->visualItemRect(table->item(0, 0))).back;
        QVERIFY2(ContrastOf(current, other) >= forms::MarkContrast,
                 qPrintable(QString("the step's row %1 against %2").arg(current.name(), other.name())));
    }

    // A framed algorithm line keeps a clear pixel between its frame and the
    // tops and bottoms of its text ("[" and "]" reach highest), as the
    // Windows list view's rows do, at the designed size and enlarged.
    void framedLinesStayClearOfTheirText() {
        Searched w("1\n3\n5\n5\n5\n8\n9\n12\n15\n17\n21", "5");
        QVERIFY(w.Exposed());
        TFDeroulement* step = w.Open();
        QVERIFY(QTest::qWaitForWindowExposed(Widget(step)));
        auto* algo = Widget(step->GAlgo);
        for (const int zoom : {100, 150}) {
            step->Agrandit(zoom);
            for (int k = 0; k < static_cast<int>(step->Montree()->Etapes.size()); ++k) {
                step->Va(k);
                const QImage image = algo->viewport()->grab().toImage();
                for (const int line : step->Montree()->Etapes[static_cast<std::size_t>(k)].Lignes) {
                    const QRect cell = algo->visualItemRect(algo->item(line, 0)).intersected(image.rect());
                    const QColor back = Drawn(image, cell).back;
                    // Just inside the frame, above and below: nothing but the background.
                    const int inside = forms::native::Grid::ThickBorder;
                    for (const int y : {cell.top() + inside, cell.bottom() - inside}) {
                        for (int x = cell.left() + inside; x <= cell.right() - inside; ++x) {
                            QVERIFY2(image.pixelColor(x, y) == back,
                                     qPrintable(QString("zoom %1, step %2, line %3: ink at (%4, %5) just inside the frame")
                                                    .arg(zoom).arg(k + 1).arg(line + 1).arg(x).arg(y)));
                        }
                    }
                }
            }
        }
        step->Agrandit(100);
    }

    void closingTheMainWindowEndsTheProgramWithTheStepWindowOpen() {
        forms::Application->CreateForm(FVesk);
        QTimer::singleShot(0, Widget(FVesk), [] {
            FVesk->MontreDeroulement();
            FVesk->MontreExercice();
            QVERIFY(Widget(FVesk->FDeroulement())->isVisible());
            QVERIFY(Widget(FVesk->FExercice())->isVisible());
            Widget(FVesk)->close();
        });
        QTimer watchdog;
        watchdog.callOnTimeout([] { QCoreApplication::exit(99); });
        watchdog.start(5000);
        QCOMPARE(forms::Application->Run(), 0);
    }
};

int main(int argc, char** argv) {
    // The settings the step window keeps go to a folder of this run's own.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    forms::TApplication application(argv[0]);
    DeroulementWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DeroulementWindowTest.moc"
