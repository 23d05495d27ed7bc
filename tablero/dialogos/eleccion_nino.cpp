/*
 * Keeps three things in step: the process's current folder, the child the family remembers and the
 * row selected in the combo. A pick goes to elegido(), which switches child or first asks for a
 * name and adds it; elegir() makes the switch and emits the signal once the folder has changed.
 * After a failure or a cancel, mostrar() rebuilds the list from nino_, which puts the selection
 * back.
 */
#include "tablero/dialogos/eleccion_nino.h"

#include "tablero/controles/intercambio.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>

using namespace tablero;

EleccionNino::EleccionNino(Familia familia, QWidget* padre) : QWidget(padre), familia_(std::move(familia)) {
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    auto* etiqueta = new QLabel(tr("&Niño:"), this);
    lista_ = new QComboBox(this);
    lista_->setObjectName(QStringLiteral("nino"));
    lista_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    etiqueta->setBuddy(lista_);
    fila->addWidget(etiqueta);
    fila->addWidget(lista_);
    fila->addStretch(1);
    pedirNombre = [](QWidget* dueno) -> std::optional<QString> {
        bool aceptado = false;
        const QString nombre = QInputDialog::getText(dueno, tr("Añadir un niño"),
                                                     tr("Nombre (letras, cifras y espacios):"),
                                                     QLineEdit::Normal, QString(), &aceptado);
        if (!aceptado) return std::nullopt;
        return nombre;
    };
    // The child is deduced from where the process already is: its folder's path relative to the
    // family's.
    nino_ = QDir(familia_.carpeta()).relativeFilePath(QDir::currentPath());
    mostrar();
    connect(lista_, &QComboBox::activated, this, &EleccionNino::elegido);
}

void EleccionNino::mostrar() {
    const QSignalBlocker quieto(lista_);
    lista_->clear();
    lista_->addItems(familia_.ninos());
    lista_->addItem(tr("Añadir un niño…"));
    // findText() gives -1 for a name not in the list; the first row is then selected, though nino_
    // keeps its value.
    lista_->setCurrentIndex(std::max(0, lista_->findText(nino_, Qt::MatchExactly)));
}

bool EleccionNino::elegir(const QString& nombre) {
    if (!familia_.ninos().contains(nombre) || !QDir::setCurrent(familia_.carpetaDe(nombre))) {
        avisar(this, tr("No se puede abrir la carpeta de %1.").arg(nombre));
        mostrar();
        return false;
    }
    nino_ = nombre;
    familia_.recordar(nombre);  // a family file that cannot be written only costs the memory
    mostrar();
    emit cambiado();
    return true;
}

void EleccionNino::elegido(int indice) {
    // The last row is the one that adds a child. Picking the current child again does nothing, so
    // no signal goes out.
    if (indice < lista_->count() - 1) {
        if (lista_->itemText(indice) != nino_) elegir(lista_->itemText(indice));
        return;
    }
    const std::optional<QString> nombre = pedirNombre(window());
    if (!nombre) {
        mostrar();
        return;
    }
    if (const auto error = familia_.anadir(*nombre)) {
        avisar(this, *error);
        mostrar();
        return;
    }
    // elegir() needs an exact match with the family's list, so the outer spaces are dropped.
    elegir(nombre->trimmed());
}
