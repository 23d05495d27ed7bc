/*
 * Builds a form whose widgets are themselves the store of a course's parameters: parametros()
 * reads them back on each call and ponerParametros() writes them. A changed number runs
 * mostrarResumen(), which checks the values, shows the summary or the error, and enables the
 * accept button only when there is no error. crearEn() is the whole path: it offers the next step
 * if the plan's course is over, runs the dialog, asks before cutting or replacing, and only then
 * hands the generated lessons to the plan.
 */
#include "tablero/dialogos/curso_dlg.h"

#include "tablero/controles/intercambio.h"
#include "tablero/controles/marco_foco.h"
#include "tablero/dialogos/traducciones.h"
#include "tablero/plan/diario.h"
#include "tablero/plan/modelo_plan.h"
#include "tablero/plan/plan_inicio.h"

#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

using namespace tablero;

namespace {

// The diary's last lessons read for its last complete one.
constexpr size_t kDiarioLeido = 100;

// The labels that read otherwise for a step of equations.
QString etiquetaTarjetas(bool ecuaciones) {
    // The letter after & is the row's Alt shortcut, so a new wording must avoid those the rest of
    // the dialog uses: Q, E, S, O, D, L, M, R and C.
    return ecuaciones ? CursoDlg::tr("Ec&uaciones en una serie:") : CursoDlg::tr("&Tarjetas en una serie:");
}
QString etiquetaCambios(bool ecuaciones) {
    return ecuaciones ? CursoDlg::tr("Ecuaciones que cambia cada serie a&l día:")
                      : CursoDlg::tr("Tarjetas que cambia cada serie a&l día:");
}

}  // namespace

