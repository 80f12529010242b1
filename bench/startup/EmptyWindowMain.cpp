// The yardstick for the program's start-up: an empty main window, linked against the Qt
// modules the program links except the browser engine, timed by the same first-paint hook.
#include <QApplication>
#include <QMainWindow>
#include <QPrinterInfo>
#include <QSqlDatabase>

#include "mainwindow/StartMessung.h"

namespace {
// Referenced so that the linker keeps the libraries the program loads at its start.
[[maybe_unused]] QStringList (*volatile const keepSql)() = &QSqlDatabase::drivers;
[[maybe_unused]] QStringList (*volatile const keepPrintSupport)() = &QPrinterInfo::availablePrinterNames;
}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Leeres Fenster"));
    window.resize(1100, 760);
    app::StartMessungEinrichten(&window);
    window.show();
    return QApplication::exec();
}
