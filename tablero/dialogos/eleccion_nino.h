#pragma once
// The main dialog's choice of child, for a Tablero started from the menu (familia.h): the
// children by name and, last, "Añadir un niño…", which asks for a name. Choosing a child makes
// its folder the current one, remembers it, and says so with `cambiado`.
#include <QWidget>

#include <functional>
#include <optional>

#include "tablero/plan/familia.h"

class QComboBox;

class EleccionNino : public QWidget {
    Q_OBJECT
public:
    EleccionNino(tablero::Familia familia, QWidget* padre);

    const QString& nino() const { return nino_; }
    const tablero::Familia& familia() const { return familia_; }
    // Makes `nombre`'s folder the current one; false (and said) when it cannot be.
    bool elegir(const QString& nombre);
    // The name asked for a new child; the adult may cancel (nothing). Tests replace it.
    std::function<std::optional<QString>(QWidget*)> pedirNombre;

signals:
    void cambiado();

private:
    void mostrar();
    void elegido(int indice);

    tablero::Familia familia_;
    QString nino_;
    QComboBox* lista_;
};
