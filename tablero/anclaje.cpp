#include "tablero/anclaje.h"

#include "tablero/marco_foco.h"

#include <QApplication>
#include <QEvent>
#include <QSizeGrip>
#include <QWidget>

namespace tablero {

Anclaje::Anclaje(QWidget* dialogo, QWidget* centro)
    : QObject(dialogo), dialogo_(dialogo), centro_(centro), base_(dialogo->size()) {
    dialogo_->setMinimumSize(base_);
    dialogo_->installEventFilter(this);
}

bool Anclaje::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == dialogo_ && evento->type() == QEvent::Resize) colocar();
    return false;
}

void Anclaje::colocar() {
    // The first layout is taken as it stands when the dialog first changes size (shown, or
    // given its smallest size): every control has been made by then.
    if (lugares_.isEmpty())
        for (QWidget* hijo : dialogo_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (  // the focus ring and the size grip place themselves
                !dynamic_cast<MarcoFoco*>(hijo) && !qobject_cast<QSizeGrip*>(hijo))
                lugares_.insert(hijo, hijo->geometry());
    const QRect centro = lugares_.value(centro_);
    const int dx = std::max(0, dialogo_->width() - base_.width());
    const int dy = std::max(0, dialogo_->height() - base_.height());
    for (auto it = lugares_.cbegin(); it != lugares_.cend(); ++it) {
        QRect r = *it;
        if (r.left() > centro.right()) r.translate(dx, 0);
        else if (r.right() >= centro.right()) r.setRight(r.right() + dx);
        if (r.top() > centro.bottom()) r.translate(0, dy);
        else if (r.top() <= centro.top() && r.bottom() >= centro.bottom()) r.setBottom(r.bottom() + dy);
        it.key()->setGeometry(r);
    }
    // (MarcoFoco has no meta-object of its own: findChild would take any widget for it.)
    for (QObject* hijo : dialogo_->children())
        if (auto* marco = dynamic_cast<MarcoFoco*>(hijo)) marco->seguir(QApplication::focusWidget());
}

}  // namespace tablero
