#pragma once
// The course assistant, "Plan por días…": the parameters of a course by days (curso.h), what it
// makes said before anything is written, and the course put into a plan model on "Crear". The
// first choice is what the course teaches, the method's steps in order; each offers its values,
// and over a course shown to its end, the next step is offered.
#include <QDialog>

#include "tablero/plan/curso.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QSpinBox;

namespace tablero {
class ModeloPlan;
}

class CursoDlg : public QDialog {
    Q_OBJECT
public:
    explicit CursoDlg(QWidget* padre = nullptr);

    tablero::ParametrosCurso parametros() const;
    void ponerParametros(const tablero::ParametrosCurso& p);
    // The summary line as shown: what the course makes, or why the values make none.
    QString resumen() const;
    // A plan that is a course shown to its end (curso.h, cursoTerminado): the step after the
    // one it taught is offered, with its sessions a day, and a line says so.
    void seguirDespuesDe(tablero::ContenidoCurso terminado, int sesionesPorDia);
    QString nota() const;

    // The assistant over `padre`; when accepted, and once the adult agreed to replace a plan
    // with content and to cut a course longer than a plan holds, the course replaces `plan`'s
    // rows. True when it did.
    static bool crearEn(QWidget* padre, tablero::ModeloPlan& plan);

private:
    void mostrarResumen();
    // The values the step chosen offers first, the sessions a day kept.
    void elegirContenido(int indice);

    QFormLayout* campos_;
    QComboBox* contenido_;
    QSpinBox* desde_;
    QSpinBox* tarjetas_;
    QSpinBox* series_;
    QSpinBox* sesiones_;
    QSpinBox* diasSinCambio_;
    QSpinBox* cambios_;
    QSpinBox* hasta_;
    QLabel* nota_;
    QLabel* resumen_;
    QPushButton* crear_;
};
