// The lesson script on a real world and real GL: what it reads, the numbers it expands, the
// frames each card is on screen, the balls of a card, and the progress it writes.
#include "puntal/lessons/guion.h"
#include "common/launch_token.h"
#include "common/profile.h"
#include "puntal/frame/big_bang.h"
#include "puntal/frame/observador.h"
#include "puntal/frame/universo.h"
#include "puntal/lessons/ajustes.h"
#include "puntal/lessons/azar.h"
#include "puntal/lessons/puntal.h"
#include "puntal/objects/clase_dinamica.h"
#include "puntal/world/luz.h"
#include "puntal/world/numero_escrito.h"
#include "puntal/world/textura.h"
#include "tests/frame/raiz_prueba.h"
#include "tests/support/file_watch.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <set>
#include <string>
#include <vector>

namespace {

using testsupport::readFile;
using testsupport::ScopedCwd;
using testsupport::TempDir;
using testsupport::writeFile;

std::vector<int> numerosDe(const Guion& g) {
    std::vector<int> out;
    for (const common::LessonCard& t : g.tarjetas) out.push_back(t.value);
    return out;
}

// A world with the display program's camera and origin being, in a fresh directory whose
// Tablero.ini the test writes.
class ConGuion : public testsupport::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        vivosAntes = objetosVivos;
        mundo = crearUniverso();
        origen = new BigBang(mundo);
        const double blanco[4] = {1.0, 1.0, 1.0, 0.0}, rojo[4] = {0.8, 0.0, 0.0, 0.0};
        origen->ponerColorFondo(blanco);
        origen->ponerColor(rojo);
        Observador* camara = new Observador(origen);
        camara->ponerProyeccion(40, 30);
        camara->posicion = camara->posicion + Vector(20.0, 15.0, 0.0);
    }
    void TearDown() override {
        delete mundo;
        EXPECT_EQ(objetosVivos, vivosAntes);
        EXPECT_EQ(usuariosLuz, 0);
        GlTest::TearDown();
    }

    Guion* guion(const std::string& ajustes, bool conFinal = false) {
        if (!ajustes.empty()) writeFile(dir / "Tablero.ini", ajustes);
        lecciones::releerAjustes();
        return new Guion(origen, &raiz, conFinal);
    }

    // The Guion with the seed it drew with: the time of its construction, when no second
    // boundary fell in between.
    std::pair<Guion*, uint32_t> guionConSemilla(const std::string& ajustes) {
        for (;;) {
            std::time_t antes = std::time(nullptr);
            Guion* g = guion(ajustes);
            if (std::time(nullptr) == antes) return {g, static_cast<uint32_t>(antes)};
            g->muerta = true;
            mundo->avanzar();
        }
    }

    // The balls on screen: every drawn sphere of the world.
    std::vector<Identidad*> bolas() {
        std::vector<Identidad*> out;
        for (uint32_t i = 0; i < mundo->materias.cuenta; ++i) {
            auto* a = static_cast<Identidad*>(mundo->materias.elementos[i]);
            if (a->dibujo && !a->textura) out.push_back(a);
        }
        return out;
    }
    Identidad* tarjetaFinal() {
        for (uint32_t i = 0; i < mundo->materias.cuenta; ++i) {
            auto* a = static_cast<Identidad*>(mundo->materias.elementos[i]);
            if (a->textura) return a;
        }
        return nullptr;
    }

    TempDir dir;
    ScopedCwd cwd{dir.path()};
    RaizPrueba raiz;
    Universo* mundo = nullptr;
    BigBang* origen = nullptr;
    int32_t vivosAntes = 0;
};

// The same generator, written out independently.
struct Referencia {
    uint32_t estado;
    int tirar() {
        estado = estado * 214013u + 2531011u;
        return static_cast<int>((estado >> 16) & 0x7FFF);
    }
    // Each value of a..b once, in the order first drawn; only the first `hasta` of them.
    std::vector<int> rango(int a, int b, size_t hasta = SIZE_MAX) {
        const int64_t n = int64_t{b} - a + 1;
        std::vector<int> out;
        std::set<int> vistos;
        while (static_cast<int64_t>(out.size()) < n && out.size() < hasta) {
            int c = static_cast<int>(tirar() % n + a);
            if (vistos.insert(c).second) out.push_back(c);
        }
        return out;
    }
};

