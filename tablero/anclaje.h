#pragma once
// A dialog laid out at fixed places (in dialog units) that can still be enlarged: one widget,
// the `centro`, takes all the room the dialog gains. Every other child follows from where it
// stood in the first layout, against the centro's place then:
//   - across: right of the centro, it moves right; reaching the centro's right edge (a frame,
//     a line as wide), it widens; otherwise it stays;
//   - down: below the centro, it moves down; spanning the centro from above to below (the
//     frame around it), it grows taller; otherwise it stays.
// The focus ring follows the focused control to its new place.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

namespace tablero {

class Anclaje : public QObject {
public:
    // `dialogo`'s present size is its smallest; its children now stand in the first layout.
    Anclaje(QWidget* dialogo, QWidget* centro);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void colocar();

    QWidget* dialogo_;
    QWidget* centro_;
    QSize base_;
    QHash<QWidget*, QRect> lugares_;
};

}  // namespace tablero
