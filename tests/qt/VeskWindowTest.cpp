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

// Rounded to a whole number because Qt reports the density as a real one, while the expected value
// is read as an integer. Scaled works from the same rounded figure.
int ScreenDpi() { return static_cast<int>(std::lround(QGuiApplication::primaryScreen()->logicalDotsPerInch())); }
// Turns a length designed at 120 DPI into the one expected on this screen, rounded to the nearest
// pixel. At 96 DPI, 25 becomes 20 and 13 becomes 10 (from 10.4); at 120 DPI nothing changes.
int Scaled(int designed) { return static_cast<int>(std::lround(designed * ScreenDpi() / 120.0)); }
// Has no full stop at the end, as in the exception's own text; realErrorBox adds the one that the
// message box shows.
QString NotInteger(const QString& text) { return "'" + text + "' is not a valid integer value"; }

}  // namespace

// Qt Test runs the private slots in the order they are declared, and runs controls once for each
// row of controls_data. Most slots make a ShownWindow of their own, but all share the one
// forms::Application made in main. The slot that runs the event loop to its end therefore has to
// stay last.
class VeskWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Pins the density for the whole run. Scaled takes its figure from the screen itself, so the
    // other tests would also pass at a density nobody asked for. A value that is not a number
    // reads as 0 and fails the comparison.
    void screenIsTheOneAskedFor() {
        const QByteArray wanted = qgetenv("DICHOTOMIE_TEST_DPI");
        QVERIFY2(!wanted.isEmpty(), "DICHOTOMIE_TEST_DPI is not set");
        QCOMPARE(ScreenDpi(), wanted.toInt());
    }

    void drawsAtTheScreensDensity() {
        // The layout is the same in logical pixels at any device pixel ratio; what
        // is drawn, the icon included, uses the screen's own pixels.
        ShownWindow w;
        QVERIFY(w.Exposed());
        // A ratio of 1 is expected when the variable is not set. Text that is not a number reads
        // as 0, which fails the next check.
        const qreal ratio = qEnvironmentVariableIsSet("DICHOTOMIE_TEST_DPR")
                                ? qgetenv("DICHOTOMIE_TEST_DPR").toDouble()
                                : 1.0;
        QCOMPARE(Widget(w.form)->devicePixelRatioF(), ratio);
        const QPixmap shot = Widget(w.form)->grab();
        // A pixmap's size counts device pixels and a widget's size logical ones, hence the factor.
        QCOMPARE(shot.size(), (QSizeF(Widget(w.form)->size()) * ratio).toSize());

        // The size asked for is logical and the ratio is given apart: at 1.5 the pixmap has to be
        // 48 by 48 device pixels.
        const QPixmap icon = forms::native::QtIcon(MainIcon()).pixmap(QSize(32, 32), ratio);
        QCOMPARE(icon.size(), (QSizeF(32, 32) * ratio).toSize());
        // Not an enlargement of the small image: the image drawn for that density.
        QImage drawn = QImage(ratio >= 2 ? MainIcon2xXpm : MainIconXpm).convertToFormat(QImage::Format_ARGB32);
        drawn.setDevicePixelRatio(ratio);
        // Pixels are compared only at the two ratios that have an image of their own; at 1.5, say,
        // only the size is checked. Both sides are in ARGB32 because images of different formats
        // never compare equal.
        if (ratio == 1.0 || ratio == 2.0) QCOMPARE(icon.toImage().convertToFormat(QImage::Format_ARGB32), drawn);
    }

    void iconIs32By32In16Colours() {
        const QImage image = QImage(MainIconXpm).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(32, 32));
        // The set holds each distinct value once. Alpha is part of the value, so a transparent
        // colour counts towards the 16 too.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
        QVERIFY(colours.size() <= 16);
    }

    void windowSettings() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        QCOMPARE(Widget(w.form)->windowTitle(), QString("Recherche dichotomique"));
        // The outer size and position are literal numbers, not passed through Scaled: they are the
        // same at both densities, and include the window's frame.
        QCOMPARE(Widget(w.form)->frameGeometry().size(), QSize(283, 480));
        QCOMPARE(Widget(w.form)->frameGeometry().topLeft(), QPoint(192, 125));
        QCOMPARE(Widget(w.form)->palette().color(QPalette::Window), Widget(w.form)->palette().color(QPalette::Button));
        const QFont font = Widget(w.form)->font();
        // This is the family asked for, which QFont reports whether or not it is installed, so the
        // test does not depend on the machine's fonts.
        QCOMPARE(font.families().value(0), QString("MS Sans Serif"));
        QCOMPARE(font.pixelSize(), Scaled(13));
        // The search goes down through every level, so widgets inside group boxes and those Qt
        // makes for itself must have the form's font as well.
        for (QWidget* child : Widget(w.form)->findChildren<QWidget*>()) QCOMPARE(child->font(), font);
    }

    // Bounds are in designed units, relative to the parent. An empty parent stands for the form
    // itself, and the empty captions belong to the edits and the memo, which have none to compare.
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
        // Looked up as the base class so that one body serves every kind of control; the casts
        // below pick the checks that apply.
        QWidget* control = Widget(w.form->Control<forms::TControl>(name.toStdString()));
        QVERIFY(control);
        QCOMPARE(control->objectName(), name);
        if (parent.isEmpty()) {
            // Controls placed directly on the form have an inner widget named "client" as their
            // parent, not the window.
            QCOMPARE(control->parentWidget()->objectName(), QString("client"));
        } else {
            QCOMPARE(control->parentWidget()->objectName(), parent);
        }
        const QRect g = control->geometry();
        // Left and top are each rounded on their own: at 96 DPI, (176, 24) becomes (141, 19).
        QCOMPARE(g.topLeft(), QPoint(Scaled(bounds.left()), Scaled(bounds.top())));
        QCOMPARE(g.height(), Scaled(bounds.height()));
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), caption);
            // The designed width is not used for labels, as the text's width depends on the font
            // found; their height is still scaled like any other.
            QCOMPARE(g.width(), label->fontMetrics().horizontalAdvance(caption));  // sized to its text
        } else {
            QCOMPARE(g.width(), Scaled(bounds.width()));
        }
        if (auto* button = qobject_cast<QPushButton*>(control)) QCOMPARE(button->text(), caption);
        if (auto* box = qobject_cast<QGroupBox*>(control)) {
            QCOMPARE(box->title(), caption);
            QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        }
        // The memo is not a QLineEdit, so this test checks only its name, parent and bounds;
        // memoSettings covers the rest.
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            QVERIFY(edit->text().isEmpty());
            QVERIFY(!edit->isReadOnly());
        }
    }

    void fieldsReferToTheirControls() {
        ShownWindow w;
        const std::pair<QWidget*, const char*> fields[] = {
            {Widget(w.form->BCherche), "BCherche"}, {Widget(w.form->ECherche), "ECherche"}, {Widget(w.form->LX), "LX"},
            {Widget(w.form->GBTrouve), "GBTrouve"}, {Widget(w.form->EDe), "EDe"},           {Widget(w.form->EA), "EA"},
            {Widget(w.form->LDe), "LDe"},           {Widget(w.form->LA), "LA"},             {Widget(w.form->GBNombres), "GBNombres"},
            {Widget(w.form->MNombres), "MNombres"}};
        // Comparing names catches a field that points to the wrong control. QVERIFY2 leaves the
        // test on a null field, before the next line would use it.
        for (const auto& [field, name] : fields) {
            QVERIFY2(field, name);
            QCOMPARE(field->objectName(), QString(name));
        }
    }

    void memoSettings() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        QCOMPARE(Widget(w.form->MNombres)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(Widget(w.form->MNombres)->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(Widget(w.form->MNombres)->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QTest::keyClicks(Widget(w.form->MNombres), "1");
        // Return has to start a new line in the memo, which toPlainText gives back as a newline.
        QTest::keyClick(Widget(w.form->MNombres), Qt::Key_Return);
        QTest::keyClicks(Widget(w.form->MNombres), "2");
        QCOMPARE(Widget(w.form->MNombres)->toPlainText(), QString("1\n2"));
    }

    void memoFrameIsWholeAtEveryDensity() {
        // The frame's lines, on all four sides, at any device pixel ratio: the
        // outermost pixels of the memo on screen are a line darker than both its
        // text area and the window around it. Only a real screen shows what was
        // flushed to it.
        if (QGuiApplication::platformName() != "xcb") QSKIP("needs a real X server");
        ShownWindow w;
        QVERIFY(w.Exposed());
        QWidget* memo = Widget(w.form->MNombres);
        QTest::qWait(50);  // painted and flushed to the screen
        // What reached the screen, in its own pixels, cut to the memo.
        const QImage window = Widget(w.form)->screen()->grabWindow(Widget(w.form)->winId()).toImage();
        // Measured from the picture instead of asked of Qt, so that the memo is cut out at the
        // scale really shown.
        const qreal ratio = window.width() / qreal(Widget(w.form)->width());
        const QRectF logical(memo->mapTo(Widget(w.form), QPoint(0, 0)), QSizeF(memo->size()));
        // QRectF's right edge is left plus width, while a QRect made from two corners includes its
        // last pixel, hence the - 1. A memo at 10, 100 wide, at ratio 1.5 covers pixels 15 to 164,
        // which is 150 pixels.
        const QRect device(QPoint(qRound(logical.left() * ratio), qRound(logical.top() * ratio)),
                           QPoint(qRound(logical.right() * ratio) - 1, qRound(logical.bottom() * ratio) - 1));
        const QImage shot = window.copy(device);
        // The darker of the two areas beside the frame: a line darker than this one is darker than
        // both.
        const int lighter = std::min(memo->palette().color(QPalette::Base).lightness(),
                                     Widget(w.form)->palette().color(QPalette::Window).lightness());
        // A line one logical pixel wide lands on either of the outermost device
        // pixels when the ratio is fractional.
        const int depth = static_cast<int>(std::ceil(ratio));
        // Steps inward from an outermost pixel and stops at the first one dark enough. The margin
        // of 16, on a scale of 0 to 255, keeps a slight difference in shade from passing for a
        // line.
        const auto lineAt = [&](QPoint edge, QPoint inward) {
            for (int i = 0; i < depth; ++i, edge += inward) {
                if (QColor(shot.pixel(edge)).lightness() < lighter - 16) return true;
            }
            return false;
        };
        const int midX = shot.width() / 2;
        const int midY = shot.height() / 2;
        // Each side is probed at its middle only, paired with the step that leads into the memo.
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

    void resultEditsAreEditable() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        QTest::keyClicks(Widget(w.form->EDe), "12");
        QTest::keyClicks(Widget(w.form->EA), "34");
        QCOMPARE(Widget(w.form->EDe)->text(), QString("12"));
        w.Type("8", "8");
        w.Press();
        // The search replaces what was typed instead of adding to it: 12 and 34 both become 1, as
        // the only number is the one sought and the range found runs from 1 to 1.
        QCOMPARE(Widget(w.form->EDe)->text(), QString("1"));
        QCOMPARE(Widget(w.form->EA)->text(), QString("1"));
    }

    void shortLinesCountLikeTheirLayout() {
        // Short lines are counted without laying them out; the count must be the
        // one the memo's own layout gives, right up to the width where they wrap.
        ShownWindow w;
        QVERIFY(w.Exposed());
        // The pieces differ in width and in where a line may break, and include a line made only
        // of spaces.
        const QString pieces[] = {"9", "W", "m ", "-$", "Wm", "0x1", " "};
        for (const QString& piece : pieces) {
            QString line;
            // Growing the line one piece at a time takes it through the exact length at which it
            // starts to wrap.
            for (int length = 1; length <= 40; ++length) {
                line += piece;
                Widget(w.form->MNombres)->setPlainText(line);
                // Counted before the test asks for the layout below, so that the count has to
                // stand on its own.
                const int counted = w.form->MNombres->Lines().Count();
                const QTextBlock block = Widget(w.form->MNombres)->document()->firstBlock();
                // Called for its effect: it lays the block out. A block not yet laid out has a
                // line count of 0.
                Widget(w.form->MNombres)->document()->documentLayout()->blockBoundingRect(block);
                QCOMPARE(counted, std::max(1, block.layout()->lineCount()));
            }
        }
    }

    void accessibleNames() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        // Edits and the memo have no caption of their own, so they are expected to go by the label
        // beside them or the title of the group box around them.
        const std::pair<QWidget*, QString> named[] = {{Widget(w.form->ECherche), "X="}, {Widget(w.form->EDe), "de"},
                                                      {Widget(w.form->EA), "à"},        {Widget(w.form->MNombres), "Nombres"},
                                                      {Widget(w.form->BCherche), "Cherche"}};
        for (const auto& [widget, name] : named) {
            // The interface stays Qt's property and is not deleted here.
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(iface);
            QCOMPARE(iface->text(QAccessible::Name), name);
        }
    }

    void smallWindowScrolls() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        auto* scroller = Widget(w.form)->findChild<QScrollArea*>();
        QVERIFY(scroller);
        // No bar at the start, so the ones seen later come from the smaller size.
        QVERIFY(!scroller->verticalScrollBar()->isVisible());
        Widget(w.form)->resize(150, 150);
        // Retried for a while, because the scroll area may show its bars only once events have
        // been handled.
        QTRY_VERIFY(scroller->verticalScrollBar()->isVisible());
        QVERIFY(scroller->horizontalScrollBar()->isVisible());
        // Controls keep their places inside the scrolled area.
        QCOMPARE(Widget(w.form->BCherche)->pos(), QPoint(Scaled(176), Scaled(24)));
    }

    void realErrorBox() {
        ShownWindow w;
        QVERIFY(w.Exposed());
        // With no handler set, the exception reaches the application's own message box, which is
        // what this test is about.
        forms::Application->OnException = nullptr;
        w.Type("1\nabc", "1");
        // Gives the focus a known place, to check below that it comes back there once the box is
        // closed.
        Widget(w.form->BCherche)->setFocus();
        // The press is handed over as a function because a modal box keeps it from returning until
        // something closes the box.
        const SeenBox box = DismissBoxDuring([&] { w.Press(); });
        QVERIFY2(box.seen, "no error box appeared");
        QCOMPARE(box.title, QString::fromStdString(forms::Application->Title()));
        QCOMPARE(box.text, NotInteger("abc") + ".");
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, 1);
        QVERIFY(box.okButton);
        // Retried, since the focus comes back with window events that may arrive after the box has
        // gone.
        QTRY_COMPARE(Widget(w.form)->focusWidget(), Widget(w.form->BCherche));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // Last: the application's own start-up, which keeps its main form to the end.
    void closingTheMainWindowEndsTheProgram() {
        forms::Application->CreateForm(FVesk);
        QVERIFY(FVesk);
        QCOMPARE(forms::Application->MainForm(), FVesk);
        // A timer of 0 fires only once the event loop runs, so the window is closed from inside
        // Run and not before it.
        QTimer::singleShot(0, Widget(FVesk), [] {
            // A failure here leaves only the lambda: the window then stays open and the watchdog
            // ends the loop.
            QVERIFY(Widget(FVesk)->isVisible());
            Widget(FVesk)->close();
        });
        QTimer watchdog;  // a loop that does not end fails the test instead of hanging it
        // 99 differs from the 0 expected of Run, so a loop stopped by the watchdog shows as a
        // failure.
        watchdog.callOnTimeout([] { QCoreApplication::exit(99); });
        watchdog.start(5000);
        QCOMPARE(forms::Application->Run(), 0);
    }
};

int main(int argc, char** argv) {
    // Made by hand, as QTEST_MAIN would create a plain Qt application and not the TApplication the
    // tests use. It must exist before any widget does.
    forms::TApplication application(argv[0]);
    VeskWindowTest test;
    // The result is not zero when a test fails, which is how the caller learns of it.
    return QTest::qExec(&test, argc, argv);
}

#include "VeskWindowTest.moc"
