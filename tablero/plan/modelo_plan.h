#pragma once
// The plan as the Advanced dialog edits it: the general values by key and the lessons as rows,
// with today's lesson following every edit. What changed, and the save against the file as it
// is by then, are derived from this one state: the dialog only shows it. Plain logic.
#include <cstdint>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "common/profile.h"
#include "common/settings.h"
#include "tablero/plan/ajustes.h"

namespace tablero {

class ModeloPlan {
public:
    // More rows than this are not read (nor written): a negative count in the file reads as
    // some four thousand million lessons.
    static constexpr int kFilasMaximas = 1000;

    // The plan as `archivo` holds it.
    explicit ModeloPlan(const LecturaAjustes& archivo);

    // A general value as the file would hold it ("%d" numbers as text): TiempoBit,
    // PasesPorLeccion, Idioma, Pantalla, SesionesPorDia.
    const std::string& valor(const common::settings::Key& clave) const;
    void ponerValor(const common::settings::Key& clave, std::string valor);

    int filas() const { return static_cast<int>(filas_.size()); }
    const QString& texto(int fila) const { return filas_[size_t(fila)].texto; }
    QStringList textos() const;
    void ponerTexto(int fila, const QString& texto);
    // An empty row at `posicion` (0 to filas()); false at kFilasMaximas.
    bool insertar(int posicion);
    // Never the only row. Today's lesson, when it is the one removed, becomes the row now in its
    // place (the one above when it was the last).
    void quitar(int fila);
    void mover(int desde, int hasta);
    // The row of today's lesson, or -1 when today's lesson is not in the plan.
    int filaDeHoy() const;
    // The starter plan (plan_inicio.h) replaces the rows, passes and time; today's lesson becomes
    // its first, and today's pass 1. `voz`, the voice of the dialogs' language (an Idioma
    // value), becomes the plan's voice when the file had none and none was chosen here: a
    // family whose dialogs speak English hears the numbers in English from the first lesson.
    void usarPlanDeInicio(const std::string& voz = {});
    // A course by days (curso.h) replaces the rows (the first kFilasMaximas of `lecciones`):
    // one pass a lesson, today's lesson its first and today's pass 1, and its sessions a day
    // kept (common::settings::kSessionsPerDay; the starter plan sets it to 0). The time stays;
    // `voz` as for the starter plan.
    void usarCurso(const QStringList& lecciones, int sesionesPorDia, const std::string& voz = {});

    // Whether row `fila` was added here or holds otherwise than its lesson did when read.
    bool cambiada(int fila) const;
    // Whether anything differs from what was read.
    bool hayCambios() const;

    // A value changed both here and in the file since it was read, and not to the same.
    struct Conflicto {
        std::string clave;
        std::string aqui;
        std::string archivo;
    };
    struct Guardado {
        // What to write, in the order written, when this side's values are kept...
        std::vector<common::ProfileEntry> conLosDeAqui;
        // ...and when the file's are, for the values in conflicto.
        std::vector<common::ProfileEntry> conLosDelArchivo;
        std::vector<Conflicto> conflictos;
    };
    // The save of this plan into the file as `ahora` holds it: only what changed here is
    // written; what changed in the file alone stays; a lesson added on both sides is kept from
    // both (the file's after this side's); today's lesson stays the same lesson wherever its row
    // went, and follows the file where a lesson that ran meanwhile moved it.
    Guardado guardar(const LecturaAjustes& ahora) const;

private:
    struct Fila {
        QString texto;
        int origen;  // the lesson's index when read, -1 for a row added here
        int id;      // this row's own, to follow it through moves
    };
    struct General {
        const common::settings::Key* clave;
        std::string archivo;  // the file's text when read
        std::string leido;    // as the dialog showed it then
        std::string ahora;
    };

    void reemplazar(const QStringList& lecciones, uint32_t pases, int sesionesPorDia, const std::string& voz);
    std::vector<common::ProfileEntry> escrituras(const LecturaAjustes& ahora, bool losDeAqui,
                                                 std::vector<Conflicto>* conflictos) const;

    std::vector<General> generales_;
    std::vector<Fila> filas_;
    QStringList leidas_;  // the lessons' texts when read
    int64_t hoyLeida_ = 1;
    int hoy_ = -1;  // the id of today's row; -1 when today's lesson is not in the plan
    int siguienteId_ = 0;
    bool estructura_ = false;  // rows added, removed or moved
    bool inicio_ = false;      // the starter plan was taken
    bool conIdioma_ = false;   // the file held an Idioma when read
};

}  // namespace tablero
