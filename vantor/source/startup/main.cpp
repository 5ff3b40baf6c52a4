/*
 * Creates the QApplication before the program's objects, so that it also outlives them.
 */
#include "startup/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication qt(argc, argv);
    VqTolm::Application application;
    if (const int result = application.start(); result != VqTolm::Application::started)
        return result;
    return QApplication::exec();
}
