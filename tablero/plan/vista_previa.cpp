#include "tablero/plan/vista_previa.h"

#include "common/lesson_content.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <string>
#include <vector>

namespace tablero {

namespace {

// The entries named in the line before it says "…".
constexpr size_t kEntradasMostradas = 8;

QString decimasDeSegundo(uint64_t decimas) {
    if (decimas % 10 == 0) return QString::number(decimas / 10);
    return QCoreApplication::translate("VistaPrevia", "%1,%2", "whole seconds, then tenths")
        .arg(decimas / 10)
        .arg(decimas % 10);
}

// The longest phrase an equation's card says, in tenths of a second: a word and a number, each
// at most 1.49 s (the built-in clips and Tablero's takes). A card of at least this time is not
// kept longer by its phrase (but for a longer sound file put in the folder by hand).
constexpr uint32_t kFraseMasLarga = 30;

// How long the cards take, roughly: each stays its time and the next follows at once; but an
// equation's card stays until its words have been said (`conCuentas`: the lesson has some),
// which may be longer than a short time per card, and is all it stays with no time at all.
QString duracion(int64_t tarjetas, uint32_t decimas, bool conCuentas) {
    if (decimas == 0)
        return conCuentas
                   ? QCoreApplication::translate("VistaPrevia", "termina en cuanto se han dicho sus cuentas")
                   : QCoreApplication::translate("VistaPrevia", "termina al instante");
    const uint64_t segundos = (static_cast<uint64_t>(tarjetas) * decimas + 5) / 10;
    const QString unos =
        segundos < 120 ? QCoreApplication::translate("VistaPrevia", "unos %1 s").arg(segundos)
                       : QCoreApplication::translate("VistaPrevia", "unos %1 min").arg((segundos + 30) / 60);
    if (!conCuentas || decimas >= kFraseMasLarga) return unos;
    return QCoreApplication::translate("VistaPrevia", "%1 o más: las cuentas esperan a sus palabras",
                                       "about how long, and why it may be longer")
        .arg(unos);
}

QString operando(const common::Operand& o) {
    if (!o.range) return QString::number(o.from);
    return QCoreApplication::translate("VistaPrevia", "(%1 a %2)", "an operand drawn from a range")
        .arg(o.from)
        .arg(o.to);
}

QString signo(common::Operation op) {
    switch (op) {
    case common::Operation::plus:
        return QStringLiteral("+");
    case common::Operation::minus:
        return QStringLiteral("−");
    case common::Operation::times:
        return QStringLiteral("×");
    case common::Operation::dividedBy:
        return QStringLiteral(":");
    }
    return {};
}

// An equation as the line names it: "3 + 2 = 5", "(1 a 5) + (1 a 5)".
QString cuenta(const common::LessonItem& item) {
    QString t = operando(item.first) + u' ' + signo(item.operation) + u' ' + operando(item.second);
    if (!item.first.range && !item.second.range) {
        const common::Result r = common::equationResult(item.first.from, item.operation, item.second.from,
                                                        std::nullopt);
        if (r.fault == common::ItemFault::none) t += QStringLiteral(" = %1").arg(r.value);
    } else if (item.writtenResult) {
        t += QStringLiteral(" = %1").arg(*item.writtenResult);
    }
    return t;
}

// What Puntal makes of one item, as the line names it.
QString entrada(const common::LessonItem& item) {
    const common::Operand& e = item.first;
    if (item.kind == common::ItemKind::malformed ||
        (item.kind == common::ItemKind::equation && item.fault != common::ItemFault::none))
        return QCoreApplication::translate("VistaPrevia", "ninguna");
    if (item.kind == common::ItemKind::equation) {
        const bool azar = item.first.range || item.second.range;
        if (item.numeral)
            return azar ? QCoreApplication::translate("VistaPrevia",
                                                      "#%1: 3 tarjetas, números al azar y escritos")
                              .arg(cuenta(item))
                        : QCoreApplication::translate("VistaPrevia",
                                                      "#%1: 3 tarjetas con los números escritos")
                              .arg(cuenta(item));
        return azar ? QCoreApplication::translate("VistaPrevia", "%1: 3 tarjetas, números al azar")
                          .arg(cuenta(item))
                    : QCoreApplication::translate("VistaPrevia", "%1: 3 tarjetas").arg(cuenta(item));
    }
    if (e.range && e.from > e.to)
        return QCoreApplication::translate("VistaPrevia", "ninguna (del %1 al %2)").arg(e.from).arg(e.to);
    if (item.numeral) {
        if (!e.range)
            return QCoreApplication::translate("VistaPrevia", "#%1: el número %1 escrito").arg(e.from);
        return QCoreApplication::translate("VistaPrevia",
                                           "#%1-%2: los números del %1 al %2 escritos, al azar")
            .arg(e.from)
            .arg(e.to);
    }
    if (!e.range) return QString::number(e.from);
    return QCoreApplication::translate("VistaPrevia", "del %1 al %2 en orden al azar").arg(e.from).arg(e.to);
}

// The warning for an item (escrito, trimmed) of `bolas` balls, when more than fit; else empty.
QString avisoDeBolas(const QString& escrito, int32_t bolas) {
    if (bolas <= common::kBallsThatFit) return {};
    return QCoreApplication::translate(
               "VistaPrevia", "«%1»: en una tarjeta caben unas %2 bolas; Puntal muestra las que caben")
        .arg(escrito)
        .arg(common::kBallsThatFit);
}

// The warning for an item with signs (escrito, trimmed), empty when it shows as written.
QString avisoDeSignos(const QString& escrito, const common::LessonItem& item) {
    switch (item.fault) {
    case common::ItemFault::malformed:
        return QCoreApplication::translate(
                   "VistaPrevia",
                   "«%1» no se entiende: escriba un número (7), un rango (1-5), una cuenta (3+2=) "
                   "o # y un número (#7); Puntal no lo muestra")
            .arg(escrito);
    case common::ItemFault::reversedRange:
        return QCoreApplication::translate(
                   "VistaPrevia", "«%1»: del mayor al menor no da ningún número; Puntal no lo muestra")
            .arg(escrito);
    case common::ItemFault::notWhole:
        return QCoreApplication::translate("VistaPrevia", "%1 no da un número entero").arg(escrito);
    case common::ItemFault::negative:
        return QCoreApplication::translate("VistaPrevia", "%1 da menos de cero").arg(escrito);
    case common::ItemFault::tooLarge:
        return QCoreApplication::translate("VistaPrevia", "%1: en una cuenta los números llegan hasta %2")
            .arg(escrito)
            .arg(common::kLargestEquationNumber);
    case common::ItemFault::wrongResult:
        if (item.first.range || item.second.range)
            return QCoreApplication::translate("VistaPrevia", "%1: ninguna cuenta de esos números da %2")
                .arg(escrito)
                .arg(*item.writtenResult);
        return QCoreApplication::translate("VistaPrevia", "%1: la cuenta da %2, no %3")
            .arg(escrito)
            .arg(
                common::equationResult(item.first.from, item.operation, item.second.from, std::nullopt).value)
            .arg(*item.writtenResult);
    case common::ItemFault::none:
        break;
    }
    if (item.numeral) return {};
    // Balls: the largest number the equation can show.
    int32_t mayor = item.first.to;
    common::forEachEquation(item, [&](int32_t a, int32_t b, int32_t r) {
        mayor = std::max({mayor, a, b, r});
        return true;
    });
    return avisoDeBolas(escrito, mayor);
}

// The text as the file holds it and Puntal reads it: its bytes, the first kLargoLeido of them.
std::string leido(const QString& contenido) {
    std::string bytes = contenido.toStdString();
    if (bytes.size() > static_cast<size_t>(kLargoLeido)) bytes.resize(static_cast<size_t>(kLargoLeido));
    return bytes;
}

// Whether an equation's cards are among the first kMaxLessonCards (one that does not fit whole
// is left out).
bool cuentasEntre(const std::vector<common::LessonItem>& items) {
    int64_t antes = 0;
    for (const common::LessonItem& item : items) {
        const int64_t n = common::itemCardCount(item);
        if (item.kind == common::ItemKind::equation && n > 0 && antes + n <= common::kMaxLessonCards)
            return true;
        antes += n;
        if (antes >= common::kMaxLessonCards) break;
    }
    return false;
}

bool esCifra(QChar c) { return c >= u'0' && c <= u'9'; }
bool esBlanco(QChar c) { return c == u' ' || c == u'\t'; }

// The warning for one item (the text between two commas) that Puntal reads as `e`; empty when
// Puntal reads it as written.
QString avisoDe(const QString& item, const common::LessonItem& leido) {
    const common::Operand& e = leido.first;
    const QString escrito = item.trimmed();
    if (escrito.toStdString().find_first_of(common::kItemSigns) != std::string::npos)
        return avisoDeSignos(escrito, leido);
    if (escrito.isEmpty())
        return QCoreApplication::translate("VistaPrevia",
                                           "un elemento vacío: Puntal muestra una tarjeta sin bolas");
    for (QChar c : escrito)
        if (!esCifra(c) && !esBlanco(c) && c != u'-')
            return QCoreApplication::translate("VistaPrevia", "«%1» no es un número: Puntal lo lee como %2")
                .arg(escrito, entrada(leido));
    // A number, or two joined by '-' (blanks around it are harmless); anything else is read
    // as something the adult did not write: "5 6" as 56, "1-2-3" as 2-3, "-5" as 0-5.
    static const QRegularExpression comoSeEscribe(QStringLiteral("^[0-9]+([ \\t]*-[ \\t]*[0-9]+)?$"));
    static const QRegularExpression cifrasSeparadas(QStringLiteral("[0-9][ \\t]+[0-9]"));
    if (escrito.contains(cifrasSeparadas))
        return QCoreApplication::translate("VistaPrevia",
                                           "«%1»: los espacios no separan números; Puntal lo lee como %2")
            .arg(escrito, entrada(leido));
    if (!comoSeEscribe.match(escrito).hasMatch())
        return QCoreApplication::translate("VistaPrevia", "«%1»: Puntal lo lee como %2")
            .arg(escrito, entrada(leido));
    if (e.range && e.from > e.to)
        return QCoreApplication::translate("VistaPrevia",
                                           "«%1»: del mayor al menor no da ninguna tarjeta (escriba %2-%3)")
            .arg(escrito)
            .arg(e.to)
            .arg(e.from);
    return avisoDeBolas(escrito, e.to);
}

}  // namespace

QString textoTiempoBit(uint32_t decimas, bool conCuentas) {
    if (decimas == 0)
        return conCuentas ? QCoreApplication::translate(
                                "VistaPrevia", "0: cada lección termina en cuanto se han dicho sus cuentas")
                          : QCoreApplication::translate("VistaPrevia", "0: cada lección termina al instante");
    QString texto =
        QCoreApplication::translate("VistaPrevia", "%1 s por tarjeta").arg(decimasDeSegundo(decimas));
    if (decimas < 5)
        texto += QCoreApplication::translate("VistaPrevia",
                                             ": menos de medio segundo, el niño apenas verá cada tarjeta");
    else if (decimas > 600)
        texto += QCoreApplication::translate("VistaPrevia", ": más de un minuto por tarjeta");
    return texto;
}

QString tiempoConDecimales(const QString& tecleado) {
    static const QRegularExpression kDecimal(QStringLiteral("^\\s*(\\d{0,6})[.,](\\d*)\\s*$"));
    const QRegularExpressionMatch m = kDecimal.match(tecleado);
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty())) return QString();
    const double segundos = QString(m.captured(1) + u'.' + m.captured(2) + u'0').toDouble();
    return QCoreApplication::translate("VistaPrevia", "%1 → escriba %2 (décimas de segundo)")
        .arg(tecleado.trimmed())
        .arg(qRound64(segundos * 10));
}