CursoDlg::CursoDlg(QWidget* padre) : QDialog(padre) {
    setWindowTitle(tr("Plan por días"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* columna = new QVBoxLayout(this);
    auto* explicacion = new QLabel(
        tr("Cada día unas series de tarjetas, cada serie en cada sesión en un orden nuevo. Tras unos días, "
           "cada día se retiran las tarjetas más bajas de cada serie y entran otras nuevas."),
        this);
    explicacion->setWordWrap(true);
    // A word-wrapped label has no firm width of its own; without this minimum the text could fold
    // into a tall, narrow block.
    explicacion->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    columna->addWidget(explicacion);
    nota_ = new QLabel(this);
    nota_->setObjectName(QStringLiteral("nota"));
    nota_->setWordWrap(true);
    nota_->setStyleSheet(QStringLiteral("font-weight: bold"));
    // Stays hidden until seguirDespuesDe() has something to say; nota() relies on this to tell
    // whether there is a note.
    nota_->hide();
    columna->addWidget(nota_);
    auto* campos = campos_ = new QFormLayout;
    campos->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    columna->addLayout(campos);
    contenido_ = new QComboBox(this);
    contenido_->setObjectName(QStringLiteral("contenido"));
    // The enum value travels as item data, so the choice is read and found by value and does not
    // depend on the order of the rows.
    for (ContenidoCurso c : kContenidosCurso) contenido_->addItem(nombreDelContenido(c), static_cast<int>(c));
    campos->addRow(tr("&Qué enseña:"), contenido_);
    // `activated` comes only from the user's own choice, not from setCurrentIndex(), so
    // ponerParametros() can move the combo without being called again from here.
    connect(contenido_, &QComboBox::activated, this, &CursoDlg::elegirContenido);
    const auto campo = [&](const QString& etiqueta, const char* nombre, int maximo) {
        auto* caja = new QSpinBox(this);
        caja->setObjectName(QString::fromLatin1(nombre));
        caja->setRange(1, kCursoCantidadMaxima);  // every field as wide as the widest
        caja->setMinimumWidth(caja->sizeHint().width());
        caja->setRange(1, maximo);
        campos->addRow(etiqueta, caja);
        // Connected after the ranges are set: raising the minimum to 1 changes the box's initial 0
        // and would emit valueChanged, and mostrarResumen() would then read boxes and labels that
        // do not exist yet.
        connect(caja, &QSpinBox::valueChanged, this, &CursoDlg::mostrarResumen);
        return caja;
    };
    desde_ = campo(tr("&Empieza en la cantidad:"), "desde", kCursoCantidadMaxima);
    tarjetas_ = campo(etiquetaTarjetas(false), "tarjetas", kCursoTarjetasMaximas);
    series_ = campo(tr("&Series al día:"), "series", kCursoSeriesMaximas);
    sesiones_ = campo(tr("Sesi&ones al día:"), "sesiones", kCursoSesionesMaximas);
    diasSinCambio_ = campo(tr("&Días antes del primer cambio:"), "diasSinCambio", kCursoDiasSinCambioMaximos);
    cambios_ = campo(etiquetaCambios(false), "cambios", kCursoTarjetasMaximas);
    hasta_ = campo(tr("Ter&mina en la cantidad:"), "hasta", kCursoCantidadMaxima);
    // A label that changes with the step is as wide as its longer text: the dialog keeps its width.
    for (const auto& [caja, texto] :
         {std::pair{tarjetas_, etiquetaTarjetas(true)}, {cambios_, etiquetaCambios(true)}}) {
        // The cast holds because addRow() was given the label as text, for which the form layout
        // makes a QLabel.
        auto* etiqueta = static_cast<QLabel*>(campos->labelForField(caja));
        etiqueta->setMinimumWidth(std::max(etiqueta->sizeHint().width(), QLabel(texto).sizeHint().width()));
    }
    resumen_ = new QLabel(this);
    resumen_->setObjectName(QStringLiteral("resumen"));
    resumen_->setWordWrap(true);
    // Its text never widens the dialog; two lines are kept for it, so a step's longer summary
    // does not move the buttons.
    resumen_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    resumen_->setMinimumHeight(fontMetrics().lineSpacing() * 2);
    columna->addWidget(resumen_);
    auto* botones = new QDialogButtonBox(this);
    crear_ = botones->addButton(tr("C&rear el plan"), QDialogButtonBox::AcceptRole);
    crear_->setObjectName(QStringLiteral("crear"));
    botones->addButton(tr("&Cancelar"), QDialogButtonBox::RejectRole);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    columna->addWidget(botones);
    new MarcoFoco(this);
    // Has to come after every widget is made: setting the values runs mostrarResumen(), which
    // writes to resumen_ and crear_.
    ponerParametros(ParametrosCurso{});
    contenido_->setFocus();
}

ParametrosCurso CursoDlg::parametros() const {
    // The list returned below is positional and nearly all plain ints, so two values swapped by
    // mistake would still compile.
    const auto c = static_cast<ContenidoCurso>(contenido_->currentData().toInt());
    // Equations take no quantities: the step's own are kept, so the values compare as given.
    return {desde_->value(),         tarjetas_->value(), series_->value(), sesiones_->value(),
            diasSinCambio_->value(), cambios_->value(),  hasta_->value(),  c};
}

void CursoDlg::elegirContenido(int indice) {
    // All the boxes are rewritten, so numbers typed for the previous step are lost; only the
    // sessions a day are passed on.
    ponerParametros(
        parametrosDe(static_cast<ContenidoCurso>(contenido_->itemData(indice).toInt()), sesiones_->value()));
}

void CursoDlg::ponerParametros(const ParametrosCurso& p) {
    // The step goes first because each setValue() below that changes a box runs mostrarResumen(),
    // which reads the step from the combo.
    contenido_->setCurrentIndex(contenido_->findData(static_cast<int>(p.contenido)));
    const bool ecuaciones = !usaCantidades(p.contenido);
    // Shown for equations too, as the numbers they hold, and left alone: the dialog keeps its
    // rows whatever the step.
    for (QSpinBox* caja : {desde_, hasta_}) {
        // The maximum must be set before the value, since a spin box clamps what it is given: with
        // the maximum still at 50, a value of 80 would be stored as 50.
        caja->setMaximum(cantidadMaxima(p.contenido));
        caja->setEnabled(!ecuaciones);
    }
    static_cast<QLabel*>(campos_->labelForField(tarjetas_))->setText(etiquetaTarjetas(ecuaciones));
    static_cast<QLabel*>(campos_->labelForField(cambios_))->setText(etiquetaCambios(ecuaciones));
    desde_->setValue(p.desde);
    tarjetas_->setValue(p.tarjetasPorSerie);
    series_->setValue(p.seriesPorDia);
    sesiones_->setValue(p.sesionesPorDia);
    diasSinCambio_->setValue(p.diasSinCambio);
    cambios_->setValue(p.cambiosPorSerie);
    hasta_->setValue(p.hasta);
    // A box emits valueChanged only when its number really changes. If the new step has the same
    // numbers as the old one, nothing else would refresh the summary.
    mostrarResumen();
}

QString CursoDlg::resumen() const { return resumen_->text(); }

// Asks isHidden() and not isVisible(), so the note can be read even before the dialog itself is
// shown.
QString CursoDlg::nota() const { return nota_->isHidden() ? QString() : nota_->text(); }

void CursoDlg::seguirDespuesDe(ContenidoCurso terminado, int sesionesPorDia) {
    const auto siguiente = pasoSiguiente(terminado);
    nota_->setText(siguiente ? tr("El curso «%1» ha terminado. El paso siguiente: «%2».")
                                   .arg(nombreDelContenido(terminado), nombreDelContenido(*siguiente))
                             : tr("El curso «%1» ha terminado: es el último paso del método.")
                                   .arg(nombreDelContenido(terminado)));
    nota_->show();
    // After the last step the form keeps the values it had. The sessions come from outside the
    // form, so they are brought into the box's range first: 0 would become 1.
    if (siguiente)
        ponerParametros(parametrosDe(*siguiente, std::clamp(sesionesPorDia, 1, kCursoSesionesMaximas)));
}

void CursoDlg::mostrarResumen() {
    const ParametrosCurso p = parametros();
    const auto error = errorDelCurso(p);
    // The summary is worked out only for values without an error; resumenDelCurso() is not called
    // for the others.
    resumen_->setText(error ? *error : textoDelResumen(p, resumenDelCurso(p)));
    resumen_->setStyleSheet(error ? QStringLiteral("color: #c00000; font-weight: bold") : QString());
    crear_->setEnabled(!error);
}

bool CursoDlg::crearEn(QWidget* padre, ModeloPlan& plan) {
    CursoDlg dialogo(padre);
    // Text that is not a number gives 0, which the `sesiones > 0` test below takes as no course to
    // follow.
    const int sesiones = QString::fromStdString(plan.valor(common::settings::kSessionsPerDay)).toInt();
    // The tests run from left to right, so the diary is read only when the plan is recognised as a
    // course and has sessions a day.
    if (const auto paso = contenidoDelPlan(plan.textos());
        paso && sesiones > 0 &&
        cursoTerminado(leerDiario(QDate::currentDate(), kDiarioLeido), plan.filas(), plan.filaDeHoy() + 1))
        dialogo.seguirDespuesDe(*paso, sesiones);
    if (dialogo.exec() != QDialog::Accepted) return false;
    const ParametrosCurso p = dialogo.parametros();
    // Checked again whatever way the dialog was accepted, so the calculations below start from
    // values that make a course.
    if (errorDelCurso(p)) return false;
    const ResumenCurso r = resumenDelCurso(p);
    // The cut is made in whole days: with room for 66 days at 3 sessions a day, the question
    // offers 66 days (198 lessons). A "no" here or at the next question returns with the plan
    // untouched.
    if (r.diasQueCaben < r.dias &&
        !preguntar(padre,
                   tr("El curso necesita %1 lecciones y un plan guarda %2. ¿Escribir sus primeros %3 días "
                      "(%4 lecciones)?")
                       .arg(r.lecciones)
                       .arg(ModeloPlan::kFilasMaximas)
                       .arg(r.diasQueCaben)
                       .arg(r.diasQueCaben * p.sesionesPorDia)))
        return false;
    if (!planVacio(plan.textos()) &&
        !preguntar(padre, plan.filas() == 1
                              ? tr("El plan por días sustituye la lección del plan. ¿Sustituirla?")
                              : tr("El plan por días sustituye las %1 lecciones del plan. ¿Sustituirlas?")
                                    .arg(plan.filas())))
        return false;
    // A new random number is passed each time, so the same parameters need not give the same
    // lessons twice. The day limit is the one the adult was told about above.
    plan.usarCurso(leccionesDelCurso(p, QRandomGenerator::global()->generate(), r.diasQueCaben),
                   p.sesionesPorDia, vozDeLosDialogos());
    return true;
}
