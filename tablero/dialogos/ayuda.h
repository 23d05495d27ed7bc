#pragma once
// The help page the help key opens: the words of the dialogs a parent may not know, and how a
// lesson goes, in the interface's language.
class QWidget;

namespace tablero {

// Shows the help page, modal over `padre`, until it is closed.
void mostrarAyuda(QWidget* padre);

}  // namespace tablero
