/*
 * Passes the command line to RunMainProgram and returns its exit code.
 */
#include "mainwindow/MainProgram.h"

int main(int argc, char** argv) { return app::RunMainProgram(argc, argv); }
