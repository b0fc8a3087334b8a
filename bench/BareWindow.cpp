// The baseline for start-up: the same ten Qt widgets at the places and in the
// font the program shows them in on a 96 DPI screen, with the same caption,
// written straight on Qt: no form description, no layer, no handler.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Recherche dichotomique");
    QFont font;
    font.setFamilies({"MS Sans Serif", "DejaVu Sans", "Sans Serif"});
    font.setPixelSize(10);
    window.setFont(font);
    window.move(192, 125);
    window.resize(283, 480);

    auto* lx = new QLabel("X=", &window);
    lx->setGeometry(13, 26, lx->fontMetrics().horizontalAdvance("X="), 13);
    auto* cherche = new QPushButton("Cherche", &window);
    cherche->setGeometry(141, 19, 60, 20);
    (new QLineEdit(&window))->setGeometry(32, 19, 97, 19);
    auto* trouve = new QGroupBox("X trouvé", &window);
    trouve->setGeometry(19, 262, 180, 65);
    auto* de = new QLabel("de", trouve);
    de->setGeometry(6, 26, de->fontMetrics().horizontalAdvance("de"), 13);
    auto* a = new QLabel("à", trouve);
    a->setGeometry(90, 26, a->fontMetrics().horizontalAdvance("à"), 13);
    (new QLineEdit(trouve))->setGeometry(26, 26, 58, 19);
    (new QLineEdit(trouve))->setGeometry(109, 26, 58, 19);
    auto* nombres = new QGroupBox("Nombres", &window);
    nombres->setGeometry(19, 64, 180, 161);
    (new QPlainTextEdit(nombres))->setGeometry(13, 26, 148, 122);

    window.show();
    return application.exec();
}
