#pragma once
// A ring around the control of a dialog that has the keyboard focus, drawn over the dialog in
// the highlight colour, whatever the style draws for focus (often nothing until a key is used,
// and on a button much like the default button's own outline). It follows the focus, and is
// hidden while the focus is in another window or in none of ours. When the dialog is resized or
// laid out again, it goes where the control now stands.
#include <QWidget>

namespace tablero {

class MarcoFoco : public QWidget {
public:
    explicit MarcoFoco(QWidget* dialogo);
    // Goes round `enfocado` where it stands now (hidden when it is not one of the dialog's).
    void seguir(QWidget* enfocado);

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

}  // namespace tablero
