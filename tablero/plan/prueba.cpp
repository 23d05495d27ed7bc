#include "tablero/plan/prueba.h"

#include "common/decimal.h"
#include "common/lesson_content.h"

namespace tablero {

std::optional<int32_t> numeroAProbar(const QString& escrito, const QString& contenido) {
    const QString numero = escrito.trimmed();
    if (!numero.isEmpty()) {
        const std::string texto = numero.toStdString();
        std::optional<int32_t> n = common::parseDecimal(texto.c_str());
        if (!n || common::formatDecimal(*n) != texto) return std::nullopt;
        return n;
    }
    for (const common::LessonItem& item : common::readLessonItems(contenido.toStdString().c_str()))
        if (item.kind == common::ItemKind::number || common::itemCardCount(item) > 0) return item.first.from;
    return std::nullopt;
}

std::vector<std::string> argumentosDePrueba(int32_t numero) {
    return {"Puntal", "--probar", common::formatDecimal(numero)};
}

}  // namespace tablero
