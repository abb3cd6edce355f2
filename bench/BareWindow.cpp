// The floor the program's start-up is measured against: a main window with a menu bar,
// a toolbar of 13 buttons and a status bar, and nothing else, built with the same Qt.

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QToolBar>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    for (const char* title : { "&File", "&View", "&Tools", "&Settings", "&Help" }) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("Item"));
    }
    QToolBar* bar = window.addToolBar(QStringLiteral("Toolbar"));
    bar->setIconSize(QSize(32, 32));
    // Plain pictures made in memory: no file, no icon theme.
    for (int i = 0; i < 13; ++i) {
        QPixmap picture(32, 32);
        picture.fill(QColor::fromHsv(i * 27, 160, 200));
        bar->addAction(QIcon(picture), QStringLiteral("Button %1").arg(i + 1));
    }
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
