#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "puntal/objects/frase.h"

namespace {

// Every liberar reaching a watched Frase is recorded by its codigo, in order.
std::vector<int32_t> liberadas;

class FraseVigilada : public Frase {
public:
    explicit FraseVigilada(int32_t codigo) : Frase(codigo, false) {}
    int32_t liberar() override {
        // Recorded before the base call, because that call may destroy this object and codigo with
        // it.
        liberadas.push_back(codigo);
        return Frase::liberar();
    }
};

using Bandeja = TColeccionClaseDinamica<Frase>;

// Lists the collection by codigo, with -1 for a null slot, so a real element in these tests must
// not use -1.
std::vector<int32_t> codigos(Bandeja& b) {
    std::vector<int32_t> r;
    for (uint32_t i = 0; i < b.cuenta; ++i) r.push_back(b.elemento(i) ? b.elemento(i)->codigo : -1);
    return r;
}

// Three watched Frase a, b, c (codigo 1, 2, 3) in an inbox that holds a reference of its own
// on each; the test keeps its own reference to see what the inbox gave up.
class BandejaConTres : public ::testing::Test {
protected:
    void SetUp() override {
        vivosAntes = objetosVivos;
        bandeja = new Bandeja;
        for (int32_t codigo = 1; codigo <= 3; ++codigo)
            frases.push_back(bandeja->adjuntar(new FraseVigilada(codigo), true));
        // The log is shared by all tests here, and each TearDown writes to it when it drops the
        // test's references, so it must be emptied before the operation under test.
        liberadas.clear();
    }
    void TearDown() override {
        // The inbox goes first, while the test's references still keep the elements alive. The
        // pointer is null when the case has already destroyed the inbox.
        if (bandeja) bandeja->liberar();
        // With the inbox gone the test holds the last reference, so liberar must give 0. The
        // message reads codigo when the comparison fails, not after a normal release that has
        // destroyed the object.
        for (Frase* f : frases) EXPECT_EQ(f->liberar(), 0) << "codigo " << f->codigo;
        EXPECT_EQ(objetosVivos, vivosAntes);
    }
    std::vector<int32_t> referencias() const {
        std::vector<int32_t> r;
        for (Frase* f : frases) r.push_back(f->referencias);
        return r;
    }

