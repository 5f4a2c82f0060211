// The baseline of the player's start-up: a minimal Qt Widgets program that builds 3,000 menu items from
// memory (100 submenus of 30 commands) and shows a window.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    for (int m = 0; m < 100; ++m) {
        QMenu *menu = window.menuBar()->addMenu(QStringLiteral("Skyrius %1").arg(m));
        for (int i = 0; i < 30; ++i)
            menu->addAction(QStringLiteral("Žodžių pratimas %1").arg(m * 30 + i + 1));
    }
    auto *label = new QLabel(QStringLiteral("Baseline"));
    label->setFixedSize(600, 506);
    window.setCentralWidget(label);
    window.show();
    return app.exec();
}