TEST_F(ConGuion, ReadsTheSettingsWhenMade) {
    Guion* g = guion(
        "[General]\nTiempoBit=25\nLeccionActual=2\nPaseActual=3\nIdioma=ingles\n"
        "[Lecciones]\nLeccion1=1\nLeccion2=4,5\n",
        true);
    EXPECT_EQ(g->pasosPorBit, 150);
    EXPECT_EQ(g->leccionActual, 2);
    EXPECT_EQ(g->paseActual, 3);
    EXPECT_STREQ(g->idioma.cadena, "ingles");
    EXPECT_EQ(numerosDe(*g), (std::vector<int>{4, 5}));
    EXPECT_TRUE(g->conFinal);
    EXPECT_EQ(g->pasos, 0);
    EXPECT_EQ(g->dios, &raiz);
    // A copy of its prototype: red, at the origin, last in the world.
    EXPECT_EQ(g->color[0], 0.8);
    EXPECT_EQ(mundo->materias.elementos[mundo->materias.cuenta - 1], g);
}

TEST_F(ConGuion, WithoutAFileTakesTheDefaults) {
    Guion* g = guion("");
    EXPECT_EQ(g->pasosPorBit, 240);
    EXPECT_EQ(g->leccionActual, 1);
    EXPECT_EQ(g->paseActual, 1);
    EXPECT_STREQ(g->idioma.cadena, "");
    EXPECT_EQ(numerosDe(*g), std::vector<int>{0});
}

TEST_F(ConGuion, AValueThatDoesNotStartWithANumberIsTheDefault) {
    Guion* g = guion("[General]\nTiempoBit=rapido\nLeccionActual=x\nPaseActual=\n");
    EXPECT_EQ(g->pasosPorBit, 240);
    EXPECT_EQ(g->leccionActual, 1);
    EXPECT_EQ(g->paseActual, 1);
}

struct Expansion {
    const char* contenido;
    // Built from the seed: what the lesson must hold.
    std::vector<int> (*esperado)(Referencia&);
    int tiradas;  // draws the expansion uses
};

TEST_F(ConGuion, ExpandsTheContentWithTheExactGenerator) {
    const Expansion casos[] = {
        {"1-5", [](Referencia& r) { return r.rango(1, 5); }, -1},
        {"2-2", [](Referencia& r) { return r.rango(2, 2); }, 1},
        {"5-3", [](Referencia&) { return std::vector<int>{}; }, 0},
        {"5-", [](Referencia&) { return std::vector<int>{}; }, 0},
        {"3,1-3",
         [](Referencia& r) {
             std::vector<int> v{3};
             for (int x : r.rango(1, 3)) v.push_back(x);
             return v;
         },
         -1},
        {"1-3,2",
         [](Referencia& r) {
             std::vector<int> v = r.rango(1, 3);
             v.push_back(2);
             return v;
         },
         -1},
        {"", [](Referencia&) { return std::vector<int>{0}; }, 0},
        {"7,7",
         [](Referencia&) {
             return std::vector<int>{7, 7};
         },
         0},
    };
    for (const Expansion& c : casos) {
        auto [g, semilla] = guionConSemilla(std::string("[Lecciones]\nLeccion1=") + c.contenido + "\n");
        Referencia r{semilla};
        EXPECT_EQ(numerosDe(*g), c.esperado(r)) << c.contenido;
        // The generator has drawn exactly what the expansion needed, nothing more.
        EXPECT_EQ(lecciones::azar(), r.tirar()) << c.contenido;
        g->muerta = true;
        mundo->avanzar();
    }
}

