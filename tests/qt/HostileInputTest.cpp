// The window against input that is not what it seems, against the plain
// search command, and under long use.
#include <QClipboard>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <malloc.h>
#include <random>

#include "window/model/Cherche.h"
#include "platform/Conversions.h"
#include "platform/Controls.h"
#include "GuiTestSupport.h"

namespace {

QString NotInteger(const QString& text) { return "'" + text + "' is not a valid integer value"; }

// Pastes text into the list the way a user does: clipboard, then Ctrl+V.
void Paste(TFVesk& form, const QString& text) {
    Widget(form.MNombres)->clear();
    QApplication::clipboard()->setText(text);
    Widget(form.MNombres)->setFocus();
    QTest::keyClick(Widget(form.MNombres), Qt::Key_V, Qt::ControlModifier);
}

// The outcome the plain command gives for the lines a user typed: lines split
// at line breaks, with a last empty line not counted, as the list shows them.
QString CoreOutcome(const QString& typed, const QString& value) {
    QStringList lines = typed.split(QLatin1Char('\n'));
    if (lines.last().isEmpty()) lines.removeLast();
    forms::TStringList list;
    for (const QString& line : lines) list.Add(line.toStdString());
    try {
        const vesk::Resultat r = vesk::Effectue(list, value.toStdString());
        return QString::fromStdString(forms::DecimalText(r.De) + " " + forms::DecimalText(r.A));
    } catch (const forms::Exception& e) {
        return "error: " + QString::fromStdString(e.Message());
    }
}

// Bytes the heap holds for the program. Under a sanitizer or valgrind, whose
// allocators this does not see, it stays 0 and their own leak checks stand in.
long HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
}

}  // namespace

class HostileInputTest : public QObject {
    Q_OBJECT

private slots:
    void hugeListIsRefusedAtOnce() {
        // A list far too long, as one typed or kept from before: the press
        // refuses it without counting it to the end.
        ShownWindow w;
        QVERIFY(w.Exposed());
        QString huge;
        for (int i = 0; i < 100000; ++i) huge += QString::number(i % 1000) + "\n";
        Widget(w.form->MNombres)->setPlainText(huge);
        Widget(w.form->ECherche)->setText("5");
        Widget(w.form->EDe)->setText("kept");

        QCoreApplication::processEvents();
        w.Press();
        QCOMPARE(w.errors, std::vector<std::string>{"La liste compte plus de 100\u00A0lignes\u00A0; elle en accepte 100 au plus"});
        const QTextBlock far = Widget(w.form->MNombres)->document()->findBlockByNumber(99000);
        QCOMPARE(far.layout()->lineCount(), 0);  // never laid out
        QCOMPARE(Widget(w.form->MNombres)->toPlainText(), huge);
        QCOMPARE(Widget(w.form->EDe)->text(), QString("kept"));
    }

    // Each paste is either kept whole or refused with a message, the control
    // keeping what it had (its text, and its undo history: nothing was put in
    // and taken out again); a press then answers. That a refusal reads only
    // the start of a long paste is shown by PasteRulesTest, its time beside a
    // bare read of the clipboard by bench_press.
    void hostilePastesAreKeptWholeOrRefused_data() {
        QTest::addColumn<QString>("control");  // "memo" or "value"
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");  // what the control then holds; empty: refused
        QTest::addColumn<QString>("refusal");
        const QString tooManyLines = "Collage refusé\u00A0: la liste compterait plus de 100\u00A0lignes\u00A0; elle en accepte 100 au plus";
        QString shortLines;
        for (int i = 0; i < 1000000; ++i) shortLines += "7\n";
        QString hundred;
        for (int i = 0; i < 100; ++i) hundred += QString::number(i) + "\n";
        QTest::newRow("1,000,000 digits on one line") << "memo" << QString(1000000, '1') << "" << tooManyLines;
        QTest::newRow("20,000 digits on one line") << "memo" << QString(20000, '1') << "" << tooManyLines;
        QTest::newRow("1,000,000 short lines") << "memo" << shortLines << "" << tooManyLines;
        QTest::newRow("101 lines") << "memo" << hundred + "100" << "" << tooManyLines;
        QTest::newRow("100 lines") << "memo" << hundred << hundred << "";
        QTest::newRow("lone CRs") << "memo" << "1\r2\r3" << "1\n2\n3" << "";
        QTest::newRow("CR LF") << "memo" << "1\r\n2\r\n" << "1\n2\n" << "";
        QTest::newRow("a NUL") << "memo" << QString("1\n2") + QChar(0) + "3\n4" << QString("1\n2") + QChar(0) + "3\n4" << "";
        QTest::newRow("a line break into X=") << "value" << "5\n6" << ""
                                              << "Collage refusé\u00A0: le texte compte plusieurs lignes\u00A0; ce champ n’en prend qu’une";
        QTest::newRow("a spreadsheet's cell into X=") << "value" << "5\r\n" << "5" << "";
        QTest::newRow("1,000,000 lines into X=") << "value" << shortLines << ""
                                                 << "Collage refusé\u00A0: le texte compte plusieurs lignes\u00A0; ce champ n’en prend qu’une";
        QTest::newRow("1,000 characters into X=") << "value" << QString(999, '0') + "5" << QString(999, '0') + "5" << "";
        QTest::newRow("40,001 characters into X=") << "value" << QString(40000, '0') + "5" << ""
                                                   << "Texte refusé\u00A0: le champ compterait 40001\u00A0caractères\u00A0; il en accepte 1000 au plus";
    }

