#include "tablero/controles/controles.h"

#include "tablero/controles/unidades.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tablero {

namespace {

// Makes room for a new row of `alto` pixels at `y` (pixels) in a dialog of fixed size laid out
// at fixed places: the controls starting at or below `y` move down, those across it (the frames
// around it) grow, and so does the dialog.
void abrirFila(QWidget* dialogo, int y, int alto) {
    for (auto* w : dialogo->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect r = w->geometry();
        if (r.top() >= y) w->move(r.left(), r.top() + alto);
        else if (r.bottom() >= y) w->resize(r.width(), r.height() + alto);
    }
    dialogo->setFixedSize(dialogo->width(), dialogo->height() + alto);
}

// A label for text the dialog writes: plain, from its top left.
QLabel* lineaVacia(QWidget* padre, const char* nombre, bool ajustar) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(ajustar);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

}  // namespace

QLineEdit* crearEdicion(QWidget* padre, const Unidades& u, const char* nombre, int x, int y, int ancho,
                        int alto) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setGeometry(u.rect(x, y, ancho, alto));
    return e;
}

QLabel* crearEtiqueta(QWidget* padre, const Unidades& u, const QString& texto, int x, int y, int ancho,
                      int alto) {
    auto* l = new QLabel(texto, padre);
    l->setTextFormat(Qt::PlainText);  // an ampersand shows as itself
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(u.rect(x, y, ancho, alto));
    // A desktop font wider than the layout was drawn for may need one more line: grow downwards
    // rather than cut the text.
    const int necesario = l->heightForWidth(l->width());
    if (necesario > l->height()) l->resize(l->width(), necesario);
    return l;
}

QPushButton* crearBoton(QWidget* padre, const Unidades& u, const QString& texto, const char* nombre, int x,
                        int y, int ancho, int alto, bool porDefecto) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setGeometry(u.rect(x, y, ancho, alto));
    b->setAutoDefault(true);
    b->setDefault(porDefecto);
    return b;
}

QLabel* crearLineaInformativa(QWidget* dialogo, const char* nombre, int x, int y, int ancho, int alto) {
    constexpr int kSeparacion = 3;  // pixels between the line and what follows it
    abrirFila(dialogo, y, alto + kSeparacion);
    auto* l = lineaVacia(dialogo, nombre, true);
    l->setGeometry(x, y, ancho, alto);
    return l;
}

QLabel* crearLinea(QWidget* padre, const char* nombre, int lineas) {
    auto* l = lineaVacia(padre, nombre, lineas > 1);
    l->setFixedHeight(lineas * l->fontMetrics().lineSpacing());
    return l;
}

void mostrarLineaInformativa(QLabel* linea, const QString& texto, const QString& completo, bool aviso) {
    linea->setText(texto);
    linea->setToolTip(completo);
    linea->setStyleSheet(aviso ? QStringLiteral("color: #a00000") : QString());
}

}  // namespace tablero
