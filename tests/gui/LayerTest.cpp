// Parts of the forms layer that need Qt but no window of the program.
#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include "Application.h"
#include "Controls.h"
#include "Exception.h"

namespace {

// A memo whose paste entry points a test can call as Qt does.
struct PastingMemo : forms::TMemo {
    using forms::TMemo::TMemo;
    using forms::TMemo::canInsertFromMimeData;
    using forms::TMemo::insertFromMimeData;
};

// Held by shared_ptr because a data table copies its values into variants, and QMimeData can't be
// copied. An empty format gives an object that holds no data at all, which is a different case
// from a null pointer.
std::shared_ptr<QMimeData> Source(const QString& format, const QByteArray& data) {
    auto source = std::make_shared<QMimeData>();
    if (!format.isEmpty()) source->setData(format, data);
    return source;
}

}  // namespace

// Lets a QVariant carry the pointer, which addColumn and QFETCH rely on. It specialises a Qt
// template, so it has to stand outside any namespace and before its first use.
Q_DECLARE_METATYPE(std::shared_ptr<QMimeData>)

class LayerTest : public QObject {
    Q_OBJECT

private slots:
    void displayedMessage_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ends in a letter") << "'abc' is not a valid integer value"
                                          << "'abc' is not a valid integer value.";
        QTest::newRow("ends in a full stop") << "Done." << "Done.";
        QTest::newRow("ends in a sign before the full stop") << "Stop!" << "Stop!";
        QTest::newRow("ends in a digit") << "ligne 7" << "ligne 7.";
        // The last letter takes two bytes in the UTF-8 that toStdString hands over, so looking at
        // the last byte alone would not recognise a letter.
        QTest::newRow("ends in an accented letter") << "déjà" << "déjà.";
        QTest::newRow("empty") << "" << "";
    }
    void displayedMessage() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(forms::DisplayedMessage(message.toStdString()), shown);
    }

    void titleFromExecutable_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/dichotomie" << "dichotomie";
        // The directory goes first, then everything from the first full stop on: "Dicho.tomie.bin"
        // gives "Dicho", not "Dicho.tomie".
        QTest::newRow("cut at the first full stop") << "/opt/x/Dicho.tomie.bin" << "Dicho";
        QTest::newRow("rest in lower case") << "DICHOTOMIE" << "Dichotomie";
        // Only the characters after the first are lowered, and the first isn't raised: "xYZ"
        // becomes "xyz", not "Xyz".
        QTest::newRow("first character kept") << "/a/xYZ" << "xyz";
    }
    void titleFromExecutable() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(forms::TitleFromExecutable(path), title);
    }

    void memoInTheApplicationsFontCountsWrappedLines() {
        // A memo on its own, in whatever font the application has: a line of
        // printable ASCII that is too wide is counted as the lines it wraps into.
        QWidget window;
        auto* memo = new forms::TMemo(&window);
        memo->setGeometry(0, 0, 80, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        memo->setPlainText(QString(30, 'W') + "\n7");
        // Taken before the test asks for any layout itself, so the count can't lean on the call
        // below.
        const int counted = memo->Lines().Count();
        const QTextBlock first = memo->document()->firstBlock();
        // Called for its side effect: it lays the block out, and lineCount() reads that layout.
        memo->document()->documentLayout()->blockBoundingRect(first);
        QVERIFY(first.layout()->lineCount() > 1);
        // The one more is the line "7": if the W's wrap into 4 lines, the count is 5 and the last
        // index is 4.
        QCOMPARE(counted, first.layout()->lineCount() + 1);
        QCOMPARE(memo->Lines()[counted - 1], std::string("7"));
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
        PastingMemo memo(nullptr);
        memo.setPlainText("1\n3");
        // setPlainText leaves the cursor at the start, where "\n5" would go in ahead of the "1".
        memo.moveCursor(QTextCursor::End);
        QCOMPARE(memo.canInsertFromMimeData(source.get()), source && source->hasText());
        // Called even when the check above answers no, null source included, so the insertion
        // itself must leave the text alone.
        memo.insertFromMimeData(source.get());
        QCOMPARE(memo.toPlainText(), after);
    }

    void handlerExceptionsReachTheDisplay() {
        std::vector<std::string> shown;
        forms::Application->OnException = [&](const std::string& m) { shown.push_back(m); };
        forms::CallEventHandler([] { throw forms::EConvertError("bad"); });
        forms::CallEventHandler([] { throw std::runtime_error("other"); });
        // An int is no std::exception and carries no message, hence the fixed text expected below.
        forms::CallEventHandler([] { throw 42; });
        forms::CallEventHandler([] {});
        // The handler refers to the local list, so it is removed before the comparison, which
        // returns from the test when it fails.
        forms::Application->OnException = nullptr;
        QCOMPARE(shown, (std::vector<std::string>{"bad", "other", "Unknown error"}));
    }
};

int main(int argc, char** argv) {
    // Widgets need an application object, so it is built before the tests and outlives them.
    forms::TApplication application(argv[0]);
    LayerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LayerTest.moc"