    void hostilePastesAreKeptWholeOrRefused() {
        QFETCH(QString, control);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QFETCH(QString, refusal);
        ShownWindow w;
        QVERIFY(w.Exposed());
        Widget(w.form->MNombres)->setPlainText("5\n7");
        Widget(w.form->ECherche)->setText("7");
        QWidget* target = control == "memo" ? static_cast<QWidget*>(Widget(w.form->MNombres)) : Widget(w.form->ECherche);
        const auto held = [&] {
            return control == "memo" ? Widget(w.form->MNombres)->toPlainText() : Widget(w.form->ECherche)->text();
        };
        const QString before = held();
        QApplication::clipboard()->setText(pasted);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        const bool undoBefore = control == "memo" ? Widget(w.form->MNombres)->document()->isUndoAvailable()
                                                  : Widget(w.form->ECherche)->isUndoAvailable();

        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();  // a refusal is told once the paste is over
        if (kept.isEmpty()) {
            QCOMPARE(w.errors, std::vector<std::string>{refusal.toStdString()});
            QCOMPARE(held(), before);
            const bool undoAfter = control == "memo" ? Widget(w.form->MNombres)->document()->isUndoAvailable()
                                                     : Widget(w.form->ECherche)->isUndoAvailable();
            QCOMPARE(undoAfter, undoBefore);
        } else {
            QVERIFY(w.errors.empty());
            QCOMPARE(held(), kept);
        }

        w.errors.clear();
        w.Press();
        QVERIFY(w.errors.size() <= 1);
    }

