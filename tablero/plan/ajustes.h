#pragma once
// The dialogs' access to the settings file: every value read with its key's buffer, numbers
// taken and written as "%d".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "common/profile.h"
#include "common/settings.h"

namespace tablero {

// The settings file as it was when the object was made, read once for all the values a
// dialog shows.
class LecturaAjustes {
public:
    LecturaAjustes();

    // The value of `clave`, or its default when it is missing.
    std::string valor(const common::settings::Key& clave) const;
    QString texto(const common::settings::Key& clave) const;
    // Whether the file holds the key at all.
    bool tiene(const common::settings::Key& clave) const;
    // Stores the number in `campo` (a negative one wraps, as an unsigned field holds it); a
    // value that does not begin with a number leaves `campo` as it was.
    void numero(const common::settings::Key& clave, uint32_t& campo) const;
    // When the file is there but cannot be the settings file (a folder, a FIFO, unreadable,
    // not text): the message that says so. Its values then read as their defaults.
    std::optional<QString> problema() const;

private:
    common::ProfileSnapshot archivo_;
};

// Values written together by escribir(), in one replacement of the file: afterwards it holds
// all of them, or (when the write fails) none.
class EscrituraAjustes {
public:
    // `valor` as "%d" of its 32 bits (so 4294967295 is written -1).
    void numero(const common::settings::Key& clave, uint32_t valor);
    // An entry the file cannot hold as written (a line break in it) is left out.
    void entrada(common::ProfileEntry entrada);
    // Nothing when the file was written; else why not, in the adult's words ("el archivo
    // Tablero.ini es de solo lectura", "el disco está lleno").
    std::optional<QString> escribir() const;

private:
    std::vector<common::ProfileEntry> entradas_;
};

// The message that says the plan could not be saved, and why.
QString mensajeNoGuardado(const QString& motivo);

// What keeps `archivo` from being read or written, in the adult's words ("el archivo
// Tablero.ini es de solo lectura", "el disco está lleno").
QString motivo(common::FileProblem problema, const QString& archivo);

// The message that says the settings file cannot be read, and why.
QString mensajeIlegible(common::FileProblem problema);

}  // namespace tablero