// A lesson keeps its first 1000 cards: exactly what the full expansion would begin with, and
// drawn without building what is left out (the generator has drawn only what the kept values
// needed). One line on standard error names the lesson and the bound.
TEST_F(ConGuion, ALessonKeepsItsFirstThousandCards) {
    struct Caso {
        const char* contenido;
        std::vector<int> (*esperado)(Referencia&);
        bool avisa;
    };
    const Caso casos[] = {
        {"1-1000", [](Referencia& r) { return r.rango(1, 1000); }, false},
        {"1-1000,5", [](Referencia& r) { return r.rango(1, 1000); }, true},
        {"1-1500", [](Referencia& r) { return r.rango(1, 1500, 1000); }, true},
        {"7,0-999,8",
         [](Referencia& r) {
             std::vector<int> v{7};
             for (int x : r.rango(0, 999, 999)) v.push_back(x);
             return v;
         },
         true},
        {"1-2147483647", [](Referencia& r) { return r.rango(1, 2147483647, 1000); }, true},
        {"1-1000000", [](Referencia& r) { return r.rango(1, 1000000, 1000); }, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.contenido);
        const std::string ajustes = std::string("[General]\nLeccionActual=3\n[Lecciones]\nLeccion3=") +
                                    c.contenido + "\n";
        auto [g, semilla] = guionConSemilla(ajustes);
        Referencia r{semilla};
        EXPECT_EQ(numerosDe(*g), c.esperado(r));
        EXPECT_EQ(lecciones::azar(), r.tirar());
        g->muerta = true;

        testing::internal::CaptureStderr();
        guion(ajustes)->muerta = true;
        const std::string avisos = testing::internal::GetCapturedStderr();
        if (c.avisa) {
            EXPECT_EQ(std::count(avisos.begin(), avisos.end(), '\n'), 1) << avisos;
            EXPECT_NE(avisos.find("Leccion3"), std::string::npos) << avisos;
            EXPECT_NE(avisos.find(" 1000 "), std::string::npos) << avisos;
        } else {
            EXPECT_EQ(avisos, "");
        }
        mundo->avanzar();
    }
}

// Equations and written numbers in the lesson: their cards in order, a written number drawn as
// one shape two thirds of the card high, and one line on standard error for each item that
// shows nothing.
TEST_F(ConGuion, EquationsAndWrittenNumbersMakeTheirCardsAndFaultyItemsSayWhy) {
    testing::internal::CaptureStderr();
    Guion* g = guion("[General]\nTiempoBit=1\n[Lecciones]\nLeccion1=3+2=,#47,10:3,2\n");
    const std::string avisos = testing::internal::GetCapturedStderr();
    EXPECT_EQ(numerosDe(*g), (std::vector<int>{3, 2, 5, 47, 2}));
    EXPECT_EQ(g->tarjetas[3].drawn, common::Drawn::numeral);
    EXPECT_EQ(std::count(avisos.begin(), avisos.end(), '\n'), 1) << avisos;
    EXPECT_NE(avisos.find("Leccion1, item 3 shows nothing"), std::string::npos) << avisos;
    // The written number's card: one being of the shape, scaled to 20 of the card's 30 units
    // high (the two digits fit its width).
    g->tarjetaActual = 3;
    g->mostrarBit(0);
    ASSERT_EQ(g->bolas.size(), 1u);
    auto* numero = dynamic_cast<APNumero*>(g->bolas[0]->dibujo);
    ASSERT_NE(numero, nullptr);
    EXPECT_EQ(numero->valor(), 47);
    EXPECT_EQ(g->bolas[0]->escala.y, 20.0);
    g->muerta = true;
    mundo->avanzar();
}

// The progress written at the end of a complete lesson.
struct Progreso {
    const char* ajustes;
    const char* leccion;  // LeccionActual afterwards; null: not written
    const char* pase;
};

TEST_F(ConGuion, ClosingTheLessonAdvancesTheProgress) {
    const Progreso casos[] = {
        {"PasesPorLeccion=2\nPaseActual=1\nLeccionActual=4\nLecciones=4\n", nullptr, "2"},
        {"PasesPorLeccion=2\nPaseActual=2\nLeccionActual=4\nLecciones=4\n", "1", "1"},
        {"PasesPorLeccion=2\nPaseActual=2\nLeccionActual=2\nLecciones=4\n", "3", "1"},
        {"PasesPorLeccion=2\nPaseActual=2\nLeccionActual=2\nLecciones=3\n", "3", "1"},  // reaches the last
        {"PasesPorLeccion=0\nPaseActual=0\nLeccionActual=1\nLecciones=3\n", "2", "1"},
        {"PasesPorLeccion=-1\nPaseActual=5\nLeccionActual=3\nLecciones=3\n", "1", "1"},
        {"PasesPorLeccion=3\nPaseActual=7\nLeccionActual=9\nLecciones=3\n", "1", "1"},
        {"", "1", "1"},  // no file: one lesson, one pass
        {"PaseActual=2147483647\nPasesPorLeccion=2147483647\nLeccionActual=1\n", "1", "1"},
    };
    for (const Progreso& c : casos) {
        std::filesystem::remove(dir / "Tablero.ini");
        Guion* g = guion(std::string("[General]\n") + c.ajustes);
        raiz.encendido = true;
        testsupport::FileWatch vigilancia(dir / "Tablero.ini");
        g->cerrarLeccion();
        EXPECT_FALSE(raiz.encendido);
        // Lesson and pass in one replacement: a kill between two would lose a pass.
        EXPECT_EQ(vigilancia.replacements(), 1) << c.ajustes;
        const common::ProfileSnapshot ajustes("./Tablero.ini");
        const std::string leccionLeida = ajustes.read("General", "LeccionActual", "-", 32),
                          paseLeido = ajustes.read("General", "PaseActual", "-", 32);
        const char *leccion = leccionLeida.c_str(), *pase = paseLeido.c_str();
        if (c.leccion) {
            EXPECT_STREQ(leccion, c.leccion) << c.ajustes;
        } else {
            // Not written: what the file held before.
            EXPECT_STREQ(leccion, "4") << c.ajustes;
            EXPECT_NE(readFile(dir / "Tablero.ini").find("LeccionActual=4\n"), std::string::npos);
        }
        EXPECT_STREQ(pase, c.pase) << c.ajustes;
        g->muerta = true;
        mundo->avanzar();
    }
}

