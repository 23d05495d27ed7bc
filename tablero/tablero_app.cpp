#include "tablero/tablero_app.h"

#include "tablero/tablero_dlg.h"

#include <QApplication>

CTableroApp theApp;

int CTableroApp::InitInstance(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tablero"));
    CTableroDlg dialogo;
    dialogo.exec();
    return 0;
}