    int32_t vivosAntes = 0;
    Bandeja* bandeja = nullptr;
    std::vector<Frase*> frases;
};

// One operation and its expected outcome: the codigos released, in order, and the codigos left in
// the inbox, which are not checked if the operation destroyed it.
struct CasoSalida {
    const char* nombre;
    std::function<void(Bandeja*&)> operacion;  // may destroy the inbox and null it
    std::vector<int32_t> liberadasEnOrden;
    std::vector<int32_t> quedan;
    friend void PrintTo(const CasoSalida& c, std::ostream* os) { *os << c.nombre; }
};

class SalidaDeBandeja : public BandejaConTres, public ::testing::WithParamInterface<CasoSalida> {};

// Every way out of the inbox drops exactly the inbox's reference on what leaves, in order.
TEST_P(SalidaDeBandeja, ReleasesWhatLeaves) {
    const CasoSalida& c = GetParam();
    c.operacion(bandeja);
    EXPECT_EQ(liberadas, c.liberadasEnOrden);
    if (bandeja) {
        EXPECT_EQ(codigos(*bandeja), c.quedan);
    }
    for (Frase* f : frases) {
        // An element that left has just the test's reference, 1; one that stayed has the inbox's
        // too, 2. Reading codigo after a release is valid because the test's reference keeps the
        // object alive.
        const bool salio = std::find(liberadas.begin(), liberadas.end(), f->codigo) != liberadas.end();
        EXPECT_EQ(f->referencias, salio ? 1 : 2) << "codigo " << f->codigo;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SalidaDeBandeja,
    ::testing::Values(
        CasoSalida{"QuitarEnFirst", [](Bandeja*& b) { b->quitarEn(0); }, {1}, {2, 3}},
        CasoSalida{"QuitarEnMiddle", [](Bandeja*& b) { b->quitarEn(1); }, {2}, {1, 3}},
        CasoSalida{"QuitarEnLast", [](Bandeja*& b) { b->quitarEn(2); }, {3}, {1, 2}},
        CasoSalida{"Quitar", [](Bandeja*& b) { b->quitar(b->elemento(1)); }, {2}, {1, 3}},
        CasoSalida{"QuitarAbsent", [](Bandeja*& b) { b->quitar(nullptr); }, {}, {1, 2, 3}},
        CasoSalida{"RedimensionarShrinks", [](Bandeja*& b) { b->redimensionar(1); }, {3, 2}, {1}},
        CasoSalida{"RedimensionarSame", [](Bandeja*& b) { b->redimensionar(3); }, {}, {1, 2, 3}},
        CasoSalida{"Vaciar", [](Bandeja*& b) { b->vaciar(); }, {3, 2, 1}, {}},
        CasoSalida{"LiberarDestroys",
                   [](Bandeja*& b) {
                       EXPECT_EQ(b->liberar(), 0);
                       b = nullptr;
                   },
                   {3, 2, 1},
                   {}},
        CasoSalida{"DeleteDestroys",  // as a member of its owner would be
                   [](Bandeja*& b) {
                       delete b;
                       b = nullptr;
                   },
                   {3, 2, 1},
                   {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(BandejaConTres, GrowingAddsNullSlotsThatShrinkingSkips) {
    bandeja->quitarEn(2);
    // Drops the entry for codigo 3 left by quitarEn, so that the log covers just the shrinking
    // below.
    liberadas.clear();
    bandeja->redimensionar(5);
    EXPECT_EQ(codigos(*bandeja), (std::vector<int32_t>{1, 2, -1, -1, -1}));
    // Going from 5 slots to 1 passes three null slots without a release and then releases codigo
    // 2.
    bandeja->redimensionar(1);
    EXPECT_EQ(liberadas, (std::vector<int32_t>{2}));
    EXPECT_EQ(codigos(*bandeja), (std::vector<int32_t>{1}));
}

TEST(TColeccionClaseDinamica, HandingOverAndRetaining) {
    const int32_t antes = objetosVivos;
    {
        Bandeja bandeja;
        // With false the collection takes over the caller's reference and the count stays 1.
        // agregar does the same, while true adds a reference and leaves the caller's in place.
        Frase* cedida = bandeja.adjuntar(new Frase(1, false), false);
        Frase* agregada = new Frase(2, false);
        bandeja.agregar(agregada);
        Frase* compartida = new Frase(3, true);
        EXPECT_EQ(bandeja.adjuntar(compartida, true), compartida);
        EXPECT_EQ(cedida->referencias, 1);
        EXPECT_EQ(agregada->referencias, 1);
        EXPECT_EQ(compartida->referencias, 2);
        // Three Frase and the collection, which is itself a counted object.
        EXPECT_EQ(objetosVivos, antes + 4);

        // The maker drops its own reference, as a key event does: the inbox alone keeps it.
        EXPECT_EQ(compartida->liberar(), 1);
        EXPECT_EQ(bandeja.elemento(2), compartida);
        EXPECT_EQ(compartida->referencias, 1);  // elemento takes no reference

        // Handed-over elements die when they leave.
        bandeja.quitar(agregada);
        EXPECT_EQ(objetosVivos, antes + 3);
    }
    EXPECT_EQ(objetosVivos, antes);
}

// A collection whose factory makes elements, counting the calls.
class BandejaQueCrea : public Bandeja {
public:
    int creados = 0;
    Frase* crearElemento() override {
        ++creados;
        // Numbering from 101 sets factory elements apart from attached ones and shows in which
        // order they were made.
        return new FraseVigilada(100 + creados);
    }
};

TEST(TColeccionClaseDinamica, FactoryFillsGrownSlotsButNotAdjuntar) {
    const int32_t antes = objetosVivos;
    {
        BandejaQueCrea bandeja;
        bandeja.adjuntar(new Frase(1, false), false);
        EXPECT_EQ(bandeja.creados, 0);
        bandeja.redimensionar(3);
        EXPECT_EQ(bandeja.creados, 2);
        EXPECT_EQ(codigos(bandeja), (std::vector<int32_t>{1, 101, 102}));
        EXPECT_EQ(objetosVivos, antes + 4);  // the collection and its three elements
    }
    EXPECT_EQ(objetosVivos, antes);
}

}  // namespace
