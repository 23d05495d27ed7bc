#pragma once
// The voice dialog ("Voz…" in Advanced): the parent records the numbers 0 to 100 in a voice
// of their own, the plan's numbers first. A thin layer over tablero/sonido/voz.h (names, files,
// numbers), tablero/sonido/toma.h (a take made into a recording) and tablero/sonido/grabadora.h (sound).
#include "common/sound_file.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>
#include <set>
#include <vector>

#include "tablero/plan/familia.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QShortcut;
class QTableWidget;

namespace tablero {
class Grabadora;
struct Importado;
}  // namespace tablero

class VozDlg : public QDialog {
    Q_OBJECT
public:
    // `lecciones`: the plan's lessons as Advanced holds them; `voz`: the voice shown first.
    VozDlg(const QStringList& lecciones, const QString& voz, QWidget* padre = nullptr);

    // The voice's name, when the dialog was accepted with "Usar esta voz".
    QString voz() const;
    // What the voice will say of the plan's numbers ("3 de los 5 números del plan en su voz;
    // los demás, con la voz de Puntal"); empty when `voz` is no voice's name or the plan has none.
    static QString cuenta(const std::set<int>& delPlan, const QString& voz);

    void OnBnClickedGrabar(int numero);
    void OnBnClickedEscuchar(int numero);
    void OnBnClickedBorrar(int numero);
    void OnBnClickedUsar();
    // "Grabar todos": what is not recorded yet, in one sitting (GrabarTodosDlg).
    void OnBnClickedGrabarTodos();
    // "Importar…": files chosen, imported as the numbers their names say (importarArchivos).
    void OnBnClickedImportar();
    // Imports them into the voice and says how many were used and why the others were not; a
    // single file whose name says no number is the current row's.
    void importarArchivos(const QStringList& rutas);
    static QString resumenDeImportacion(const std::vector<tablero::Importado>& resultados);
    // With a family (Tablero started from the menu) and another child in it, "Copiar a otro
    // niño" offers the other children; copiarA copies the voice into that child's folder
    // (tablero::copiarVoz), asking first when it would replace files there.
    void ofrecerCopia(const tablero::Familia& familia);
    void copiarA(const QString& nino);

private:
    // The name, checked; a message says what is wrong with it when it cannot be a voice's.
    bool nombreValido();
    void terminarToma();
    void avisarSinMicrofono();
    void actualizar();
    void OnCbnSelchangeBase();
    // The number of the table's current row.
    int numeroActual() const;
    void actualizarBotones();
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    common::BuiltInVoice baseElegida() const;
    // Stores the chosen base with the voice; true when it is stored, else a message says so.
    bool guardarBaseElegida();

    std::set<int> delPlan_;
    int grabando_ = -1;
    tablero::Grabadora* grabadora_ = nullptr;
    QLineEdit* nombre_ = nullptr;
    QComboBox* base_ = nullptr;
    QLabel* faltan_ = nullptr;
    QProgressBar* nivel_ = nullptr;
    QTableWidget* tabla_ = nullptr;
    QShortcut* parar_ = nullptr;
    QPushButton* grabar_ = nullptr;
    QPushButton* escuchar_ = nullptr;
    QPushButton* borrar_ = nullptr;
    QPushButton* todos_ = nullptr;
    QPushButton* importar_ = nullptr;
    QPushButton* usar_ = nullptr;
    QPushButton* copiar_ = nullptr;
    std::optional<tablero::Familia> familia_;
};