    // The error box fits the screen whatever the quoted text: a long one shows
    // its start, its length and how to copy it, and Ctrl+C copies it whole.
    void errorBoxFitsTheScreen_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a short text, shown whole") << "abc" << "'abc' is not a valid integer value.";
        QTest::newRow("40 characters, shown whole")
            << QString(40, 'a') << "'" + QString(40, 'a') + "' is not a valid integer value.";
        QTest::newRow("1,000 digits") << QString(1000, '1')
                                      << "'" + QString(20, '1') + "…' is not a valid integer value.\n\n"
                                         "Le texte cité compte 1000\u00A0caractères\u00A0; il est abrégé ici. Ctrl+C copie le message entier.";
        QTest::newRow("words that wrap") << QString("12 ").repeated(300).trimmed()
                                         << "'" + QString("12 ").repeated(6) + "12…' is not a valid integer value.\n\n"
                                            "Le texte cité compte 899\u00A0caractères\u00A0; il est abrégé ici. Ctrl+C copie le message entier.";
        const QString hebrew = QString("12 ") + QChar(0x05E9) + QChar(0x05DC) + QChar(0x05D5) + QChar(0x05DD);
        QTest::newRow("hebrew in the quote, set apart in a sentence read left to right")
            << hebrew << QString(QChar(0x200E)) + "'" + QChar(0x2068) + hebrew + QChar(0x2069) + "' is not a valid integer value.";
        QTest::newRow("many lines") << "1\n2\n3\n4\n5"
                                    << "'1…' is not a valid integer value.\n\n"
                                       "Le texte cité compte 9\u00A0caractères\u00A0; il est abrégé ici. Ctrl+C copie le message entier.";
    }

    void errorBoxFitsTheScreen() {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        ShownWindow w;
        QVERIFY(w.Exposed());
        forms::Application->OnException = nullptr;  // the real box
        Widget(w.form->ECherche)->setText(value);
        QRect box;
        QString copied;
        QString text;
        const QRect room = Widget(w.form)->screen()->availableGeometry();
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!open || !open->isVisible()) return;
            poll.stop();
            box = open->frameGeometry();
            text = open->text();
            QTest::keyClick(open, Qt::Key_C, Qt::ControlModifier);
            copied = QApplication::clipboard()->text();
            open->done(0);
        });
        QTimer::singleShot(5000, &poll, &QTimer::stop);
        poll.start();
        w.Press();
        QCOMPARE(text, shown);
        QVERIFY(!text.isRightToLeft());
        QCOMPARE(copied, "'" + value + "' is not a valid integer value.");  // exactly, no mark of the display's
        QVERIFY2(room.contains(box), qPrintable(QString("box %1x%2 at %3,%4 on a screen of %5x%6")
                                                    .arg(box.width()).arg(box.height()).arg(box.x()).arg(box.y())
                                                    .arg(room.width()).arg(room.height())));
    }

    // However large the scale, the window lies within the screen, scrolling
    // what it cannot show; where it fits, it opens where it was designed to.
    void windowFitsTheScreen() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        const QRect room = Widget(w.form)->screen()->availableGeometry();
        const QRect window = Widget(w.form)->frameGeometry();
        QVERIFY2(room.contains(window), qPrintable(QString("window %1x%2 at %3,%4 on a screen of %5x%6")
                                                       .arg(window.width()).arg(window.height()).arg(window.x())
                                                       .arg(window.y()).arg(room.width()).arg(room.height())));
        if (room.contains(QRect(192, 125, window.width(), window.height()))) QCOMPARE(window.topLeft(), QPoint(192, 125));
    }

    // A text of the user's that runs right to left, or turns the text after it
    // around, keeps to itself: the message around it reads as written.
    void quotedTextKeepsItsDirectionToItself() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        forms::Application->OnException = nullptr;
        // A control that would turn it around shows as its code, and turns nothing.
        Widget(w.form->MNombres)->setPlainText(QString(QChar(0x202E)) + "12abc");
        QCOMPARE(DismissBoxDuring([&] { w.Press(); }).text, QString("'<U+202E>12abc' is not a valid integer value."));
        // Letters that run right to left are set apart.
        const QString hebrew = QString("12 ") + QChar(0x05E9) + QChar(0x05DC);
        Widget(w.form->MNombres)->setPlainText(hebrew);
        const SeenBox seen = DismissBoxDuring([&] { w.Press(); });
        QCOMPARE(seen.text, QString(QChar(0x200E)) + "'" + QChar(0x2068) + hebrew + QChar(0x2069) +
                                "' is not a valid integer value.");
    }

    void linesThatAreNotWhatTheySeem_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("outcome");  // "de a", or the message
        QTest::newRow("tab before a number") << "1\n\t7" << "7" << NotInteger("\t7");
        QTest::newRow("windows line ends") << "1\r\n3\r\n5\r\n" << "3" << "2 2";
        QTest::newRow("old mac line ends") << "1\r3\r5" << "5" << "3 3";
        QTest::newRow("non-breaking space") << QString("1\n") + QChar(0x00A0) + "7" << "7"
                                            << NotInteger(QString(QChar(0x00A0)) + "7");
        QTest::newRow("em space") << QString(QChar(0x2003)) + "7" << "7"
                                  << NotInteger(QString(QChar(0x2003)) + "7");
        QTest::newRow("ideographic space") << QString("7") + QChar(0x3000) << "7"
                                           << NotInteger(QString("7") + QChar(0x3000));
        QTest::newRow("full-width digit") << QString(QChar(0xFF17)) << "7" << NotInteger(QString(QChar(0xFF17)));
        QTest::newRow("right-to-left mark") << QString(QChar(0x200F)) + "7" << "7"
                                            << NotInteger(QString(QChar(0x200F)) + "7");
        QTest::newRow("nul inside a line") << QString("7") + QChar(0) + "7" << "7"
                                           << NotInteger(QString("7") + QChar(0) + "7");
        QTest::newRow("line separator breaks a line") << QString("1") + QChar::LineSeparator + "2" << "2"
                                                      << "2 2";
        QTest::newRow("paragraph separator breaks a line") << QString("1") + QChar::ParagraphSeparator + "2"
                                                           << "1" << "1 1";
        QTest::newRow("value with a tab") << "7" << "\t7" << NotInteger("\t7");
        QTest::newRow("value with a non-breaking space") << "7" << QString("7") + QChar(0x00A0)
                                                         << NotInteger(QString("7") + QChar(0x00A0));
    }

    void linesThatAreNotWhatTheySeem() {
        QFETCH(QString, pasted);
        QFETCH(QString, value);
        QFETCH(QString, outcome);
        ShownWindow w;
        QVERIFY(w.Exposed());
        Paste(*w.form, pasted);
        const QString shown = Widget(w.form->MNombres)->toPlainText();
        Widget(w.form->ECherche)->setText(value);
        w.Press();
        if (outcome.startsWith('\'')) {
            QCOMPARE(w.errors.size(), std::size_t{1});
            QCOMPARE(QString::fromStdString(w.errors.front()), outcome);
            QVERIFY(Widget(w.form->EDe)->text().isEmpty());
        } else {
            QVERIFY(w.errors.empty());
            QCOMPARE(Widget(w.form->EDe)->text() + " " + Widget(w.form->EA)->text(), outcome);
        }
        QCOMPARE(Widget(w.form->MNombres)->toPlainText(), shown);  // nothing lost
        QCOMPARE(Widget(w.form->ECherche)->text(), value);
    }

    void veryLongLinesWrapIntoMany() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        // Digits wrap anywhere: the first shown line is too large a number.
        const QString digits(2000, '1');
        Paste(*w.form, digits);
        Widget(w.form->ECherche)->setText("1");
        w.Press();
        QCOMPARE(w.errors.size(), std::size_t{1});
        const QString message = QString::fromStdString(w.errors.front());
        const int shown = w.form->MNombres->Lines().Count();
        QVERIFY2(shown > 1, qPrintable(QString::number(shown)));
        if (shown > 100) {
            QCOMPARE(message, QString("La liste compte plus de 100\u00A0lignes\u00A0; elle en accepte 100 au plus"));
        } else {
            const QString first = QString::fromStdString(w.form->MNombres->Lines()[0]);
            QVERIFY(digits.startsWith(first));
            QCOMPARE(message, NotInteger(first));
        }

        // Words wrap at spaces: each shown line keeps its trailing space and fails.
        w.errors.clear();
        QString words;
        for (int i = 0; i < 40; ++i) words += "12 ";
        Paste(*w.form, words.trimmed());
        w.Press();
        QCOMPARE(w.errors.size(), std::size_t{1});
        const QString firstLine = QString::fromStdString(w.form->MNombres->Lines()[0]);
        QVERIFY(firstLine.endsWith(' '));
        QCOMPARE(QString::fromStdString(w.errors.front()), NotInteger(firstLine));
        QCOMPARE(Widget(w.form->MNombres)->toPlainText(), words.trimmed());
    }

    void typedListsMatchTheCommand() {
        // Random short lists typed key by key give what the plain command gives
        // for the same lines: any difference is the window's fault.
        ShownWindow w;
        QVERIFY(w.Exposed());
        std::mt19937 rng(4242);
        const QString alphabet = "0123456789999$x-+ aF";
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        auto token = [&] {
            if (pick(0, 3) > 0) return QString::number(pick(-300, 300));  // mostly numbers
            QString t;
            for (int i = pick(0, 5); i > 0; --i) t += alphabet[pick(0, int(alphabet.size()) - 1)];
            return t;
        };
        for (int round = 0; round < 150; ++round) {
            QStringList lines;
            for (int i = pick(0, 12); i > 0; --i) lines << token();
            if (pick(0, 1)) std::sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
                    return a.toInt() < b.toInt();
                });
            QString typed = lines.join('\n');
            if (pick(0, 2) == 0) typed += '\n';
            const QString value = pick(0, 4) ? lines.value(pick(0, int(lines.size())), "5") : token();

            w.errors.clear();
            Widget(w.form->EDe)->setText("-");
            Widget(w.form->EA)->setText("-");
            w.Type(typed, value);
            w.Press();
            const QString got = w.errors.empty() ? Widget(w.form->EDe)->text() + " " + Widget(w.form->EA)->text()
                                                 : "error: " + QString::fromStdString(w.errors.front());
            QCOMPARE(got, CoreOutcome(typed, value));
        }
    }

    void longUseDoesNotGrow() {
        // Presses mixing results and errors; memory settles after a warm-up.
        const int presses = qEnvironmentVariableIntValue("DICHOTOMIE_PRESSES") > 0
                                ? qEnvironmentVariableIntValue("DICHOTOMIE_PRESSES")
                                : 10000;
        ShownWindow w;
        QVERIFY(w.Exposed());
        QString list;
        for (int i = 0; i < 100; ++i) list += QString::number(i) + "\n";
        Widget(w.form->MNombres)->setPlainText(list);
        std::size_t errors = 0;  // counted, not kept: keeping them would grow the heap
        forms::Application->OnException = [&](const std::string&) { ++errors; };
        const QString values[] = {"5", "abc", "99", "", "$10", "-1"};  // the 2nd and 4th fail
        auto press = [&](int i) {
            Widget(w.form->ECherche)->setText(values[i % 6]);
            w.Press();
            if (i % 50 == 0) QCoreApplication::processEvents();
        };
        const int warmUp = presses / 10;
        for (int i = 0; i < warmUp; ++i) press(i);
        const long before = HeapInUse();
        for (int i = warmUp; i < presses; ++i) press(i);
        const long after = HeapInUse();
        qInfo("heap after %d presses: %+ld bytes since the warm-up", presses, after - before);
        std::size_t failing = 0;
        for (int i = 0; i < presses; ++i) failing += (i % 6 == 1 || i % 6 == 3);
        QCOMPARE(errors, failing);
        QVERIFY2(after - before < 64 * 1024, qPrintable(QString("the heap grew by %1 bytes").arg(after - before)));
        QCOMPARE(Widget(w.form->MNombres)->toPlainText(), list);
    }

    void errorBoxesAndEditsDoNotGrow() {
        // On a real X server, where each new message box used to cost Qt about
        // a kilobyte for good, and each edit a step of undo: rounds of typing a
        // value, leaving the edit and pressing, every other one raising the real
        // error box, which a timer dismisses.
        if (QGuiApplication::platformName() != "xcb") QSKIP("needs a real X server");
        ShownWindow w;
        QVERIFY(w.Exposed());
        forms::Application->OnException = nullptr;  // the real box
        QString list;
        for (int i = 0; i < 100; ++i) list += QString::number(i) + "\n";
        Widget(w.form->MNombres)->setPlainText(list);
        int boxes = 0;
        auto round = [&](int i) {
            const bool failing = i % 2 == 1;
            Widget(w.form->ECherche)->setFocus();
            Widget(w.form->ECherche)->selectAll();
            QTest::keyClicks(Widget(w.form->ECherche), failing ? "z" : QString::number(i % 100));
            Widget(w.form->BCherche)->setFocus();
            if (failing) {
                QTimer::singleShot(5, [&] {
                    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                        ++boxes;
                        box->done(0);
                    }
                });
            }
            QTest::keyClick(Widget(w.form->BCherche), Qt::Key_Space);
            QCoreApplication::processEvents();
        };
        const int rounds = 1200;
        for (int i = 0; i < rounds / 4; ++i) round(i);
        const long before = HeapInUse();
        for (int i = rounds / 4; i < rounds; ++i) round(i);
        const long after = HeapInUse();
        qInfo("heap after %d rounds: %+ld bytes since the warm-up", rounds, after - before);
        QCOMPARE(boxes, rounds / 2);
        // A new box for each error grew the heap by about 1.9 KB a box (1 MB
        // here); one box reused leaves under 0.2 KB a box of Qt's caches.
        QVERIFY2(after - before < 512 * 1024, qPrintable(QString("the heap grew by %1 bytes").arg(after - before)));
    }
};

int main(int argc, char** argv) {
    forms::TApplication application(argv[0]);
    HostileInputTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HostileInputTest.moc"
