// The window against input that is not what it seems, against the plain
// search command, and under long use.
#include <QClipboard>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <malloc.h>
#include <random>

#include "window/Cherche.h"
#include "platform/Controls.h"
#include "GuiTestSupport.h"

namespace {

QString NotInteger(const QString& text) { return "'" + text + "' is not a valid integer value"; }

// Pastes text into the list the way a user does: clipboard, then Ctrl+V.
void Paste(TFVesk& form, const QString& text) {
    form.MNombres->clear();
    QApplication::clipboard()->setText(text);
    form.MNombres->setFocus();
    QTest::keyClick(form.MNombres, Qt::Key_V, Qt::ControlModifier);
}

// The outcome the plain command gives for the lines a user typed: lines split
// at line breaks, with a last empty line not counted, as the list shows them.
QString CoreOutcome(const QString& typed, const QString& value) {
    QStringList lines = typed.split(QLatin1Char('\n'));
    if (lines.last().isEmpty()) lines.removeLast();
    forms::TStringList list;
    for (const QString& line : lines) list.Add(line.toStdString());
    try {
        const auto r = vesk::Cherche(list, value.toStdString());
        return QString::fromStdString(r.De + " " + r.A);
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
    void hugePasteIsRefusedAtOnce() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        QString huge;
        for (int i = 0; i < 100000; ++i) huge += QString::number(i % 1000) + "\n";
        QVERIFY(huge.size() > 380000);
        Paste(*w.form, huge);
        QCOMPARE(w.form->MNombres->document()->blockCount(), 100001);
        w.form->ECherche->setText("5");
        w.form->EDe->setText("kept");

        w.Press();
        QCOMPARE(w.errors, std::vector<std::string>{"La liste compte 100000 lignes ; elle en accepte 100 au plus"});
        // Counted without laying the list out: far-off lines are still not laid out.
        const QTextBlock far = w.form->MNombres->document()->findBlockByNumber(99000);
        QCOMPARE(far.layout()->lineCount(), 0);
        QCOMPARE(w.form->MNombres->toPlainText(), huge);
        QCOMPARE(w.form->EDe->text(), QString("kept"));

        // Still responsive: a short list searches at once.
        w.form->MNombres->setPlainText("5");
        w.Press();
        QCOMPARE(w.form->EDe->text(), QString("1"));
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
        const QString shown = w.form->MNombres->toPlainText();
        w.form->ECherche->setText(value);
        w.Press();
        if (outcome.startsWith('\'')) {
            QCOMPARE(w.errors.size(), std::size_t{1});
            QCOMPARE(QString::fromStdString(w.errors.front()), outcome);
            QVERIFY(w.form->EDe->text().isEmpty());
        } else {
            QVERIFY(w.errors.empty());
            QCOMPARE(w.form->EDe->text() + " " + w.form->EA->text(), outcome);
        }
        QCOMPARE(w.form->MNombres->toPlainText(), shown);  // nothing lost
        QCOMPARE(w.form->ECherche->text(), value);
    }

    void veryLongLinesWrapIntoMany() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        // Digits wrap anywhere: the first shown line is too large a number.
        const QString digits(2000, '1');
        Paste(*w.form, digits);
        w.form->ECherche->setText("1");
        w.Press();
        QCOMPARE(w.errors.size(), std::size_t{1});
        const QString message = QString::fromStdString(w.errors.front());
        const int shown = w.form->MNombres->Lines().Count();
        QVERIFY2(shown > 1, qPrintable(QString::number(shown)));
        if (shown > 100) {
            QCOMPARE(message, QString("La liste compte %1 lignes ; elle en accepte 100 au plus").arg(shown));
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
        QCOMPARE(w.form->MNombres->toPlainText(), words.trimmed());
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
            w.form->EDe->setText("-");
            w.form->EA->setText("-");
            w.Type(typed, value);
            w.Press();
            const QString got = w.errors.empty() ? w.form->EDe->text() + " " + w.form->EA->text()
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
        w.form->MNombres->setPlainText(list);
        std::size_t errors = 0;  // counted, not kept: keeping them would grow the heap
        forms::Application->OnException = [&](const std::string&) { ++errors; };
        const QString values[] = {"5", "abc", "99", "", "$10", "-1"};  // the 2nd and 4th fail
        auto press = [&](int i) {
            w.form->ECherche->setText(values[i % 6]);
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
        QCOMPARE(w.form->MNombres->toPlainText(), list);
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
        w.form->MNombres->setPlainText(list);
        int boxes = 0;
        auto round = [&](int i) {
            const bool failing = i % 2 == 1;
            w.form->ECherche->setFocus();
            w.form->ECherche->selectAll();
            QTest::keyClicks(w.form->ECherche, failing ? "z" : QString::number(i % 100));
            w.form->BCherche->setFocus();
            if (failing) {
                QTimer::singleShot(5, [&] {
                    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                        ++boxes;
                        box->done(0);
                    }
                });
            }
            QTest::keyClick(w.form->BCherche, Qt::Key_Space);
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
