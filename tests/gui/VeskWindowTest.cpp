// The window on Qt's offscreen platform. Run at two screen densities: the one
// the window was designed for (every bound as designed) and the common 96 DPI
// (bounds scaled, outer size kept); DICHOTOMIE_TEST_DPI names the one expected.
#include <QAccessible>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "platform/Controls.h"
#include "GuiTestSupport.h"
#include "app/MainIcon.h"
#include "app/MainIcon.xpm"

namespace {

// Drives the main window as a user would, by typing, clicking and pressing keys, and compares what
// it shows with fixed expectations. Tests that need a window build a ShownWindow of their own, so
// text, focus and recorded errors do not carry over between them. The usual path is Type, then
// Press, then a look at `errors` and at the two result edits. Sizes are written as designed at 120
// DPI and pass through Scaled before they are compared, so one table serves both densities. The
// closing test runs the application's real main loop, and Qt Test calls slots in declaration
// order, so it has to stay last.
int ScreenDpi() { return static_cast<int>(std::lround(QGuiApplication::primaryScreen()->logicalDotsPerInch())); }
// Rounds to the nearest pixel. At 120 DPI a length is unchanged; at 96 DPI 225 becomes 180, and 81
// becomes 64.8 and so 65.
int Scaled(int designed) { return static_cast<int>(std::lround(designed * ScreenDpi() / 120.0)); }
QString NotInteger(const QString& text) { return "'" + text + "' is not a valid integer value"; }

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once per row.
class VeskWindowTest : public QObject {
    Q_OBJECT

private slots:
    void screenIsTheOneAskedFor() {
        const QByteArray wanted = qgetenv("DICHOTOMIE_TEST_DPI");
        QVERIFY2(!wanted.isEmpty(), "DICHOTOMIE_TEST_DPI is not set");
        // toInt gives 0 for text that is not a number, so a mistyped variable fails here instead
        // of passing unnoticed.
        QCOMPARE(ScreenDpi(), wanted.toInt());
    }

    void drawsAtTheScreensDensity() {
        // The layout is the same in logical pixels at any device pixel ratio; what
        // is drawn, the icon included, uses the screen's own pixels.
        ShownWindow w;
        QVERIFY(w.Exposed());
        const qreal ratio = qEnvironmentVariableIsSet("DICHOTOMIE_TEST_DPR")
                                ? qgetenv("DICHOTOMIE_TEST_DPR").toDouble()
                                : 1.0;
        QCOMPARE(w.form->devicePixelRatioF(), ratio);
        const QPixmap shot = w.form->grab();
        // grab() returns device pixels while size() is in logical ones, hence the factor: a 32 by
        // 32 area at ratio 2 is 64 by 64 pixels.
        QCOMPARE(shot.size(), (QSizeF(w.form->size()) * ratio).toSize());

        const QPixmap icon = forms::QtIcon(MainIcon()).pixmap(QSize(32, 32), ratio);
        QCOMPARE(icon.size(), (QSizeF(32, 32) * ratio).toSize());
        // Not an enlargement of the small image: the image drawn for that density.
        QImage drawn = QImage(ratio >= 2 ? MainIcon2xXpm : MainIconXpm).convertToFormat(QImage::Format_ARGB32);
        drawn.setDevicePixelRatio(ratio);
        // Only ratios 1 and 2 have a stored image of exactly the size asked for, so pixels are
        // compared there alone. QCOMPARE on images also checks format and device pixel ratio,
        // which is why both sides are converted to ARGB32 and `drawn` is given the ratio.
        if (ratio == 1.0 || ratio == 2.0) QCOMPARE(icon.toImage().convertToFormat(QImage::Format_ARGB32), drawn);
    }

    void iconIs32By32In16Colours() {
        const QImage image = QImage(MainIconXpm).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(32, 32));
        // The set holds distinct ARGB values, so a transparent pixel uses up one of the 16 places
        // as well.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
        QVERIFY(colours.size() <= 16);
    }

