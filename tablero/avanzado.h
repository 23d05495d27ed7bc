#pragma once
// The Advanced dialog: time per card, passes per lesson, language and the content of every
// lesson, read from the settings file when it opens and written back only by "Guardar".
#include <cstdint>

#include <QDialog>
#include <QString>

#include "tablero/intercambio.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class Avanzado : public QDialog {
    Q_OBJECT
public:
    // More rows than this are not shown (nor written): a negative count in the file reads as
    // some four thousand million lessons.
    static constexpr uint32_t kFilasMaximas = 1000;

    explicit Avanzado(QWidget* padre = nullptr);

    void leerConfiguracion();
    void guardarConfiguracion();
    bool leerCampos() { return intercambiar(tablero::Sentido::leer).correcto(); }
    bool mostrarCampos() { return intercambiar(tablero::Sentido::mostrar).correcto(); }

    void OnInitDialog();
    void OnLbnSelchangeLista();
    void OnBnClickedGuardar();
    // Appends an empty row and gives it the edit line; at the row cap a message says so and
    // nothing changes. A number field that does not read stops it with its message.
    void OnBnClickedAnadir();
    // Takes the last row away, after asking when it holds text; never the only row. When it
    // was the edited row, the edit line moves to the new last row. Lesson numbers and today's
    // lesson and pass are not touched.
    void OnBnClickedQuitar();

    uint32_t m_tiempoBit = 0;
    uint32_t m_pasesPorLeccion = 0;
    uint32_t m_lecciones = 0;
    QListWidget* m_lista = nullptr;
    QString m_linea;
    int32_t m_filaEditada = 0;
    bool m_espanol = false;
    bool m_ingles = false;
    // Rows were added or removed since the dialog opened: "Guardar" then writes "Lecciones"
    // as the number of rows. Otherwise the count is left as the file has it.
    bool m_filasCambiadas = false;

private:
    tablero::Intercambio intercambiar(tablero::Sentido sentido);
    // The edit line's text goes back into its row, in place, so that the row keeps its
    // selection (nothing when it belongs to no row).
    void devolverLinea();
    // The edit line goes back into its row, then belongs to `fila`, which is selected.
    void editarFila(int fila);
    void actualizarBotonesFilas();

    QLineEdit* tiempoBit_ = nullptr;
    QLineEdit* pasesPorLeccion_ = nullptr;
    QRadioButton* espanol_ = nullptr;
    QRadioButton* ingles_ = nullptr;
    QLineEdit* linea_ = nullptr;
    QPushButton* guardar_ = nullptr;
    QPushButton* cancelar_ = nullptr;
    QPushButton* anadir_ = nullptr;
    QPushButton* quitar_ = nullptr;
};