// What every frame shows, for a lesson of two cards (2 and 3 balls).
struct Cuadro {
    size_t bolas;
    bool final;
};

std::vector<Cuadro> esperado(int f, bool conFinal) {
    std::vector<Cuadro> out;
    const int n = 2;
    const size_t balls[2] = {2, 3};
    for (int k = 0; k < n; ++k)
        for (int p = 0; p < f; ++p) out.push_back({p < f - 1 ? balls[k] : 0, false});
    if (conFinal) {
        for (int p = 0; p < f + 2; ++p) out.push_back({0, true});
    } else {
        out.push_back({0, false});
        out.push_back({0, false});
    }
    return out;
}

TEST_F(ConGuion, EachCardStaysItsFramesAndTheLessonEndsInItsOwn) {
    for (int tiempo : {1, 2}) {
        for (bool conFinal : {false, true}) {
            SCOPED_TRACE("TiempoBit " + std::to_string(tiempo) + (conFinal ? " with closing card" : ""));
            Guion* g = guion(
                "[General]\nTiempoBit=" + std::to_string(tiempo) + "\n[Lecciones]\nLeccion1=2,3\n", conFinal);
            raiz.encendido = true;
            std::vector<Cuadro> visto;
            while (raiz.encendido && visto.size() < 100) {
                mundo->avanzar();
                visto.push_back({bolas().size(), tarjetaFinal() != nullptr});
            }
            std::vector<Cuadro> quiero = esperado(tiempo * 6, conFinal);
            ASSERT_EQ(visto.size(), quiero.size());
            // The lesson ended in the frame where pasos was n x F + 1, or (n + 1) x F + 1.
            EXPECT_EQ(g->pasos, static_cast<int32_t>(quiero.size()));
            for (size_t i = 0; i < quiero.size(); ++i) {
                EXPECT_EQ(visto[i].bolas, quiero[i].bolas) << "frame " << i;
                EXPECT_EQ(visto[i].final, quiero[i].final) << "frame " << i;
            }
            // Lighting goes with the closing card, and only then.
            EXPECT_EQ(usuariosLuz, conFinal ? 0 : 1);
            // Start the next lesson in a world like the first.
            for (uint32_t i = 0; i < mundo->materias.cuenta; ++i) {
                auto* m = mundo->materias.elementos[i];
                if (m != mundo->observador && m != origen) m->muerta = true;
            }
            mundo->avanzar();
            if (!mundo->luz) mundo->luz = new Luz;
        }
    }
}

