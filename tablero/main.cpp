/*
 * Passes the command line to theApp.InitInstance and exits with the status it returns.
 */
#include "tablero/dialogos/tablero_app.h"

int main(int argc, char** argv) { return theApp.InitInstance(argc, argv); }
