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
    bool leerCampos() { return intercambiar(Sentido::leer); }
    bool mostrarCampos() { return intercambiar(Sentido::mostrar); }

    void OnInitDialog();
    void OnLbnSelchangeLista();
    void OnBnClickedGuardar();

    uint32_t m_tiempoBit = 0;
    uint32_t m_pasesPorLeccion = 0;
    uint32_t m_lecciones = 0;
    QListWidget* m_lista = nullptr;
    QString m_linea;
    int32_t m_filaEditada = 0;
    bool m_espanol = false;
    bool m_ingles = false;

private:
    bool intercambiar(Sentido sentido);

    QLineEdit* tiempoBit_ = nullptr;
    QLineEdit* pasesPorLeccion_ = nullptr;
    QRadioButton* espanol_ = nullptr;
    QRadioButton* ingles_ = nullptr;
    QLineEdit* linea_ = nullptr;
    QPushButton* guardar_ = nullptr;
    QPushButton* cancelar_ = nullptr;
};