bool leccionVacia(const QString& contenido) { return contenido.trimmed().isEmpty(); }

bool conCuentas(const QString& contenido) {
    return cuentasEntre(common::readLessonItems(leido(contenido).c_str()));
}

QString VistaPrevia::texto(int avisosMostrados) const {
    QStringList lineas{linea};
    for (int i = 0; i < avisos.size() && i < avisosMostrados; ++i) lineas << avisos[i];
    if (const auto mas = avisos.size() - avisosMostrados; mas == 1)
        lineas << QCoreApplication::translate("VistaPrevia", "(y 1 aviso más)");
    else if (mas > 1) lineas << QCoreApplication::translate("VistaPrevia", "(y %1 avisos más)").arg(mas);
    return lineas.join(u'\n');
}

VistaPrevia vistaPrevia(const QString& contenido, uint32_t decimas) {
    VistaPrevia r;
    const std::string bytes = leido(contenido);
    const bool cortado = bytes.size() < contenido.toStdString().size();
    const std::vector<common::LessonItem> entradas = common::readLessonItems(bytes.c_str());
    const std::vector<std::string_view> items = common::lessonItemTexts(bytes.c_str());

    const int64_t todas = common::lessonCardCount(bytes.c_str());
    r.tarjetas = std::min(todas, common::kMaxLessonCards);
    QStringList nombradas;
    for (size_t i = 0; i < entradas.size() && i < kEntradasMostradas; ++i) nombradas << entrada(entradas[i]);
    if (entradas.size() > kEntradasMostradas) nombradas << QStringLiteral("…");
    const QString tarjetas = r.tarjetas == 1
                                 ? QCoreApplication::translate("VistaPrevia", "1 tarjeta")
                                 : QCoreApplication::translate("VistaPrevia", "%1 tarjetas").arg(r.tarjetas);
    r.linea = QCoreApplication::translate("VistaPrevia", "%1: %2 (%3)")
                  .arg(tarjetas, nombradas.join(QStringLiteral(", ")),
                       duracion(r.tarjetas, decimas, cuentasEntre(entradas)));

    // Visibly empty, so not flagged: it is what a new lesson starts as.
    if (leccionVacia(contenido)) {
        r.linea = QCoreApplication::translate("VistaPrevia",
                                              "Lección vacía: Puntal mostraría una tarjeta sin bolas");
        return r;
    }
    for (size_t i = 0; i < entradas.size(); ++i)
        if (QString aviso = avisoDe(
                QString::fromUtf8(items[i].data(), static_cast<qsizetype>(items[i].size())), entradas[i]);
            !aviso.isEmpty())
            r.avisos << aviso;
    if (todas > common::kMaxLessonCards)
        r.avisos << QCoreApplication::translate("VistaPrevia",
                                                "%1 tarjetas: Puntal muestra solo las %2 primeras")
                        .arg(todas)
                        .arg(common::kMaxLessonCards);
    if (cortado)
        r.avisos << QCoreApplication::translate(
                        "VistaPrevia", "el texto pasa de %1 caracteres: Puntal lee solo los primeros")
                        .arg(kLargoLeido);
    return r;
}

}  // namespace tablero
