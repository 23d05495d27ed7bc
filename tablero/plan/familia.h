#pragma once
// One plan for each child: the family folder of a Tablero started from the menu holds a folder
// for each child, named by the child's name, each with its own Tablero.ini, diary and voices;
// the family folder's own Tablero.ini keeps which child was last open (common::settings::kChild).
// Plain logic over the folders.
#include <optional>

#include <QDir>
#include <QString>
#include <QStringList>

namespace tablero {

// Whether `nombre` can name a child: letters, digits and spaces, at most 40 characters, not
// blank. So never a path: no '/', no "..", no leading dot.
bool nombreDeNinoValido(const QString& nombre);

class Familia {
public:
    explicit Familia(const QString& carpeta);

    const QString& carpeta() const { return carpeta_; }
    // The children, by their folders' names, in alphabetical order.
    QStringList ninos() const;
    // The child last open, when its folder is still there; else the first child.
    QString ultimo() const;
    // Makes the folder of a new child (the name trimmed); why not, in the adult's words.
    std::optional<QString> anadir(const QString& nombre) const;
    // The folder of child `nombre`.
    QString carpetaDe(const QString& nombre) const;
    // Keeps `nombre` as the child last open; false when the family's file could not be written.
    bool recordar(const QString& nombre) const;
    // A family folder without children yet gets its first, `nombre`; what the folder held
    // from before there were children (its Tablero.ini, diary and recorded voices) moves into
    // it, so an earlier plan is that child's. Nothing when there are children already.
    std::optional<QString> empezar(const QString& nombre) const;

private:
    QString carpeta_;
};

}  // namespace tablero
