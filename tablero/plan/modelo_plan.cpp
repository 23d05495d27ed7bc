#include "tablero/plan/modelo_plan.h"

#include "common/decimal.h"
#include "tablero/plan/plan_inicio.h"

#include <algorithm>

namespace tablero {

namespace settings = common::settings;

namespace {

// The general values the dialog edits, in the order they are written.
const settings::Key* const kGenerales[] = {&settings::kCardTime, &settings::kLanguage,
                                           &settings::kPassesPerLesson, &settings::kScreen,
                                           &settings::kSessionsPerDay};

// A number as the dialog shows it and would write it back: "%d" of what the file's text reads
// as (an unsigned field's 32 bits), the key's default when it is no number.
std::string comoSeMuestra(const settings::Key& clave, const std::string& archivo) {
    if (clave.kind != settings::Kind::number) return archivo;
    const auto n = common::parseDecimal(archivo.c_str());
    return common::formatDecimal(n.value_or(common::parseDecimal(clave.defaultValue).value_or(0)));
}

int64_t numero(const LecturaAjustes& archivo, const settings::Key& clave) {
    return common::parseDecimal(comoSeMuestra(clave, archivo.valor(clave)).c_str()).value_or(0);
}

// The lessons a file's count makes rows of: an unsigned count, at most kFilasMaximas.
int cuentaDeFilas(const LecturaAjustes& archivo) {
    const auto cuenta = static_cast<uint32_t>(numero(archivo, settings::kLessonCount));
    return static_cast<int>(std::min<uint32_t>(cuenta, ModeloPlan::kFilasMaximas));
}

QString leccion(const LecturaAjustes& archivo, int indice) {
    return archivo.texto(settings::LessonKey(indice + 1).key());
}

common::ProfileEntry entrada(const settings::Key& clave, std::string valor) {
    return {clave.section, clave.name, std::move(valor)};
}

}  // namespace

ModeloPlan::ModeloPlan(const LecturaAjustes& archivo) {
    for (const settings::Key* clave : kGenerales) {
        std::string leido = comoSeMuestra(*clave, archivo.valor(*clave));
        generales_.push_back({clave, archivo.valor(*clave), leido, leido});
    }
    const int cuenta = cuentaDeFilas(archivo);
    for (int i = 0; i < cuenta; ++i) {
        leidas_ << leccion(archivo, i);
        filas_.push_back({leidas_.back(), i, siguienteId_++});
    }
    hoyLeida_ = numero(archivo, settings::kTodayLesson);
    conIdioma_ = archivo.tiene(settings::kLanguage);
    if (hoyLeida_ >= 1 && hoyLeida_ <= cuenta) hoy_ = filas_[size_t(hoyLeida_ - 1)].id;
}

const std::string& ModeloPlan::valor(const settings::Key& clave) const {
    for (const General& g : generales_)
        if (g.clave == &clave) return g.ahora;
    static const std::string kNinguno;
    return kNinguno;
}

void ModeloPlan::ponerValor(const settings::Key& clave, std::string valor) {
    for (General& g : generales_)
        if (g.clave == &clave) g.ahora = std::move(valor);
}

QStringList ModeloPlan::textos() const {
    QStringList r;
    for (const Fila& f : filas_) r << f.texto;
    return r;
}

void ModeloPlan::ponerTexto(int fila, const QString& texto) {
    if (fila >= 0 && fila < filas()) filas_[size_t(fila)].texto = texto;
}

bool ModeloPlan::insertar(int posicion) {
    if (filas() >= kFilasMaximas) return false;
    posicion = std::clamp(posicion, 0, filas());
    filas_.insert(filas_.begin() + posicion, Fila{QString(), -1, siguienteId_++});
    estructura_ = true;
    return true;
}

void ModeloPlan::quitar(int fila) {
    if (filas() < 2 || fila < 0 || fila >= filas()) return;
    const bool eraHoy = filas_[size_t(fila)].id == hoy_;
    filas_.erase(filas_.begin() + fila);
    if (eraHoy) hoy_ = filas_[size_t(std::min(fila, filas() - 1))].id;
    estructura_ = true;
}

void ModeloPlan::mover(int desde, int hasta) {
    if (desde < 0 || desde >= filas() || hasta < 0 || hasta >= filas() || desde == hasta) return;
    Fila f = filas_[size_t(desde)];
    filas_.erase(filas_.begin() + desde);
    filas_.insert(filas_.begin() + hasta, f);
    estructura_ = true;
}

int ModeloPlan::filaDeHoy() const {
    for (int i = 0; i < filas(); ++i)
        if (filas_[size_t(i)].id == hoy_) return i;
    return -1;
}

void ModeloPlan::usarPlanDeInicio(const std::string& voz) {
    const PlanDeInicio plan = planDeInicio();
    reemplazar(plan.lecciones, plan.pasesPorLeccion, 0, voz);
    ponerValor(settings::kCardTime, common::formatDecimal(plan.tiempoBit));
}

void ModeloPlan::usarCurso(const QStringList& lecciones, int sesionesPorDia, const std::string& voz) {
    reemplazar(lecciones, 1, sesionesPorDia, voz);
}

void ModeloPlan::reemplazar(const QStringList& lecciones, uint32_t pases, int sesionesPorDia,
                            const std::string& voz) {
    filas_.clear();
    for (const QString& texto : lecciones.mid(0, kFilasMaximas))
        filas_.push_back({texto, -1, siguienteId_++});
    if (filas_.empty()) filas_.push_back({QString(), -1, siguienteId_++});
    hoy_ = filas_.front().id;
    ponerValor(settings::kPassesPerLesson, common::formatDecimal(pases));
    ponerValor(settings::kSessionsPerDay, common::formatDecimal(sesionesPorDia));
    if (!conIdioma_ && valor(settings::kLanguage).empty()) ponerValor(settings::kLanguage, voz);
    estructura_ = inicio_ = true;
}

bool ModeloPlan::cambiada(int fila) const {
    const Fila& f = filas_[size_t(fila)];
    return f.origen < 0 || f.texto != leidas_[f.origen];
}

bool ModeloPlan::hayCambios() const {
    if (estructura_) return true;
    for (const General& g : generales_)
        if (g.ahora != g.leido) return true;
    for (const Fila& f : filas_)
        if (f.texto != leidas_[f.origen]) return true;
    return false;
}

ModeloPlan::Guardado ModeloPlan::guardar(const LecturaAjustes& ahora) const {
    Guardado g;
    g.conLosDeAqui = escrituras(ahora, true, &g.conflictos);
    g.conLosDelArchivo = escrituras(ahora, false, nullptr);
    return g;
}

std::vector<common::ProfileEntry> ModeloPlan::escrituras(const LecturaAjustes& ahora, bool losDeAqui,
                                                         std::vector<Conflicto>* conflictos) const {
    // Three texts of one value: as read, as here, as in the file now. What changed on one side
    // only is that side's; changed on both to different texts, a conflict.
    const auto fundir = [&](const std::string& nombre, const auto& leido, const auto& aqui,
                            const auto& archivo) {
        if (aqui == leido || archivo == aqui) return archivo;
        if (archivo == leido) return aqui;
        if (conflictos) {
            if constexpr (std::is_same_v<std::decay_t<decltype(aqui)>, QString>)
                conflictos->push_back({nombre, aqui.toStdString(), archivo.toStdString()});
            else conflictos->push_back({nombre, aqui, archivo});
        }
        return losDeAqui ? aqui : archivo;
    };

    // The lessons as they will be: this side's rows, each merged with its lesson in the file
    // now, then the lessons the file gained meanwhile.
    const int cuentaLeida = static_cast<int>(leidas_.size());
    const int cuentaArchivo = cuentaDeFilas(ahora);
    QStringList lecciones;
    std::vector<int> origenes;  // each lesson's index when read, -1 for one added here
    int hoy = -1;
    for (const Fila& f : filas_) {
        QString texto = f.texto;
        if (f.origen >= 0) {
            const QString& leido = leidas_[f.origen];
            if (f.origen >= cuentaArchivo) {
                // Removed from the file meanwhile: gone, unless it was changed here.
                if (f.texto == leido) continue;
            } else {
                const auto nombre = settings::LessonKey(lecciones.size() + 1).name;
                texto = fundir(nombre, leido, f.texto, leccion(ahora, f.origen));
            }
        }
        if (f.id == hoy_) hoy = static_cast<int>(lecciones.size());
        lecciones << texto;
        origenes.push_back(f.origen);
    }
    for (int i = cuentaLeida; i < cuentaArchivo; ++i) {
        lecciones << leccion(ahora, i);
        origenes.push_back(-1);
    }

    // Today's lesson: the starter plan's first; where a lesson ran meanwhile and moved it in the
    // file, the lesson it moved to; else the same lesson as when read, wherever its row is now.
    const int64_t hoyArchivo = numero(ahora, settings::kTodayLesson);
    int64_t hoyNueva = hoyArchivo;
    if (inicio_) {
        hoyNueva = 1;
    } else if (hoyArchivo != hoyLeida_) {
        const auto i = std::find(origenes.begin(), origenes.end(), static_cast<int>(hoyArchivo - 1));
        if (hoyArchivo >= 1 && hoyArchivo <= cuentaLeida && i != origenes.end())
            hoyNueva = (i - origenes.begin()) + 1;
    } else if (hoy >= 0) {
        hoyNueva = hoy + 1;
    } else if (estructura_) {
        // Outside the plan already: brought within it once its rows change.
        hoyNueva = std::clamp<int64_t>(hoyArchivo, 1, std::max<int64_t>(lecciones.size(), 1));
    }

    std::vector<common::ProfileEntry> r;
    const int cuenta = static_cast<int>(lecciones.size());
    if (cuenta != cuentaArchivo) r.push_back(entrada(settings::kLessonCount, common::formatDecimal(cuenta)));
    std::vector<common::ProfileEntry> despues;
    for (const General& gen : generales_) {
        const std::string archivo = ahora.valor(*gen.clave);
        const std::string mostrado = comoSeMuestra(*gen.clave, archivo);
        // A file's text that reads as the value shown is left as it is.
        const std::string valor = archivo == gen.archivo
                                      ? gen.ahora
                                      : fundir(gen.clave->name, gen.leido, gen.ahora, mostrado);
        // The starter plan's own values are written even where they are the defaults, for a
        // reader of the file.
        const bool delInicio = inicio_ && (gen.clave == &settings::kCardTime ||
                                           gen.clave == &settings::kPassesPerLesson);
        if (valor != archivo ? (delInicio || valor != mostrado) : (delInicio && !ahora.tiene(*gen.clave)))
            (gen.clave == &settings::kCardTime || gen.clave == &settings::kLanguage ? r : despues)
                .push_back(entrada(*gen.clave, valor));
    }
    if (hoyNueva != hoyArchivo ||
        (inicio_ && (!ahora.tiene(settings::kTodayLesson) || ahora.valor(settings::kTodayLesson) != "1")))
        r.push_back(entrada(settings::kTodayLesson, common::formatDecimal(hoyNueva)));
    if (inicio_ && (!ahora.tiene(settings::kTodayPass) || ahora.valor(settings::kTodayPass) != "1"))
        r.push_back(entrada(settings::kTodayPass, common::formatDecimal(1)));
    for (int n = 0; n < cuenta; ++n)
        if (n >= cuentaArchivo || lecciones[n] != leccion(ahora, n))
            r.push_back(entrada(settings::LessonKey(n + 1).key(), lecciones[n].toStdString().c_str()));
    // The lessons the plan no longer has leave no key behind (those the file held beyond its
    // count, no lessons of the plan, stay as they are).
    for (int n = cuenta; n < cuentaArchivo; ++n) {
        const settings::LessonKey clave(n + 1);
        if (ahora.tiene(clave.key())) r.push_back({clave.key().section, clave.name, "", true});
    }
    r.insert(r.end(), despues.begin(), despues.end());
    return r;
}

}  // namespace tablero
