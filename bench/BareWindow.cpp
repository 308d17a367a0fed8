// The yardstick of Korvela's start-up: a bare Qt window with a menu bar, built with the same
// flags, shown as the program shows its title screen.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Exit"), &qt, &QApplication::quit);
    window.resize(490, 300);
    window.show();
    return QApplication::exec();
}