TEST_F(ConGuion, TiempoBitZeroAndNegative) {
    // 0: every card starts in the first frame and is never retired; the second frame ends.
    guion("[General]\nTiempoBit=0\n[Lecciones]\nLeccion1=2,3\n");
    mundo->avanzar();
    EXPECT_EQ(bolas().size(), 5u);
    EXPECT_TRUE(raiz.encendido);
    mundo->avanzar();
    EXPECT_EQ(bolas().size(), 5u);
    EXPECT_FALSE(raiz.encendido);
    for (Identidad* b : bolas()) b->muerta = true;

    // Negative: the first card is built and the same frame ends the lesson. From -357913942
    // on, six times the value no longer fits 32 bits and the frames per card stay at the
    // lowest 32-bit value.
    for (const char* tiempo : {"-1", "-357913942", "-2147483648"}) {
        SCOPED_TRACE(tiempo);
        raiz.encendido = true;
        Guion* g = guion(std::string("[General]\nTiempoBit=") + tiempo + "\n[Lecciones]\nLeccion1=2,3\n");
        mundo->avanzar();
        EXPECT_EQ(bolas().size(), 2u);
        EXPECT_FALSE(raiz.encendido);
        for (Identidad* b : bolas()) b->muerta = true;
        g->muerta = true;
        mundo->avanzar();
    }
}

// At "TiempoBit" 0 every card starts in the first frame and its balls stay, up to 500 balls:
// five cards of the largest numbers with a sound all show, a long lesson stops at the bound
// and says so once.
TEST_F(ConGuion, WithTiempoBitZeroThereAreAtMost500Balls) {
    struct Caso {
        const char* contenido;
        size_t bolas;
        int avisos;
    };
    for (const Caso& c : {Caso{"96-100", 490, 0}, Caso{"1-20000", 500, 1}}) {
        SCOPED_TRACE(c.contenido);
        raiz.encendido = true;
        testing::internal::CaptureStderr();
        Guion* g = guion(std::string("[General]\nTiempoBit=0\n[Lecciones]\nLeccion1=") + c.contenido + "\n");
        mundo->avanzar();
        EXPECT_EQ(bolas().size(), c.bolas);
        mundo->avanzar();
        EXPECT_EQ(bolas().size(), c.bolas);
        EXPECT_FALSE(raiz.encendido);
        const std::string avisos = testing::internal::GetCapturedStderr();
        size_t veces = 0;
        for (size_t at = avisos.find("500 balls"); at != std::string::npos;
             at = avisos.find("500 balls", at + 1))
            ++veces;
        EXPECT_EQ(veces, static_cast<size_t>(c.avisos)) << avisos;
        for (Identidad* b : bolas()) b->muerta = true;
        g->muerta = true;
        mundo->avanzar();
    }
}

TEST_F(ConGuion, AnEmptyListEndsInTheSecondFrameOrStartsWithTheClosingCard) {
    Guion* g = guion("[Lecciones]\nLeccion1=5-3\n");
    mundo->avanzar();
    EXPECT_TRUE(raiz.encendido);
    mundo->avanzar();
    EXPECT_FALSE(raiz.encendido);
    g->muerta = true;

    raiz.encendido = true;
    guion("[Lecciones]\nLeccion1=5-3\n", true);
    mundo->avanzar();
    EXPECT_NE(tarjetaFinal(), nullptr);
}

TEST_F(ConGuion, TheBallsOfACardAreOnTheGridAndTwoUnitsApart) {
    for (int vuelta = 0; vuelta < 20; ++vuelta) {
        guion("[General]\nTiempoBit=1\n[Lecciones]\nLeccion1=10\n")->muerta = false;
        mundo->avanzar();
        std::vector<Identidad*> b = bolas();
        ASSERT_EQ(b.size(), 10u);
        for (size_t i = 0; i < b.size(); ++i) {
            const Vector p = b[i]->posicion;
            const double dx = p.x * 10, dy = p.y * 10;
            EXPECT_NEAR(dx, std::round(dx), 1e-9);
            EXPECT_NEAR(dy, std::round(dy), 1e-9);
            EXPECT_GE(p.x, -18.0);
            EXPECT_LE(p.x, 17.9 + 1e-9);
            EXPECT_GE(p.y, -13.0);
            EXPECT_LE(p.y, 12.9 + 1e-9);
            EXPECT_EQ(p.z, 0.0);
            EXPECT_EQ(b[i]->color[0], 0.8);
            EXPECT_EQ(b[i]->escala.x, 1.0);
            for (size_t j = 0; j < i; ++j) EXPECT_GE((p - b[j]->posicion).modulo(), 2.0);
        }
        for (uint32_t i = 0; i < mundo->materias.cuenta; ++i) {
            auto* m = mundo->materias.elementos[i];
            if (m != mundo->observador && m != origen) m->muerta = true;
        }
        mundo->avanzar();
    }
}

