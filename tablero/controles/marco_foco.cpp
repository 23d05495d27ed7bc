/*
 * Draws the focus ring as a child widget laid over the dialog. Focus changes anywhere in the
 * application, and the dialog's resize and layout events, lead to seguir, which moves and raises
 * the ring or hides it. Painting then fills four strips along its edges.
 */
#include "tablero/controles/marco_foco.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace tablero {

namespace {

// Pixels: the gap between the control and the ring, and the ring's width.
constexpr int kSeparacion = 1;
constexpr int kGrosor = 2;

}  // namespace

MarcoFoco::MarcoFoco(QWidget* dialogo) : QWidget(dialogo) {
    setObjectName(QStringLiteral("marcoFoco"));
    // The ring's rectangle covers the control, so clicks must pass through to it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ahora) { seguir(ahora); });
    // Its layout has placed the controls by the time the dialog's own filters see these events.
    dialogo->installEventFilter(this);
}

bool MarcoFoco::eventFilter(QObject*, QEvent* evento) {
    if (evento->type() == QEvent::Resize || evento->type() == QEvent::LayoutRequest)
        seguir(QApplication::focusWidget());
    // The filter only watches: returning true would keep the event from the dialog.
    return false;
}

void MarcoFoco::seguir(QWidget* enfocado) {
    QWidget* dialogo = parentWidget();
    if (!enfocado || enfocado == dialogo || enfocado->window() != dialogo) {
        hide();
        return;
    }
    // 3 pixels a side: a 100 × 20 control gets a 106 × 26 ring.
    const int borde = kSeparacion + kGrosor;
    setGeometry(QRect(enfocado->mapTo(dialogo, QPoint(0, 0)), enfocado->size())
                    .adjusted(-borde, -borde, borde, borde));
    raise();
    show();
    update();
}

void MarcoFoco::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(palette().color(QPalette::Active, QPalette::Highlight));
    const QRect fuera = rect();
    const QRect dentro = fuera.adjusted(kGrosor, kGrosor, -kGrosor, -kGrosor);
    pintor.drawRect(fuera.x(), fuera.y(), fuera.width(), kGrosor);
    // QRect::bottom() is the last row inside, hence the + 1: at height 26 it is 23, and the strip
    // fills rows 24 and 25.
    pintor.drawRect(fuera.x(), dentro.bottom() + 1, fuera.width(), kGrosor);
    pintor.drawRect(fuera.x(), dentro.y(), kGrosor, dentro.height());
    pintor.drawRect(dentro.right() + 1, dentro.y(), kGrosor, dentro.height());
}

}  // namespace tablero
