/*
 * Sets up a Qt environment that needs no screen, builds the QApplication, then passes the
 * remaining command line to Google Benchmark and runs the benchmarks that the other files
 * register.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

// Pages need a QApplication; benchmarks run without a screen.
int main(int argc, char** argv)
{
    // Declared before the application so that it outlives it; its path is used only when
    // XDG_RUNTIME_DIR is unset.
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
