#include "tablero/tablero_app.h"

#include "tablero/tablero_dlg.h"
#include "tablero/traducciones.h"

#include <QApplication>
#include <QLocale>

CTableroApp theApp;

int CTableroApp::InitInstance(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tablero"));
    const Traducciones traducciones(QLocale::system().uiLanguages());
    CTableroDlg dialogo;
    dialogo.exec();
    return 0;
}
