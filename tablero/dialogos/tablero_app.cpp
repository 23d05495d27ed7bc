#include "tablero/dialogos/tablero_app.h"

#include "common/profile.h"
#include "tablero/controles/intercambio.h"
#include "tablero/dialogos/tablero_dlg.h"
#include "tablero/dialogos/traducciones.h"
#include "tablero/plan/ajustes.h"
#include "tablero/plan/familia.h"
#include "tablero/programa/activacion.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLocale>
#include <QTimer>

#include <optional>

CTableroApp theApp;

int CTableroApp::InitInstance(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tablero"));
    // Writes killed in an earlier run may have left their temporary files behind.
    common::removeAbandonedTemporaries(".");
    const tablero::Traducciones traducciones(QLocale::system().uiLanguages());
    // Started from the menu (the launcher's --familia): the current folder is the family's,
    // with a folder for each child; a Tablero started by hand keeps its folder's plan.
    std::optional<tablero::Familia> familia;
    if (QApplication::arguments().contains(QStringLiteral("--familia"))) {
        familia.emplace(QDir::currentPath());
        const auto error = familia->empezar(QCoreApplication::translate("Familia", "Niño 1"));
        const QString nino = familia->ultimo();
        if (error || nino.isEmpty() || !QDir::setCurrent(familia->carpetaDe(nino))) {
            tablero::avisar(
                nullptr,
                error.value_or(
                    QCoreApplication::translate("Familia", "No se puede abrir la carpeta de %1.").arg(nino)));
            familia.reset();
        } else {
            familia->recordar(nino);
            common::removeAbandonedTemporaries(".");
        }
    }
    CTableroDlg dialogo;
    // A settings file that cannot be Tablero's is said at once, over the dialog.
    if (const std::optional<QString> problema = tablero::LecturaAjustes().problema())
        QTimer::singleShot(0, &dialogo, [&dialogo, texto = *problema] { tablero::avisar(&dialogo, texto); });
    if (familia) dialogo.usarFamilia(*familia);
    // Opened while a lesson has the keyboard (a second start): the dialog is shown without
    // taking it, which keeps it below the lesson (exec() alone would ask for the keyboard).
    if (tablero::leccionConElTeclado()) {
        dialogo.setAttribute(Qt::WA_ShowWithoutActivating);
        dialogo.show();
    }
    dialogo.exec();
    // Text merely selected in a field would end with us anyway. Owning it at the end would
    // make Qt ask the desktop's clipboard manager to keep the clipboard and wait up to 5 s for
    // its answer, with our window already gone. A copy is still left to the manager.
    if (QApplication::clipboard()->ownsSelection()) QApplication::clipboard()->clear(QClipboard::Selection);
    return 0;
}