TEST_F(ConGuion, ACardThatDoesNotFitShowsTheBallsThatFitAndDoesNotHang) {
    testing::internal::CaptureStderr();
    guion("[General]\nTiempoBit=1\n[Lecciones]\nLeccion1=1000,2147483647,999\n");
    mundo->avanzar();
    const size_t caben = bolas().size();
    EXPECT_GT(caben, 100u);
    EXPECT_LT(caben, 1000u);
    for (int k = 1; k < 3; ++k) {
        for (int i = 0; i < 6; ++i) mundo->avanzar();
        EXPECT_GT(bolas().size(), 100u) << "card " << k;
    }
    // One card at a time is far below the bound on balls on screen: only what did not fit is said.
    const std::string avisos = testing::internal::GetCapturedStderr();
    EXPECT_EQ(avisos.find("500 balls"), std::string::npos) << avisos;
    EXPECT_NE(avisos.find("balls fit on the card"), std::string::npos) << avisos;
}

TEST_F(ConGuion, TheClosingCardIsWhiteUnlitAndTwentyFiveUnits) {
    guion("[General]\nTiempoBit=1\n[Lecciones]\nLeccion1=5-3\n", true);
    mundo->avanzar();
    Identidad* tarjeta = tarjetaFinal();
    ASSERT_NE(tarjeta, nullptr);
    EXPECT_EQ(usuariosLuz, 0);
    EXPECT_EQ(mundo->luz, nullptr);
    EXPECT_EQ(glIsEnabled(GL_LIGHTING), GL_FALSE);
    EXPECT_EQ(tarjeta->escala.x, 25.0);
    EXPECT_EQ(tarjeta->escala.y, 25.0);
    EXPECT_EQ(tarjeta->posicion.x, 0.0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tarjeta->color[i], 1.0);
    // 25 units of a 40-unit view: 640 pixels across, centred.
    const int borde = 512 - 320;
    EXPECT_EQ(testsupport::pixel(borde - 3, 384), testsupport::kWhite);
    auto dentro = [&](int x, int y) {
        auto c = testsupport::pixel(x, y);
        return c == testsupport::kWhite || c == testsupport::kBlack;
    };
    EXPECT_TRUE(dentro(borde + 3, 384));
}

TEST_F(ConGuion, AfterCrearTheWorldHasACameraAndAScript) {
    // The program's own root builds a world of its own: leave ours out of it.
    delete mundo;
    mundo = nullptr;
    Puntal puntal;
    puntal.lineaComandos = "";
    puntal.crear();
    Universo* u = puntal.universo;
    ASSERT_NE(u, nullptr);
    ASSERT_EQ(u->materias.cuenta, 2u);
    EXPECT_EQ(u->materias.elementos[0], puntal.observador);
    EXPECT_EQ(u->observador, puntal.observador);
    auto* g = dynamic_cast<Guion*>(u->materias.elementos[1]);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->conFinal);
    const double rojo[4] = {0.8, 0.0, 0.0, 0.0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g->color[i], rojo[i]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(u->colorFondo[i], i < 3 ? 1.0 : 0.0);
    EXPECT_EQ(puntal.observador->posicion.x, 20.0);
    EXPECT_EQ(puntal.observador->posicion.y, 15.0);
    EXPECT_EQ(puntal.observador->proyeccion.m[0], 2.0 / 40);
    mundo = u;  // TearDown destroys it
    origen = nullptr;
}

TEST_F(ConGuion, OnlyTheExactTokenRemovesTheClosingCard) {
    delete mundo;
    mundo = nullptr;
    struct Caso {
        const char* linea;
        bool conFinal;
    };
    const std::string testigo = common::kLaunchToken;
    const std::string conBlanco = testigo + " ", conMas = testigo + " x", corto = testigo.substr(0, 17);
    for (Caso c : {Caso{testigo.c_str(), false}, Caso{"", true}, Caso{conBlanco.c_str(), true},
                   Caso{conMas.c_str(), true}, Caso{corto.c_str(), true}, Caso{"otro", true}}) {
        Puntal puntal;
        puntal.lineaComandos = c.linea;
        puntal.crear();
        auto* g = static_cast<Guion*>(puntal.universo->materias.elementos[1]);
        EXPECT_EQ(g->conFinal, c.conFinal) << "\"" << c.linea << "\"";
        delete puntal.universo;
    }
    instanciaDios = &raiz;
    mundo = crearUniverso();
}

}  // namespace
