// Parts of the forms layer that need Qt but no window of the program.
#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>

#include "Drawn.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/EventHandlers.h"
#include "platform/Exception.h"
#include "platform/Form.h"
#include "platform/Settings.h"
#include "platform/SettingsText.h"
#include "platform/qt/Native.h"

namespace {

using forms::native::Widget;

// A window to hold a control of the layer made on its own.
struct Host {
    QWidget window;
    forms::native::Area area{window};
};

std::shared_ptr<QMimeData> Source(const QString& format, const QByteArray& data) {
    auto source = std::make_shared<QMimeData>();
    if (!format.isEmpty()) source->setData(format, data);
    return source;
}


}  // namespace

Q_DECLARE_METATYPE(std::shared_ptr<QMimeData>)

class LayerTest : public QObject {
    Q_OBJECT

private slots:
    // Every shade of a grid's cells stays readable on the desktop's palette and
    // on high-contrast ones, as drawn: its text against its background; and a
    // thin border, which shows the searched range, stands out from the dimmed
    // cells outside it.
    void gridDrawsEveryShadeReadably_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("the desktop's") << QApplication::palette();
        QTest::newRow("high contrast, dark") << HighContrast(true);
        QTest::newRow("high contrast, light") << HighContrast(false);
    }

    void gridDrawsEveryShadeReadably() {
        QFETCH(QPalette, palette);
        Host host;
        forms::TStringGrid grid(host.area);
        QTableWidget* table = Widget(&grid);
        table->setPalette(palette);
        host.window.resize(480, 120);
        table->resize(480, 120);
        grid.SetSize(1, 4);
        const forms::CellStyle styles[] = {
            {},
            {.Background = forms::Shade::Dimmed},
            {.Background = forms::Shade::Highlighted, .Frame = forms::Border::Thin},
            {.Background = forms::Shade::Strong, .Frame = forms::Border::Thick, .Bold = true},
        };
        for (int c = 0; c < 4; ++c) {
            grid.SetCell(0, c, "88");
            grid.SetCellStyle(0, c, styles[c]);
        }
        grid.FitColumns({"88888"});
        host.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        const QImage image = table->viewport()->grab().toImage();
        for (int c = 0; c < 4; ++c) {
            const DrawnCell cell = Drawn(image, table->visualItemRect(table->item(0, c)));
            QVERIFY2(cell.Contrast() >= forms::ReadableContrast,
                     qPrintable(QString("shade %1: %2 on %3, contrast %4")
                                    .arg(c).arg(cell.ink.name(), cell.back.name()).arg(cell.Contrast())));
        }
        const QRect range = table->visualItemRect(table->item(0, 2));
        const QColor border = image.pixelColor(range.left(), range.center().y());
        const QColor outside = Drawn(image, table->visualItemRect(table->item(0, 1))).back;
        QVERIFY2(ContrastOf(border, outside) >= 3.0,
                 qPrintable(QString("border %1 against %2").arg(border.name(), outside.name())));
    }

    // A cell outside the grid is not set, on either side of it, and nothing
    // is made for it (as the Windows grid does).
    void gridIgnoresCellsOutsideIt() {
        Host host;
        forms::TStringGrid grid(host.area);
        grid.SetSize(2, 2);
        for (const auto& [row, column] : {std::pair(-1, 0), std::pair(2, 0), std::pair(0, -1), std::pair(0, 2)}) {
            grid.SetCell(row, column, "x");
            grid.SetCellStyle(row, column, {.Background = forms::Shade::Strong});
            grid.SetCellDescription(row, column, "x");
        }
        QCOMPARE(Widget(&grid)->rowCount(), 2);
        QCOMPARE(Widget(&grid)->columnCount(), 2);
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 2; ++c) QVERIFY(!Widget(&grid)->item(r, c));
        }
    }

    void displayedMessage_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ends in a letter") << "'abc' is not a valid integer value"
                                          << "'abc' is not a valid integer value.";
        QTest::newRow("ends in a full stop") << "Done." << "Done.";
        QTest::newRow("ends in a sign before the full stop") << "Stop!" << "Stop!";
        QTest::newRow("ends in a digit") << "ligne 7" << "ligne 7.";
        QTest::newRow("ends in an accented letter") << "déjà" << "déjà.";
        QTest::newRow("empty") << "" << "";
    }
    void displayedMessage() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(forms::native::DisplayedMessage(message.toStdString()), shown);
    }

    void memoInTheApplicationsFontCountsWrappedLines() {
        // A memo on its own, in whatever font the application has: a line of
        // printable ASCII that is too wide is counted as the lines it wraps into.
        Host host;
        forms::TMemo lines(host.area);
        QPlainTextEdit* memo = Widget(&lines);
        memo->setGeometry(0, 0, 80, 200);
        host.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        memo->setPlainText(QString(30, 'W') + "\n7");
        const int counted = lines.Lines().Count();
        const QTextBlock first = memo->document()->firstBlock();
        memo->document()->documentLayout()->blockBoundingRect(first);
        QVERIFY(first.layout()->lineCount() > 1);
        QCOMPARE(counted, first.layout()->lineCount() + 1);
        QCOMPARE(lines.Lines()[counted - 1], std::string("7"));
    }

    // What a paste or a drop may be handed: nothing at all (a selection nobody
    // owns), data with no text, or text. Only text changes the memo.
    void memoPastesOnlyText_data() {
        QTest::addColumn<std::shared_ptr<QMimeData>>("source");
        QTest::addColumn<QString>("after");
        QTest::newRow("no source") << std::shared_ptr<QMimeData>() << "1\n3";
        QTest::newRow("no data") << Source({}, {}) << "1\n3";
        QTest::newRow("an image only") << Source("image/png", "\x89PNG") << "1\n3";
        QTest::newRow("rich text only") << Source("text/html", "<b>7</b>") << "1\n3";
        QTest::newRow("text") << Source("text/plain", "\n5") << "1\n3\n5";
    }
    void memoPastesOnlyText() {
        QFETCH(std::shared_ptr<QMimeData>, source);
        QFETCH(QString, after);
        Host host;
        forms::TMemo control(host.area);
        auto& memo = static_cast<forms::native::Memo&>(control.Part());  // its paste entry points, as Qt calls them
        memo.setPlainText("1\n3");
        memo.moveCursor(QTextCursor::End);
        QCOMPARE(memo.canInsertFromMimeData(source.get()), source && source->hasText());
        memo.insertFromMimeData(source.get());
        QCOMPARE(memo.toPlainText(), after);
    }

    // Undo history is dropped on leaving a control after many edits, with the
    // text and the cursor as they were; a few edits keep it.
    void undoHistoryIsBounded_data() {
        QTest::addColumn<int>("edits");
        QTest::addColumn<bool>("undoKept");
        QTest::newRow("a few edits") << 5 << true;
        QTest::newRow("as many as kept") << forms::UndoStepsKept << true;
        QTest::newRow("one more than kept") << forms::UndoStepsKept + 1 << false;
    }
    void undoHistoryIsBounded() {
        QFETCH(int, edits);
        QFETCH(bool, undoKept);
        Host host;
        forms::TEdit editControl(host.area);
        forms::TMemo memoControl(host.area);
        QLineEdit* edit = Widget(&editControl);
        QPlainTextEdit* memo = Widget(&memoControl);
        memo->setGeometry(0, 40, 200, 200);
        host.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        for (QWidget* control : {static_cast<QWidget*>(edit), static_cast<QWidget*>(memo)}) {
            control->setFocus();
            for (int i = 0; i < edits; ++i) QTest::keyClick(control, Qt::Key_A);
        }
        edit->setCursorPosition(edits - 2);
        edit->setModified(true);
        edit->setFocus();
        memo->setFocus();
        edit->setFocus();
        QCOMPARE(edit->isUndoAvailable(), undoKept);
        QCOMPARE(memo->document()->isUndoAvailable(), undoKept);
        QCOMPARE(edit->text(), QString(edits, 'a'));
        QCOMPARE(memo->toPlainText(), QString(edits, 'a'));
        QCOMPARE(edit->cursorPosition(), edits - 2);
        QVERIFY(edit->isModified());
    }

    void unsoundDescriptionsAndMissingControlsThrow() {
        const forms::ControlDescription rows[] = {
            {forms::ControlKind::Edit, "E", "Nowhere", {0, 0, 10, 10}, "", 0}};
        forms::FormDescription form{.Name = "F", .Caption = "", .Bounds = {0, 0, 100, 100},
                                    .Color = forms::SystemColor::BtnFace, .Font = {"", -13},
                                    .PixelsPerInch = 96, .TextHeight = 16, .Controls = rows};
        QVERIFY_THROWS_EXCEPTION(std::logic_error, forms::TForm{form});
        form.Controls = std::span(rows, 0);
        forms::TForm empty(form);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, empty.Control<forms::TEdit>("E"));
    }

    // The settings file under the program's fixed name, whatever the test's
    // file is called; the other lines of the file kept.
    void settingsAreKeptUnderTheProgramsName() {
        QTemporaryDir home;
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        const QString path = home.filePath("dichotomie/dichotomie.ini");
        QVERIFY(QDir().mkpath(home.filePath("dichotomie")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nAutre=x\nZoom=125\n");
        file.close();
        QCOMPARE(forms::ReadSetting("Zoom", 100, 100, 250), 125);
        forms::WriteSetting("Zoom", 250);
        forms::WriteSetting("Pas", 7);
        QCOMPARE(forms::ReadSetting("Zoom", 100, 100, 250), 250);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[General]\nAutre=x\nZoom=250\nPas=7\n"));
        QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"dichotomie"});
        QCOMPARE(QDir(home.filePath("dichotomie")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"dichotomie.ini"});
    }

    // What may stand in the settings file's place, or in its folder's: none of
    // it is read, written through or waited on; the program goes on with its
    // defaults. `kept` is what the test then finds where it put it.
    void settingsOnlyInARegularFileOfTheirOwn_data() {
        QTest::addColumn<QString>("made");
        QTest::addColumn<int>("read");    // what ReadSetting then gives
        QTest::addColumn<bool>("saved");  // whether a write then reads back
        QTest::newRow("a symlink to a file of the user's") << "file symlink" << 100 << false;
        QTest::newRow("a FIFO") << "fifo" << 100 << false;
        QTest::newRow("a folder") << "folder" << 100 << false;
        QTest::newRow("a file larger than the program writes") << "large" << 100 << false;
        QTest::newRow("the settings folder a symlink") << "folder symlink" << 100 << false;
        QTest::newRow("a lock folder left beside the file") << "lock" << 125 << true;
    }

    void settingsOnlyInARegularFileOfTheirOwn() {
        QFETCH(QString, made);
        QFETCH(int, read);
        QFETCH(bool, saved);
        QTemporaryDir home;
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        const QDir folder(home.filePath("dichotomie"));
        const QString path = folder.filePath("dichotomie.ini");
        const QString elsewhere = home.filePath("elsewhere.ini");  // a file the test owns
        const QByteArray owned = "[General]\nZoom=125\n";
        QFile other(elsewhere);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write(owned);
        other.close();
        QVERIFY(QDir().mkpath(made == "folder symlink" ? home.filePath("real") : folder.path()));

        if (made == "file symlink") QVERIFY(QFile::link(elsewhere, path));
        if (made == "fifo") QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (made == "folder") QVERIFY(QDir().mkpath(path));
        if (made == "large" || made == "lock") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(owned);
            if (made == "large") file.write(QByteArray(forms::MostSettingsBytes, '\n'));
        }
        if (made == "lock") QVERIFY(QDir().mkpath(path + ".lock"));
        if (made == "folder symlink") {
            QVERIFY(QFile::copy(elsewhere, home.filePath("real/dichotomie.ini")));
            QVERIFY(QFile::link(home.filePath("real"), folder.path()));
        }
        const QFileInfo before(path);

        QCOMPARE(forms::ReadSetting("Zoom", 100, 100, 250), read);
        forms::WriteSetting("Zoom", 200);
        QCOMPARE(forms::ReadSetting("Zoom", 100, 100, 250), saved ? 200 : read);

        QVERIFY(other.open(QIODevice::ReadOnly));
        QCOMPARE(other.readAll(), owned);  // never written through a link
        const QFileInfo after(path);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isDir(), before.isDir());
        if (made == "large") QCOMPARE(after.size(), before.size());
        if (made == "folder symlink") {
            QFile real(home.filePath("real/dichotomie.ini"));
            QVERIFY(real.open(QIODevice::ReadOnly));
            QCOMPARE(real.readAll(), owned);
        }
        if (made == "fifo") {
            struct stat about {};
            QCOMPARE(lstat(QFile::encodeName(path).constData(), &about), 0);
            QVERIFY(S_ISFIFO(about.st_mode));
        }
    }
};

int main(int argc, char** argv) {
    forms::TApplication application(argv[0]);
    LayerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LayerTest.moc"