    void windowSettings() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        QCOMPARE(w.form->windowTitle(), QString("Recherche dichotomique"));
        // Compared without Scaled, because the outer size stays the same at both densities. The
        // font does follow the density: 13 pixels at 120 DPI, 10 at 96 (10.4 rounded).
        QCOMPARE(w.form->frameGeometry().size(), QSize(283, 480));
        QCOMPARE(w.form->frameGeometry().topLeft(), QPoint(192, 125));
        QCOMPARE(w.form->palette().color(QPalette::Window), w.form->palette().color(QPalette::Button));
        const QFont font = w.form->font();
        // value(0) gives an empty string when the font has no family, so that case fails the
        // comparison instead of reading past the list.
        QCOMPARE(font.families().value(0), QString("MS Sans Serif"));
        QCOMPARE(font.pixelSize(), Scaled(13));
        for (QWidget* child : w.form->findChildren<QWidget*>()) QCOMPARE(child->font(), font);
    }

    // Bounds are as designed and relative to the parent; an empty parent stands for the widget
    // named "client". Captions are compared for labels, the button and group boxes only, so the
    // empty ones of the edits and the memo are just fillers.
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("caption");
        QTest::newRow("LX") << "LX" << "" << QRect(16, 32, 15, 16) << "X=";
        QTest::newRow("BCherche") << "BCherche" << "" << QRect(176, 24, 75, 25) << "Cherche";
        QTest::newRow("ECherche") << "ECherche" << "" << QRect(40, 24, 121, 24) << "";
        QTest::newRow("GBTrouve") << "GBTrouve" << "" << QRect(24, 328, 225, 81) << "X trouvé";
        QTest::newRow("LDe") << "LDe" << "GBTrouve" << QRect(8, 32, 16, 16) << "de";
        QTest::newRow("LA") << "LA" << "GBTrouve" << QRect(112, 32, 8, 16) << "à";
        QTest::newRow("EDe") << "EDe" << "GBTrouve" << QRect(32, 32, 73, 24) << "";
        QTest::newRow("EA") << "EA" << "GBTrouve" << QRect(136, 32, 73, 24) << "";
        QTest::newRow("GBNombres") << "GBNombres" << "" << QRect(24, 80, 225, 201) << "Nombres";
        QTest::newRow("MNombres") << "MNombres" << "GBNombres" << QRect(16, 32, 185, 153) << "";
    }

    void controls() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, bounds);
        QFETCH(QString, caption);
        ShownWindow w;
        QVERIFY(w.Exposed());
        auto* control = w.form->Control<QWidget>(name.toStdString());
        QVERIFY(control);
        QCOMPARE(control->objectName(), name);
        if (parent.isEmpty()) {
            QCOMPARE(control->parentWidget()->objectName(), QString("client"));
        } else {
            QCOMPARE(control->parentWidget()->objectName(), parent);
        }
        const QRect g = control->geometry();
        // Each edge and each size is scaled on its own. At 96 DPI GBTrouve, designed at (24, 328)
        // and 225 by 81, is expected at (19, 262) and 180 by 65.
        QCOMPARE(g.topLeft(), QPoint(Scaled(bounds.left()), Scaled(bounds.top())));
        QCOMPARE(g.height(), Scaled(bounds.height()));
        // A label's width depends on the font really in use, so it is measured from the caption;
        // the width in the table's row is not used for labels.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), caption);
            QCOMPARE(g.width(), label->fontMetrics().horizontalAdvance(caption));  // sized to its text
        } else {
            QCOMPARE(g.width(), Scaled(bounds.width()));
        }
        if (auto* button = qobject_cast<QPushButton*>(control)) QCOMPARE(button->text(), caption);
        if (auto* box = qobject_cast<QGroupBox*>(control)) {
            QCOMPARE(box->title(), caption);
            QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        }
        // The memo is a QPlainTextEdit, not a QLineEdit, so its row skips this block and is
        // checked for name, parent and bounds only.
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            QVERIFY(edit->text().isEmpty());
            QVERIFY(!edit->isReadOnly());
        }
    }

    void fieldsReferToTheirControls() {
        ShownWindow w;
        const std::pair<QWidget*, const char*> fields[] = {
            {w.form->BCherche, "BCherche"}, {w.form->ECherche, "ECherche"}, {w.form->LX, "LX"},
            {w.form->GBTrouve, "GBTrouve"}, {w.form->EDe, "EDe"},           {w.form->EA, "EA"},
            {w.form->LDe, "LDe"},           {w.form->LA, "LA"},             {w.form->GBNombres, "GBNombres"},
            {w.form->MNombres, "MNombres"}};
        for (const auto& [field, name] : fields) {
            // The null check comes before objectName() is called, and prints which field is unset.
            QVERIFY2(field, name);
            QCOMPARE(field->objectName(), QString(name));
        }
    }

    void memoSettings() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        QCOMPARE(w.form->MNombres->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(w.form->MNombres->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Wrapping at the widget's width is what wrappedLinesCountAsShown relies on: with no
        // wrapping its 61 digits would stay one line.
        QCOMPARE(w.form->MNombres->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QTest::keyClicks(w.form->MNombres, "1");
        QTest::keyClick(w.form->MNombres, Qt::Key_Return);
        QTest::keyClicks(w.form->MNombres, "2");
        QCOMPARE(w.form->MNombres->toPlainText(), QString("1\n2"));
    }

    void memoFrameIsWholeAtEveryDensity() {
        // The frame's lines, on all four sides, at any device pixel ratio: the
        // outermost pixels of the memo on screen are a line darker than both its
        // text area and the window around it. Only a real screen shows what was
        // flushed to it.
        if (QGuiApplication::platformName() != "xcb") QSKIP("needs a real X server");
        ShownWindow w;
        QVERIFY(w.Exposed());
        QWidget* memo = w.form->MNombres;
        QTest::qWait(50);  // painted and flushed to the screen
        // What reached the screen, in its own pixels, cut to the memo.
        const QImage window = w.form->screen()->grabWindow(w.form->winId()).toImage();
        // Taken from the grabbed image rather than from the environment, so the cut below matches
        // the pixels really captured.
        const qreal ratio = window.width() / qreal(w.form->width());
        const QRectF logical(memo->mapTo(w.form.get(), QPoint(0, 0)), QSizeF(memo->size()));
        // QRect's second corner is inclusive, while QRectF's right and bottom lie just past the
        // area, hence the -1. A memo at x 10 and 20 wide, at ratio 1.5, covers pixels 15 to 44,
        // which is 30 pixels.
        const QRect device(QPoint(qRound(logical.left() * ratio), qRound(logical.top() * ratio)),
                           QPoint(qRound(logical.right() * ratio) - 1, qRound(logical.bottom() * ratio) - 1));
        const QImage shot = window.copy(device);
        // The smaller of the two lightnesses, so a pixel darker than this is darker than both
        // surfaces. With 255 and 240 the limit is 240, and lineAt asks for less than 224, a margin
        // that keeps slight shading from counting as a line.
        const int lighter = std::min(memo->palette().color(QPalette::Base).lightness(),
                                     w.form->palette().color(QPalette::Window).lightness());
        // A line one logical pixel wide lands on either of the outermost device
        // pixels when the ratio is fractional.
        const int depth = static_cast<int>(std::ceil(ratio));
        // Walks inward from an edge pixel and stops at the first one dark enough; `edge` is a
        // copy, so the caller's point is unchanged.
        const auto lineAt = [&](QPoint edge, QPoint inward) {
            for (int i = 0; i < depth; ++i, edge += inward) {
                if (QColor(shot.pixel(edge)).lightness() < lighter - 16) return true;
            }
            return false;
        };
        const int midX = shot.width() / 2;
        const int midY = shot.height() / 2;
        // The middle of each side with the step that leads inward from it. Corners are not
        // sampled.
        const std::pair<QPoint, QPoint> edges[] = {{{0, midY}, {1, 0}},
                                                   {{shot.width() - 1, midY}, {-1, 0}},
                                                   {{midX, 0}, {0, 1}},
                                                   {{midX, shot.height() - 1}, {0, -1}}};
        for (const auto& [edge, inward] : edges) {
            QVERIFY2(lineAt(edge, inward), qPrintable(QString("no frame line at %1,%2 of %3x%4")
                                                          .arg(edge.x()).arg(edge.y())
                                                          .arg(shot.width()).arg(shot.height())));
        }
    }

    void focusStartsOnTheButton() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        // A window's focusWidget() names the child that has the focus or would get it on
        // activation, so this holds even if the platform has not made the window active.
        QCOMPARE(w.form->focusWidget(), w.form->BCherche);
    }

    void tabVisitsTheControlsInOrder() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        // The walk starts from the button, so the first Tab lands on ECherche. The sixth entry
        // repeats it to prove that the chain wraps round.
        const QList<QWidget*> expected{w.form->ECherche, w.form->EDe, w.form->EA, w.form->MNombres,
                                       w.form->BCherche, w.form->ECherche};
        QList<QWidget*> visited;
        for (int i = 0; i < expected.size(); ++i) {
            // Sent to whichever control has the focus now, so the step from the memo to the button
            // also proves that the memo lets Tab through instead of inserting it.
            QTest::keyClick(w.form->focusWidget(), Qt::Key_Tab);
            visited << w.form->focusWidget();
        }
        QCOMPARE(visited, expected);
        QTest::keyClick(w.form->focusWidget(), Qt::Key_Backtab);
        QCOMPARE(w.form->focusWidget(), w.form->BCherche);
    }

    // Results are the first and last matching line, counted from 1: in 1, 3, 5, 5, 5, 8, 9 the
    // value 5 gives 3 and 5. A value that is not found gives 0 and 0.
    void typingAndClickingGivesTheResult_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("a");
        QTest::newRow("run found") << "1\n3\n5\n5\n5\n8\n9" << "5" << "3" << "5";
        QTest::newRow("run found, list ends with a line break") << "1\n3\n5\n5\n5\n8\n9\n" << "5" << "3" << "5";
        QTest::newRow("absent") << "1\n3\n5\n5\n5\n8\n9" << "7" << "0" << "0";
        QTest::newRow("empty list") << "" << "5" << "0" << "0";
        QTest::newRow("hex and negative lines") << "0x10\n$FF" << "-1" << "2" << "2";
        // 300 - 256 = 44, the second line.
        QTest::newRow("value taken modulo 256") << "1\n44" << "300" << "2" << "2";
        QTest::newRow("leading spaces") << "  7" << "7" << "1" << "1";
    }

    void typingAndClickingGivesTheResult() {
        QFETCH(QString, list);
        QFETCH(QString, value);
        QFETCH(QString, de);
        QFETCH(QString, a);
        ShownWindow w;
        QVERIFY(w.Exposed());
        w.Type(list, value);
        w.Press();
        QVERIFY(w.errors.empty());
        QCOMPARE(w.form->EDe->text(), de);
        QCOMPARE(w.form->EA->text(), a);
    }

    void errorsKeepResultsAndInput_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters after valid lines") << "1\n2\nabc" << "2" << NotInteger("abc");
        QTest::newRow("empty line between numbers") << "1\n\n3" << "3" << NotInteger("");
        // Only one empty last line is dropped, so this text still has an empty third line, which
        // fails to convert.
        QTest::newRow("two line breaks after the last number") << "1\n3\n\n" << "3" << NotInteger("");
        QTest::newRow("trailing space") << "7 " << "7" << NotInteger("7 ");
        QTest::newRow("sign before a prefix") << "-$10" << "7" << NotInteger("-$10");
        QTest::newRow("empty value after a good list") << "1\n2" << "" << NotInteger("");
        // The list is converted before the value, and the first failure ends the search: one
        // message, about "zz" and not "q".
        QTest::newRow("first bad line wins over a bad value") << "1\nzz" << "q" << NotInteger("zz");
        QString longList;
        // The final line break adds no line, so this is 101 lines, one past the limit;
        // hundredLinesAreAccepted covers the last count allowed.
        for (int i = 1; i <= 101; ++i) longList += QString::number(i) + "\n";
        QTest::newRow("more than 100 lines")
            << longList << "5" << "La liste compte plus de 100 lignes ; elle en accepte 100 au plus";
    }

    void errorsKeepResultsAndInput() {
        QFETCH(QString, list);
        QFETCH(QString, value);
        QFETCH(QString, message);
        ShownWindow w;
        QVERIFY(w.Exposed());
        // Texts no search would write, so any change to the results shows up below.
        w.form->EDe->setText("old de");
        w.form->EA->setText("old a");
        w.Type(list, value);
        w.Press();
        // The size is checked before front() is called, which needs a non-empty vector. QCOMPARE
        // wants both sides of the same type, hence std::size_t.
        QCOMPARE(w.errors.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(w.errors.front()), message);
        QCOMPARE(w.form->EDe->text(), QString("old de"));
        QCOMPARE(w.form->EA->text(), QString("old a"));
        QCOMPARE(w.form->MNombres->toPlainText(), list);
        QCOMPARE(w.form->ECherche->text(), value);

        // Still usable: a good search afterwards overwrites the results.
        w.Type("4\n4", "4");
        w.Press();
        QCOMPARE(w.form->EDe->text(), QString("1"));
        QCOMPARE(w.form->EA->text(), QString("2"));
    }

    void hundredLinesAreAccepted() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        QString list;
        for (int i = 0; i < 100; ++i) list += QString::number(i) + "\n";
        w.form->MNombres->setPlainText(list);
        w.form->ECherche->setText("99");
        w.Press();
        QVERIFY(w.errors.empty());
        QCOMPARE(w.form->EDe->text(), QString("100"));
    }

    void buttonFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("enter") << int(Qt::Key_Return);
    }

    void buttonFromTheKeyboard() {
        QFETCH(int, key);
        ShownWindow w;
        QVERIFY(w.Exposed());
        // At start the button has the focus: a key press searches an empty list for an empty value.
        QTest::keyClick(w.form->focusWidget(), Qt::Key(key));
        // Comparing the whole vector also proves that one key press starts one search, not two.
        QCOMPARE(w.errors, std::vector<std::string>{NotInteger("").toStdString()});
        w.form->ECherche->setText("5");
        QTest::keyClick(w.form->BCherche, Qt::Key(key));
        // The edit was still empty after the failed search, so "0" can only come from this second
        // press.
        QCOMPARE(w.form->EDe->text(), QString("0"));
    }

    void enterInAnEditDoesNotSearch() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        // The casts give the braced list a single element type, which a range-for over it needs.
        for (QLineEdit* edit : {static_cast<QLineEdit*>(w.form->ECherche), static_cast<QLineEdit*>(w.form->EDe),
                                static_cast<QLineEdit*>(w.form->EA)}) {
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClick(edit, Qt::Key_Enter);
        }
        // Both inputs are empty, so a search started by mistake would have recorded an error, as
        // in buttonFromTheKeyboard.
        QVERIFY(w.errors.empty());
        QVERIFY(w.form->EDe->text().isEmpty());
    }

    void resultEditsAreEditable() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        QTest::keyClicks(w.form->EDe, "12");
        QTest::keyClicks(w.form->EA, "34");
        QCOMPARE(w.form->EDe->text(), QString("12"));
        w.Type("8", "8");
        w.Press();
        QCOMPARE(w.form->EDe->text(), QString("1"));
        QCOMPARE(w.form->EA->text(), QString("1"));
    }

    void wrappedLinesCountAsShown() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        // Too long for the memo's width: it wraps anywhere into runs of zeros and
        // a last run ending in 7, and each shown line is read as one number.
        const QString digits = QString(60, '0') + "7";
        w.Type(digits, "7");
        const int shown = w.form->MNombres->Lines().Count();
        QVERIFY2(shown >= 2, qPrintable(QString::number(shown)));
        std::string joined;
        for (int k = 0; k < shown; ++k) joined += w.form->MNombres->Lines()[k];
        // Joining the shown lines must give back the typed text, so wrapping neither loses nor
        // repeats a character.
        QCOMPARE(QString::fromStdString(joined), digits);
        w.Press();
        QVERIFY(w.errors.empty());
        QCOMPARE(w.form->EDe->text(), QString::number(shown));
        QCOMPARE(w.form->EA->text(), QString::number(shown));
    }

    void shortLinesCountLikeTheirLayout() {
        // Short lines are counted without laying them out; the count must be the
        // one the memo's own layout gives, right up to the width where they wrap.
        ShownWindow w;
        QVERIFY(w.Exposed());
        // Narrow and wide characters, spaces and signs where a line may break, and mixes of them,
        // since a count made from widths alone could go wrong on any of these.
        const QString pieces[] = {"9", "W", "m ", "-$", "Wm", "0x1", " "};
        for (const QString& piece : pieces) {
            QString line;
            for (int length = 1; length <= 40; ++length) {
                line += piece;
                w.form->MNombres->setPlainText(line);
                // Counted before the layout is asked for: blockBoundingRect lays the block out,
                // and a count taken after it could lean on that work.
                const int counted = w.form->MNombres->Lines().Count();
                const QTextBlock block = w.form->MNombres->document()->firstBlock();
                w.form->MNombres->document()->documentLayout()->blockBoundingRect(block);
                QCOMPARE(counted, std::max(1, block.layout()->lineCount()));
            }
        }
    }

    // One empty line at the very end is dropped, and no more than one: "1\n2\n\n" splits into four
    // pieces and keeps three, and a lone line break keeps one empty line. Empty text has no lines
    // at all.
    void memoLineCount_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("one line") << "5" << QStringList{"5"};
        QTest::newRow("last empty line dropped") << "1\n2\n" << QStringList{"1", "2"};
        QTest::newRow("only the last empty line dropped") << "1\n2\n\n" << QStringList{"1", "2", ""};
        QTest::newRow("a lone line break") << "\n" << QStringList{""};
        QTest::newRow("empty line inside") << "1\n\n3" << QStringList{"1", "", "3"};
    }

    void memoLineCount() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        ShownWindow w;
        QVERIFY(w.Exposed());
        w.form->MNombres->setPlainText(text);
        const forms::TStrings& shown = w.form->MNombres->Lines();
        QStringList read;
        for (int k = 0; k < shown.Count(); ++k) read << QString::fromStdString(shown[k]);
        QCOMPARE(read, lines);
    }

    void accessibleNames() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        // The edits and the memo have no caption of their own; the names expected are the captions
        // of the label beside each edit and of the group box around the memo.
        const std::pair<QWidget*, QString> named[] = {{w.form->ECherche, "X="}, {w.form->EDe, "de"},
                                                      {w.form->EA, "à"},        {w.form->MNombres, "Nombres"},
                                                      {w.form->BCherche, "Cherche"}};
        for (const auto& [widget, name] : named) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(iface);
            QCOMPARE(iface->text(QAccessible::Name), name);
        }
    }

    void smallWindowScrolls() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        auto* scroller = w.form->findChild<QScrollArea*>();
        QVERIFY(scroller);
        QVERIFY(!scroller->verticalScrollBar()->isVisible());
        w.form->resize(150, 150);
        // Retried, because the scroll bars may appear only once the event loop has handled the
        // resize.
        QTRY_VERIFY(scroller->verticalScrollBar()->isVisible());
        QVERIFY(scroller->horizontalScrollBar()->isVisible());
        // Controls keep their places inside the scrolled area.
        QCOMPARE(w.form->BCherche->pos(), QPoint(Scaled(176), Scaled(24)));
    }

    void realErrorBox() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        // With no handler set, the error goes to the application's own message box, which is what
        // this test looks at.
        forms::Application->OnException = nullptr;
        w.Type("1\nabc", "1");
        // Gives the focus a known place, so the check after the box closes can tell that it came
        // back.
        w.form->BCherche->setFocus();
        // The press is handed over as a function because the box is modal: it has to be read and
        // dismissed while the press is still under way.
        const SeenBox box = DismissBoxDuring([&] { w.Press(); });
        QVERIFY2(box.seen, "no error box appeared");
        QCOMPARE(box.title, forms::Application->Title());
        // The box ends the message with a full stop, which the messages recorded in `errors` do
        // not have.
        QCOMPARE(box.text, NotInteger("abc") + ".");
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, 1);
        QVERIFY(box.okButton);
        QTRY_COMPARE(w.form->focusWidget(), w.form->BCherche);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // Last: the application's own start-up, which keeps its main form to the end.
    void closingTheMainWindowEndsTheProgram() {
        forms::Application->CreateForm(FVesk);
        QVERIFY(FVesk);
        QCOMPARE(forms::Application->MainForm(), FVesk);
        // A zero timer fires once Run() is processing events, so the close happens inside the main
        // loop. A failed QVERIFY leaves only the lambda; the form then stays open and the watchdog
        // ends the loop with 99, which fails the last comparison.
        QTimer::singleShot(0, FVesk, [] {
            QVERIFY(FVesk->isVisible());
            FVesk->close();
        });
        QTimer watchdog;  // a loop that does not end fails the test instead of hanging it
        watchdog.callOnTimeout([] { QCoreApplication::exit(99); });
        watchdog.start(5000);
        QCOMPARE(forms::Application->Run(), 0);
    }
};

// The application object comes first, since Qt needs one before any widget is created. qExec
// returns 0 when all tests pass, and that becomes the exit code.
int main(int argc, char** argv) {
    forms::TApplication application(argv[0]);
    VeskWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "VeskWindowTest.moc"
