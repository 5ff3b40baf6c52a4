// The benchmark's reference for start-up time and memory.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Empty");
    window.resize(300, 528);
    window.show();
    return QApplication::exec();
}
