#pragma once
// The main dialog: today's lesson, its content and today's pass as the settings file holds
// them; setting the lesson and pass, the Advanced dialog, and starting the display program.
#include <cstdint>

#include <QDate>
#include <QDialog>
#include <QFileSystemWatcher>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "tablero/controles/intercambio.h"
#include "tablero/plan/familia.h"
#include "tablero/programa/espera_programa.h"

class EleccionNino;
class QLabel;
class QLineEdit;
class QPushButton;
namespace tablero {
class CampoContenido;
class ComprobacionEnLinea;
class ModeloPlan;
}  // namespace tablero

class CTableroDlg : public QDialog {
    Q_OBJECT
public:
    // The window-menu command of the About box.
    static constexpr unsigned kIdmAboutbox = 16;

    // `hoy` says what day it is whenever the dialog shows the diary (today's line, the diary
    // dialog).
    explicit CTableroDlg(QWidget* padre = nullptr, QDate (*hoy)() = &QDate::currentDate);

    void leerConfiguracion();
    bool leerCampos() { return intercambiar(tablero::Sentido::leer).correcto(); }
    bool mostrarCampos() { return intercambiar(tablero::Sentido::mostrar).correcto(); }

    void OnInitDialog();
    // Started from the menu: the choice of child above the fields, and the child in the title.
    void usarFamilia(tablero::Familia familia);
    void OnSysCommand(unsigned comando);
    // An accepted change of either field writes what the adult changed of today's lesson and
    // pass (never a value the file has changed since it was shown), then shows the file again;
    // an empty field writes nothing. A value that fails its check is marked and said under the
    // fields; its message box comes when the adult leaves the field.
    void OnEnChangeLeccion();
    void OnEnChangePase();
    void OnBnClickedEmpezar();
    void OnBnClickedAvanzado();
    void OnBnClickedSalir();
    // Offered beside the hint while the plan has no numbers: the starter plan is written, with
    // its first lesson today's.
    void OnBnClickedPlanDeInicio();
    // Beside it: the course assistant (curso_dlg.h), its course written the same way.
    void OnBnClickedPlanPorDias();
    // `plan` written into the file, and shown; false (and said) when the write failed.
    bool escribirPlan(const tablero::ModeloPlan& plan);

    // True while the display program runs (the dialog then refuses input).
    bool esperandoPrograma() const { return espera_.esperando(); }

    QIcon m_icono;
    uint32_t m_leccion = 0;
    uint32_t m_lecciones = 0;
    QString m_contenido;
    uint32_t m_pase = 0;
    uint32_t m_pasesPorLeccion = 0;
    // Time per card ("TiempoBit"), for the preview of today's lesson only.
    uint32_t m_tiempoBit = 40;

protected:
    // Escape and the close box act as "Salir".
    void reject() override;
    // Our stand-in for the window menu: it holds the About box's command.
    void contextMenuEvent(QContextMenuEvent* evento) override;

private:
    tablero::Intercambio intercambiar(tablero::Sentido sentido);
    void refrescar();
    // While a lesson runs every control is greyed and the preview's line says so.
    void mostrarLeccionEnCurso(bool enCurso);
    void confirmarCambio(QLineEdit* cambiado);
    // Today's lesson and pass, those of them the adult changed, go to the file in one write.
    // False, after saying why, when the file could not be written.
    bool escribirLeccionYPase();
    // The file changed on disk (a lesson ran from elsewhere, another window saved): shown at
    // once, unless a value being typed is marked as wrong.
    void archivoCambiado();
    // The display program could not be started, for `motivo`: says so, then shows the file
    // again as after a lesson.
    void noSeInicia(const QString& motivo);
    // "de N" after today's lesson and "de M" after today's pass, from the fields; a value
    // outside 1..N (or 1..M) turns its text red and says why in its tooltip.
    void mostrarPlan();
    // The line under the content: what the child will see of today's lesson, or, when it is
    // empty, what to do.
    void mostrarVistaPrevia();

    QLineEdit* leccion_ = nullptr;
    tablero::CampoContenido* contenido_ = nullptr;
    QLineEdit* pase_ = nullptr;
    QPushButton* empezar_ = nullptr;
    QLabel* deLecciones_ = nullptr;
    QLabel* dePases_ = nullptr;
    QLabel* hoy_ = nullptr;  // "Hoy: ..." from the diary
    QDate (*const dia_)();   // what day it is
    QLabel* vistaPrevia_ = nullptr;
    QPushButton* planDeInicio_ = nullptr;
    QPushButton* planPorDias_ = nullptr;  // shown with planDeInicio_
    EleccionNino* nino_ = nullptr;        // only when started from the menu
    // Today's lesson and pass as last read from the file.
    uint32_t leccionLeida_ = 0;
    uint32_t paseLeido_ = 0;
    // The plan as last read holds no numbers at all: the starter plan and the course are offered.
    bool planVacio_ = false;
    QFileSystemWatcher vigilante_;
    QTimer releer_;
    QPointer<QWidget> enfocadoAntes_;  // the focus when the lesson began
    tablero::ComprobacionEnLinea* comprobacion_ = nullptr;
    // A child of the dialog, so that its end of a lesson can be found (and signalled) from outside.
    tablero::EsperaPrograma espera_{this};
};
