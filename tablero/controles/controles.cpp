#include "tablero/controles/controles.h"

#include "tablero/controles/unidades.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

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
    auto* l = lineaVacia(padre, "", true);
    l->setText(texto);  // plain: an ampersand shows as itself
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

QSize espacioEnPantalla(const QWidget* ventana) {
    const QWidget* padre = ventana->parentWidget();
    const QScreen* pantalla = (padre ? padre->window() : ventana)->screen();
    const int marco = ventana->fontMetrics().height();
    return pantalla->availableGeometry().size() - QSize(marco, 2 * marco);
}

void caberEnPantalla(QWidget* ventana, QWidget* elastico, int minima) {
    // Every layout in the window made again now, with what was added to it since it was last
    // laid out, rather than at the next pass of the event loop.
    const auto rehacer = [ventana] {
        for (QWidget* w : ventana->findChildren<QWidget*>()) w->updateGeometry();
        ventana->layout()->activate();
    };
    rehacer();
    const QSize espacio = espacioEnPantalla(ventana);
    int sobra = ventana->minimumSize().height() - espacio.height();
    if (sobra > 0) {
        // Too short: the window's margins above and below halved first.
        QMargins margenes = ventana->layout()->contentsMargins();
        margenes.setTop(margenes.top() / 2);
        margenes.setBottom(margenes.bottom() / 2);
        ventana->layout()->setContentsMargins(margenes);
        rehacer();
        sobra = ventana->minimumSize().height() - espacio.height();
    }
    if (sobra > 0) {
        const int alto = elastico->minimumHeight() > 0 ? elastico->minimumHeight()
                                                       : elastico->minimumSizeHint().height();
        elastico->setMinimumHeight(std::max(minima, alto - sobra));
        rehacer();
    }
    ventana->resize(ventana->size().boundedTo(espacio).expandedTo(ventana->minimumSize()));
}

Desplazable::Desplazable(QWidget* contenido, QWidget* padre) : QScrollArea(padre) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No stop of its own for Tab: the focus moving through the content scrolls it into view.
    setFocusPolicy(Qt::NoFocus);
    setWidget(contenido);
    contenido->installEventFilter(this);
}

QSize Desplazable::minimumSizeHint() const {
    QSize s = widget()->minimumSizeHint();
    // Made shorter than its content: the scroll bar's width too, so that nothing is cut at the side.
    if (minimumHeight() > 0 && minimumHeight() < s.height())
        s.rwidth() += verticalScrollBar()->sizeHint().width();
    return s;
}

QSize Desplazable::sizeHint() const { return widget()->sizeHint().expandedTo(minimumSizeHint()); }

void Desplazable::resizeEvent(QResizeEvent* evento) {
    QScrollArea::resizeEvent(evento);
    ajustarContenido();
}

bool Desplazable::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == widget() && evento->type() == QEvent::LayoutRequest) {
        // The window laid out again at once with this area's new smallest size.
        updateGeometry();
        if (QLayout* capas = window()->layout()) {
            capas->invalidate();
            capas->activate();
        }
        ajustarContenido();
    }
    return QScrollArea::eventFilter(objeto, evento);
}

// The content as wide as the area leaves it and at least as tall, never below its smallest height
// (a layout's own height for a width would leave out what a lesson's rows need).
void Desplazable::ajustarContenido() {
    const int alto = widget()->minimumSizeHint().height();
    const int barra = alto > height() ? verticalScrollBar()->sizeHint().width() : 0;
    widget()->resize(width() - barra, std::max(alto, height()));
    // Laid out now: a layout is told of later changes within it only once it has been.
    if (QLayout* capas = widget()->layout()) capas->activate();
}

}  // namespace tablero
