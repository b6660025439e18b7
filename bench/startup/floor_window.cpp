// The floor that the program's start-up is measured against: Qt Widgets showing one empty
// top-level window of the program's size and place, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.setGeometry(10, 10, 1280, 720);
    window.show();
    return application.exec();
}
