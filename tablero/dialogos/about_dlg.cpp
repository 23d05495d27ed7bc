/*
 * Builds the whole About box in its constructor, with texts, icon and button at fixed places.
 * Positions are in dialog units, which Unidades turns into pixels from the dialog's font. Clicking
 * the button accepts the dialog, which closes it.
 */
#include "tablero/dialogos/about_dlg.h"

#include "tablero/controles/controles.h"
#include "tablero/controles/icono.h"
#include "tablero/controles/marco_foco.h"
#include "tablero/controles/unidades.h"

#include <QLabel>
#include <QPushButton>

using namespace tablero;

CAboutDlg::CAboutDlg(QWidget* padre) : QDialog(padre) {
    setWindowTitle(tr("Acerca de Tablero y Puntal"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    const Unidades u(font());
    // No layout adjusts the contents, so the size is fixed. With an average character 8 pixels
    // wide and a font height of 16, this gives 514 × 194 pixels.
    setFixedSize(u.size(257, 97));

    const QIcon icono = iconoTablero();
    setWindowIcon(icono);
    auto* imagen = new QLabel(this);
    imagen->setObjectName(QStringLiteral("icono"));
    imagen->setGeometry(u.x(11), u.y(17), 32, 32);  // an icon control takes the icon's own size
    imagen->setPixmap(icono.pixmap(32, 32));

    crearEtiqueta(this, u, tr("Tablero, Puntal versión 1.0"), 40, 10, 131, 8);
    crearEtiqueta(this, u, tr("Hecho por el proyecto Puntal."), 40, 19, 119, 8);
    auto* aceptar = crearBoton(this, u, tr("Aceptar"), "aceptar", 200, 7, 50, 16, true);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    crearEtiqueta(this, u, tr("Avisos y propuestas:"), 50, 28, 119, 8);
    crearEtiqueta(this, u, tr("en el repositorio del proyecto."), 50, 37, 119, 8);
    crearEtiqueta(this, u, tr("Programa libre, con licencia MIT."), 41, 54, 167, 11);
    crearEtiqueta(this, u, tr("Se ofrece tal cual, sin garantía de ningún tipo (véase el archivo LICENSE)."),
                  41, 64, 165, 19);
    // The dialog, as parent, deletes the ring, so no pointer is kept.
    new MarcoFoco(this);
    aceptar->setFocus();
}
