#include "tests/tablero/qt_prueba.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace tablero;

void asegurarAplicacion() {
    static QApplication* aplicacion = [] {
        // Offscreen, with the options a test program may have given it (its screens).
        if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen:")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nombre[] = "dialogos_test";
        static char* argv[] = {nombre, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)aplicacion;
}

Avisos::Avisos() {
    anterior_ = ponerAvisador([this](QWidget*, const QString& mensaje) { mensajes.push_back(mensaje); });
}

Avisos::~Avisos() { ponerAvisador(std::move(anterior_)); }

CerradorModal::CerradorModal(std::function<void(QWidget*)> cerrar) : cerrar_(std::move(cerrar)) {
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

void mostrarActiva(QWidget* ventana) {
    ventana->show();
    ventana->activateWindow();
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
