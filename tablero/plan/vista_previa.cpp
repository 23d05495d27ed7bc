#include "tablero/plan/vista_previa.h"

#include "common/lesson_content.h"

#include <QCoreApplication>
#include <QRegularExpression>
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

// How long the cards take, roughly: each stays its time and the next follows at once.
QString duracion(int64_t tarjetas, uint32_t decimas) {
    if (decimas == 0) return QCoreApplication::translate("VistaPrevia", "termina al instante");
    const uint64_t segundos = (static_cast<uint64_t>(tarjetas) * decimas + 5) / 10;
    if (segundos < 120) return QCoreApplication::translate("VistaPrevia", "unos %1 s").arg(segundos);
    return QCoreApplication::translate("VistaPrevia", "unos %1 min").arg((segundos + 30) / 60);
}

// What Puntal makes of one entry, as the line names it.
QString entrada(const common::LessonItem& item) {
    const common::Operand& e = item.first;
    if (!e.range) return QString::number(e.from);
    if (e.from > e.to)
        return QCoreApplication::translate("VistaPrevia", "ninguna (del %1 al %2)").arg(e.from).arg(e.to);
    return QCoreApplication::translate("VistaPrevia", "del %1 al %2 en orden al azar").arg(e.from).arg(e.to);
}

bool esCifra(QChar c) { return c >= u'0' && c <= u'9'; }
bool esBlanco(QChar c) { return c == u' ' || c == u'\t'; }

// The warning for one item (the text between two commas) that Puntal reads as `e`; empty when
// Puntal reads it as written.
QString avisoDe(const QString& item, const common::LessonItem& leido) {
    const common::Operand& e = leido.first;
    const QString escrito = item.trimmed();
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
    if (e.to > common::kBallsThatFit)
        return QCoreApplication::translate(
                   "VistaPrevia", "«%1»: en una tarjeta caben unas %2 bolas; Puntal muestra las que caben")
            .arg(escrito)
            .arg(common::kBallsThatFit);
    return {};
}

}  // namespace

QString textoTiempoBit(uint32_t decimas) {
    if (decimas == 0)
        return QCoreApplication::translate("VistaPrevia", "0: cada lección termina al instante");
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
    // The text as the file holds it and Puntal reads it: its bytes, the first 1023 of them.
    std::string bytes = contenido.toStdString();
    const bool cortado = bytes.size() > static_cast<size_t>(kLargoLeido);
    if (cortado) bytes.resize(static_cast<size_t>(kLargoLeido));
    const std::vector<common::LessonItem> entradas = common::readLessonItems(bytes.c_str());
    // Every comma closes one entry, as the end does: the items between commas are the entries.
    const QStringList items = QString::fromStdString(bytes).split(u',');

    const int64_t todas = common::lessonCardCount(bytes.c_str());
    r.tarjetas = std::min(todas, common::kMaxLessonCards);
    QStringList nombradas;
    for (size_t i = 0; i < entradas.size() && i < kEntradasMostradas; ++i) nombradas << entrada(entradas[i]);
    if (entradas.size() > kEntradasMostradas) nombradas << QStringLiteral("…");
    const QString tarjetas = r.tarjetas == 1
                                 ? QCoreApplication::translate("VistaPrevia", "1 tarjeta")
                                 : QCoreApplication::translate("VistaPrevia", "%1 tarjetas").arg(r.tarjetas);
    r.linea = QCoreApplication::translate("VistaPrevia", "%1: %2 (%3)")
                  .arg(tarjetas, nombradas.join(QStringLiteral(", ")), duracion(r.tarjetas, decimas));

    // Visibly empty, so not flagged: it is what a new lesson starts as.
    if (leccionVacia(contenido)) {
        r.linea = QCoreApplication::translate("VistaPrevia",
                                              "Lección vacía: Puntal mostraría una tarjeta sin bolas");
        return r;
    }
    for (size_t i = 0; i < entradas.size() && i < static_cast<size_t>(items.size()); ++i)
        if (QString aviso = avisoDe(items[static_cast<qsizetype>(i)], entradas[i]); !aviso.isEmpty())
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
