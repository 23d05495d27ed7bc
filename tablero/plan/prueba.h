#pragma once
// The try-out of Advanced's "Probar": one item's cards shown and spoken by Puntal as the child
// will see and hear them, which writes nothing (see Puntal's command line in
// puntal/lessons/puntal.h).
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tablero {

// What to try, as Puntal's try-out takes it ("7", "3+2=", "#7").
struct ItemAProbar {
    std::string item;
    // The balls of its one card, when it is a card of balls; none for an equation or a
    // written number.
    std::optional<int32_t> bolas;

    bool operator==(const ItemAProbar&) const = default;
};

// The item to try: the number or the item typed in `escrito` (blanks around it allowed: "7",
// "3 + 2 =", "#7"), or, when nothing is typed, the first item of the lesson `contenido` that has
// a card: its number, the lowest of its range (a lesson shows a range in random order), its
// equation or its written number. None when `escrito` is neither a number nor an item that
// shows a card, or when nothing is typed and the lesson has no card.
std::optional<ItemAProbar> itemAProbar(const QString& escrito, const QString& contenido);

// Puntal's arguments (the first being its name) for the try-out of `item`.
std::vector<std::string> argumentosDePrueba(const std::string& item);

}  // namespace tablero
