#include "tests/tablero/qt_prueba.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace tablero;

namespace {

// The CerradorModal objects alive: while there are none, a message box is unexpected.
int cerradores = 0;

// Fails the running test with the text of any message box that opens while no CerradorModal
// lives, and puts the box away, so that the test goes on to its end instead of waiting for
// ctest's time-out.
void vigilarCajasInesperadas() {
    auto* vigia = new QTimer(QCoreApplication::instance());
    vigia->setInterval(5);
    QObject::connect(vigia, &QTimer::timeout, [] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (cerradores > 0 || !caja || !caja->isVisible()) return;
        ADD_FAILURE() << "Unexpected message box \"" << caja->windowTitle().toStdString()
                      << "\": " << caja->text().toStdString()
                      << (caja->informativeText().isEmpty() ? ""
                                                            : "\n" + caja->informativeText().toStdString());
        caja->done(QMessageBox::Cancel);
    });
    vigia->start();
}

}  // namespace

void asegurarAplicacion() {
    static QApplication* aplicacion = [] {
        // Offscreen, with the options a test program may have given it (its screens).
        if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen:")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nombre[] = "dialogos_test";
        static char* argv[] = {nombre, nullptr};
        auto* nueva = new QApplication(argc, argv);
        vigilarCajasInesperadas();
        return nueva;
    }();
    (void)aplicacion;
}

Avisos::Avisos() {
    anterior_ = ponerAvisador([this](QWidget*, const QString& mensaje) { mensajes.push_back(mensaje); });
}

Avisos::~Avisos() { ponerAvisador(std::move(anterior_)); }

CerradorModal::CerradorModal(std::function<void(QWidget*)> cerrar) : cerrar_(std::move(cerrar)) {
    ++cerradores;
    vigia_.setInterval(5);
    QObject::connect(&vigia_, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        titulos.push_back(modal->windowTitle());
        if (cerrar_) cerrar_(modal);
        else QTest::keyClick(modal, Qt::Key_Escape);
    });
    vigia_.start();
}

CerradorModal::~CerradorModal() { --cerradores; }

void mostrarActiva(QWidget* ventana) {
    ventana->show();
    ventana->activateWindow();
    // A failed ASSERT returns from this function only; the calling test carries on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana));
}

void teclear(QLineEdit* control, const QString& texto) {
    control->setFocus();
    control->selectAll();
    QTest::keyClick(control, Qt::Key_Delete);
    QTest::keyClicks(control, texto);
}

FuenteEscalada::FuenteEscalada(double escala) : anterior_(QApplication::font()) {
    QFont mayor = anterior_;
    // Fractional sizes keep the ratio: 10 points at 1.25 gives 12.5.
    mayor.setPointSizeF(anterior_.pointSizeF() * escala);
    QApplication::setFont(mayor);
}

FuenteEscalada::~FuenteEscalada() { QApplication::setFont(anterior_); }

namespace {

// The application exists before any test object is made (fixtures hold widgets).
class EntornoQt : public ::testing::Environment {
public:
    void SetUp() override { asegurarAplicacion(); }
};

[[maybe_unused]] ::testing::Environment* const entornoQt = ::testing::AddGlobalTestEnvironment(new EntornoQt);

}  // namespace
