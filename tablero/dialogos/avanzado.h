#pragma once
// The Advanced dialog: time per card, passes per lesson, language and the content of every
// lesson, read from the settings file when it opens and written back only by "Guardar".
#include <cstdint>

#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>

#include "tablero/controles/intercambio.h"
#include "tablero/plan/familia.h"
#include "tablero/plan/modelo_plan.h"
#include "tablero/programa/espera_programa.h"
#include "tablero/programa/pantallas.h"

namespace tablero {
class ComprobacionEnLinea;
}
class QComboBox;
class QFormLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class Avanzado : public QDialog {
    Q_OBJECT
public:
    // More rows than this are not shown (nor written): a negative count in the file reads as
    // some four thousand million lessons.
    static constexpr uint32_t kFilasMaximas = tablero::ModeloPlan::kFilasMaximas;
    // The list shows at least this many rows at once.
    static constexpr int kFilasVisibles = 12;
    // The largest values the number fields take: an hour a card, 99 passes.
    static constexpr uint32_t kDecimasMaximas = 36000;
    static constexpr uint32_t kPasesMaximos = 99;

    explicit Avanzado(QWidget* padre = nullptr);

    void leerConfiguracion();
    // Writes the values changed since the dialog opened, and only those; when the file holds
    // some of them otherwise since (another window saved), asks which to keep. False when
    // nothing was saved: the file could not be written (after saying why) or the adult went
    // back to the dialog.
    bool guardarConfiguracion();
    bool leerCampos() { return intercambiar(tablero::Sentido::leer).correcto(); }
    // Also says what the shown time and lesson mean, in the lines under them.
    bool mostrarCampos();

    void OnInitDialog();
    void OnLbnSelchangeLista();
    void OnBnClickedGuardar();
    // Inserts an empty row after the edited one (at the end when none is) and gives it the edit
    // line; at the row cap a message says so and nothing changes. A number field that does not
    // read stops it, and each of the row commands below, with its message.
    void OnBnClickedAnadir();
    // Takes the edited row away, after asking when it holds text (the edit line's counts);
    // never the only row. The edit line moves to the row now in its place (the one above when
    // it was the last).
    void OnBnClickedQuitar();
    // "Probar": Puntal shows the typed number, or the selected lesson's first card, in a window
    // of its own and speaks it, as a try-out that writes nothing (tablero/plan/prueba.h).
    void OnBnClickedProbar();
    // The starter plan (plan_inicio.h) replaces the lessons, passes and time shown, and makes
    // its first lesson today's, pass 1; it is written only by "Guardar". Offered when the dialog
    // opens on an empty plan; asks first when something typed would be lost.
    void OnBnClickedPlanDeInicio();
    // "Plan por días…": the course assistant (curso_dlg.h) replaces the lessons and passes
    // shown (asking first when the plan has content); written only by "Guardar".
    void OnBnClickedPlanPorDias();
    // Moves the edited row one place up or down, with the edit line.
    void OnBnClickedSubir();
    void OnBnClickedBajar();

    // True when something differs from what the dialog opened with.
    bool hayCambios();

    uint32_t m_tiempoBit = 0;
    uint32_t m_pasesPorLeccion = 0;
    uint32_t m_lecciones = 0;
    QListWidget* m_lista = nullptr;
    QString m_linea;
    int32_t m_filaEditada = 0;
    bool m_espanol = false;
    bool m_ingles = false;
    // Any other "Idioma" (a recorded voice's name, or a value another program wrote): shown
    // as the third choice and written back as it is while that choice is made.
    bool m_otraVoz = false;
    QString m_voz;
    // The plan being edited: the list shows its rows, the edit line belongs to one of them.
    std::optional<tablero::ModeloPlan> plan_;

protected:
    // "Cancelar", Escape and the close box: with unsaved changes, asks before dropping them.
    void reject() override;

private:
    tablero::Intercambio intercambiar(tablero::Sentido sentido);
    // The edit line's text goes back into its row, in place, so that the row keeps its
    // selection (nothing when it belongs to no row).
    void devolverLinea();
    // The edit line goes back into its row, then belongs to `fila`, which is selected.
    void editarFila(int fila);
    void actualizarBotonesFilas();
    // The language buttons from the plan's voice.
    void tomarVozDelPlan();
    // The third language choice shows m_voz, and only when there is one.
    void mostrarVoz();
    // The edited row moves to `destino`.
    void moverFila(int destino);
    // The list shows the plan's rows again (today's in bold), quietly.
    void mostrarFilas();
    // The fields and the language that read, into the plan.
    void camposAlPlan();
    // What the adult may change, as shown: the fields, the language and every row (the edited
    // one as the edit line holds it).
    QStringList estado();

    QStringList estadoInicial_;
    // The fields' checks while typed, said in the line under the general values.
    tablero::ComprobacionEnLinea* comprobacion_ = nullptr;

public:
    // "Voz…": the voice dialog over the plan as edited; the voice chosen there ("Usar esta
    // voz") becomes the third language choice, selected.
    void OnBnClickedVoz();
    // Tablero started from the menu: the voice dialog offers copying a voice to another child.
    std::optional<tablero::Familia> familia;

private:
    // The lines under the time per card (what the typed time means; nothing while it does
    // not read) and under the edit line (what the child will see of the lesson typed there).
    void mostrarLineas();
    // Asks before a lesson that Puntal reads otherwise than written is saved. True to save;
    // false after "Corregir", with the edit line on the first such lesson.
    bool confirmarLeccionesMarcadas();

    // The "General" group's rows, one per setting (a label and its control): a new setting is
    // one more addRow.
    QFormLayout* general_ = nullptr;
    // The lessons' group: the edit line, its preview, the list (and the starter plan's button
    // under it) in the first column, the row commands in the second.
    QGridLayout* lecciones_ = nullptr;
    QLineEdit* tiempoBit_ = nullptr;
    QLabel* notaTiempo_ = nullptr;
    QLabel* vistaPrevia_ = nullptr;
    QLineEdit* pasesPorLeccion_ = nullptr;
    QRadioButton* espanol_ = nullptr;
    QRadioButton* ingles_ = nullptr;
    QRadioButton* otraVoz_ = nullptr;
    QPushButton* vozBoton_ = nullptr;
    QLabel* cuentaVoz_ = nullptr;  // what the recorded voice will say of the plan
    QLineEdit* linea_ = nullptr;
    QPushButton* guardar_ = nullptr;
    QPushButton* cancelar_ = nullptr;
    QPushButton* anadir_ = nullptr;
    QPushButton* quitar_ = nullptr;
    QLineEdit* numeroPrueba_ = nullptr;
    tablero::EsperaPrograma esperaPrueba_{this};
    QPushButton* planDeInicio_ = nullptr;  // only while the plan is empty
    QPushButton* subir_ = nullptr;
    QPushButton* bajar_ = nullptr;
    // The screen the lesson is shown on (tablero/programa/pantallas.h), and the choice as it opened.
    QComboBox* pantalla_ = nullptr;
    tablero::PantallaAlAbrir pantallaAlAbrir_;
};
