#include "app/MainWindow.h"
#include "app/StartupReport.h"
#include "core/App.h"

#include <QApplication>
#include <clocale>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Qt sets the locale from the environment; numbers and times are always read and written in "C".
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");
    // The command line holds no options of the program's own: it is not read.
    startup_report::InstallIfAsked(); // only with QV510_STARTUP_REPORT set (benchmarks)
    InstallMainWindow(theApp);
    int code = 0;
    if (theApp.InitInstance())
        code = app.exec();
    DestroyMainWindow();
    const int exitCode = theApp.ExitInstance();
    return code != 0 ? code : exitCode;
}
