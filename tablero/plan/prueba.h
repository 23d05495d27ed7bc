#pragma once
// The try-out of Advanced's "Probar": one card shown and spoken by Puntal as the child will see
// and hear it, which writes nothing (see Puntal's command line in puntal/lessons/puntal.h).
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tablero {

// The card to try: the number typed in `escrito` (blanks around it allowed), or, when nothing
// is typed, the first card of the lesson `contenido`: its first number, or the lowest of its
// first range (a lesson shows a range in random order). None when `escrito` is not a number,
// or when nothing is typed and the lesson has no card.
std::optional<int32_t> numeroAProbar(const QString& escrito, const QString& contenido);

// Puntal's arguments (the first being its name) for the try-out of `numero`.
std::vector<std::string> argumentosDePrueba(int32_t numero);

}  // namespace tablero
