#include "tablero/tablero_app.h"

#include "platform/profile.h"
#include "tablero/tablero_dlg.h"
#include "tablero/traducciones.h"

#include <QApplication>
#include <QLocale>

CTableroApp theApp;

int CTableroApp::InitInstance(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tablero"));
    // Writes killed in an earlier run may have left their temporary files behind.
    platform::removeAbandonedTemporaries(platform::kSettingsFile);
    const Traducciones traducciones(QLocale::system().uiLanguages());
    CTableroDlg dialogo;
    dialogo.exec();
    return 0;
}
