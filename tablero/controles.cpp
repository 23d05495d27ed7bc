#include "tablero/controles.h"

#include "tablero/unidades.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tablero {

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

QGroupBox* crearGrupo(QWidget* padre, const Unidades& u, const QString& texto, int x, int y, int ancho,
                      int alto) {
    auto* g = new QGroupBox(texto, padre);
    g->setGeometry(u.rect(x, y, ancho, alto));
    g->setFocusPolicy(Qt::NoFocus);
    g->lower();  // clicks must reach the controls inside
    return g;
}

void abrirFila(QWidget* dialogo, int y, int alto) {
    for (auto* w : dialogo->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect r = w->geometry();
        if (r.top() >= y) w->move(r.left(), r.top() + alto);
        else if (r.bottom() >= y) w->resize(r.width(), r.height() + alto);
    }
    // A dialog of fixed size stays fixed; one that can be enlarged still can, from a larger
    // smallest size.
    const bool fijo = dialogo->minimumSize() == dialogo->maximumSize();
    const QSize nuevo = dialogo->size() + QSize(0, alto);
    if (fijo) dialogo->setFixedSize(nuevo);
    else dialogo->setMinimumHeight(dialogo->minimumHeight() + alto);
    dialogo->resize(nuevo);
}

QLabel* crearLineaInformativa(QWidget* dialogo, const char* nombre, int x, int y, int ancho, int alto) {
    constexpr int kSeparacion = 3;  // pixels between the line and what follows it
    abrirFila(dialogo, y, alto + kSeparacion);
    auto* l = new QLabel(dialogo);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(x, y, ancho, alto);
    return l;
}

void mostrarLineaInformativa(QLabel* linea, const QString& texto, const QString& completo, bool aviso) {
    linea->setText(texto);
    linea->setToolTip(completo);
    linea->setStyleSheet(aviso ? QStringLiteral("color: #a00000") : QString());
}

}  // namespace tablero
