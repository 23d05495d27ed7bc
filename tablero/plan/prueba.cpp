/*
 * Turns typed text, or else a lesson's content, into one item to try and wraps that item in a
 * command line. Text with signs and lesson items share one filter; plain numbers skip it.
 */
#include "tablero/plan/prueba.h"

#include "common/decimal.h"
#include "common/lesson_content.h"

namespace tablero {

namespace {

ItemAProbar numero(int32_t n) { return {common::formatDecimal(n), n}; }

// The try-out of one item that has a card: a range tries its lowest value.
std::optional<ItemAProbar> deItem(common::LessonItem item) {
    if (common::itemCardCount(item) == 0 ||
        (item.fault != common::ItemFault::none && item.fault != common::ItemFault::reversedRange))
        return std::nullopt;
    // The range collapses to its low end: 4-9 becomes 4, with `numeral` kept, so a written range
    // still leaves as text without balls.
    if (item.kind == common::ItemKind::range) {
        item.kind = common::ItemKind::number;
        item.first = {false, item.first.from, item.first.from};
    }
    if (!item.numeral && item.kind == common::ItemKind::number) return numero(item.first.from);
    return ItemAProbar{common::itemText(item), std::nullopt};
}

}  // namespace

std::optional<ItemAProbar> itemAProbar(const QString& escrito, const QString& contenido) {
    const QString tecleado = escrito.trimmed();
    if (!tecleado.isEmpty()) {
        const std::string texto = tecleado.toStdString();
        // Only one item can be tried, so text with a comma drops to the number check, which
        // refuses it.
        if (texto.find_first_of(common::kItemSigns) != std::string::npos &&
            texto.find(',') == std::string::npos)
            return deItem(common::readLessonItems(texto.c_str()).front());
        std::optional<int32_t> n = common::parseDecimal(texto.c_str());
        // The round trip accepts only the canonical spelling: "07" is refused because 7 formats as
        // "7".
        if (!n || common::formatDecimal(*n) != texto) return std::nullopt;
        return numero(*n);
    }
    // Items without a usable card are skipped here, whereas refused typed text never falls back to
    // the lesson.
    for (const common::LessonItem& item : common::readLessonItems(contenido.toStdString().c_str()))
        if (std::optional<ItemAProbar> p = deItem(item)) return p;
    return std::nullopt;
}

std::vector<std::string> argumentosDePrueba(const std::string& item) { return {"Puntal", "--probar", item}; }

}  // namespace tablero
