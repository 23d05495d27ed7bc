#pragma once
// The "Pantalla" choice of the Advanced dialog: the screens Puntal can show a lesson on,
// numbered as Puntal numbers them (common/screens.h), and what the choice reads from and writes
// to common::settings::kScreen. Plain logic; the dialog shows the entries in a list box.
#include <optional>
#include <string>
#include <vector>

#include <QStringList>

#include "common/screens.h"
#include "tablero/plan/ajustes.h"

namespace tablero {

// The screens of this desktop as Qt lists them (RandR's monitors on X11), the primary marked,
// in pixels of the screen.
std::vector<common::Screen> pantallasDelEscritorio();

// The entries for screens in their numbered order: "principal" for the first, then each other
// one's number with its name and size ("2 (HDMI-1, 1920 × 1080)").
QStringList entradasPantalla(const std::vector<common::Screen>& ordenadas);

// The choice as the dialog opened: the entry that showed the key, among `entradas`: the screen
// of its number ("%d"), else the primary's (0): missing, no number, or no such screen today.
struct PantallaAlAbrir {
    int entrada = 0;
};
PantallaAlAbrir leerPantalla(const LecturaAjustes& ajustes, int entradas);

// The key's new value for the entry chosen now: nothing while the entry it opened with is still
// the one chosen (the key stays as it was: a screen not connected today stays chosen for another
// day), else the chosen entry's number.
std::optional<std::string> pantallaElegida(const PantallaAlAbrir& alAbrir, int entrada);

}  // namespace tablero
