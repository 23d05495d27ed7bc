#include "tablero/dialogos/avanzado.h"

#include "common/decimal.h"
#include "tablero/controles/comprobacion_en_linea.h"
#include "tablero/controles/controles.h"
#include "tablero/controles/icono.h"
#include "tablero/controles/intercambio.h"
#include "tablero/controles/marco_foco.h"
#include "tablero/controles/unidades.h"
#include "tablero/dialogos/ayuda.h"
#include "tablero/dialogos/curso_dlg.h"
#include "tablero/dialogos/traducciones.h"
#include "tablero/dialogos/voz_dlg.h"
#include "tablero/plan/ajustes.h"
#include "tablero/plan/plan_inicio.h"
#include "tablero/plan/prueba.h"
#include "tablero/plan/vista_previa.h"
#include "tablero/programa/activacion.h"
#include "tablero/programa/programa.h"
#include "tablero/sonido/voz.h"

#include "common/lesson_content.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

using namespace tablero;

namespace {

// The list of lessons: one row selected at a time, and a click below the rows leaves the
// selection as it is (the edit line must not lose its row by a stray click). Nor can the row
// be deselected (Ctrl with a click or Space): the highlighted row is always the edited one.
class ListaLecciones : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& indice,
                                                         const QEvent* evento) const override {
        if (!indice.isValid() && dynamic_cast<const QMouseEvent*>(evento))
            return QItemSelectionModel::NoUpdate;
        const auto orden = QListWidget::selectionCommand(indice, evento);
        if (orden & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
            return QItemSelectionModel::NoUpdate;
        return orden;
    }
};

// Draws each row's lesson number in a gutter before its text. The number is the row's place,
// not part of its text, so what is read and written is the row's content alone.
class NumeroDeLeccion : public QStyledItemDelegate {
public:
    NumeroDeLeccion(QWidget* lista, int margen)
        : QStyledItemDelegate(lista),
          margen_(margen),
          // Wide enough for the largest lesson number, so the rows do not shift as lessons are added.
          ancho_(lista->fontMetrics().horizontalAdvance(QString::number(Avanzado::kFilasMaximas)) +
                 2 * margen) {}

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
               const QModelIndex& indice) const override {
        const QRect canal(opcion.rect.left(), opcion.rect.top(), ancho_, opcion.rect.height());
        pintor->save();
        pintor->fillRect(canal, opcion.palette.color(QPalette::Button));
        pintor->setPen(opcion.palette.color(QPalette::ButtonText));
        pintor->setFont(opcion.font);
        pintor->drawText(canal.adjusted(0, 0, -margen_, 0), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(indice.row() + 1));
        pintor->restore();
        QStyleOptionViewItem contenido(opcion);
        contenido.rect.setLeft(canal.right() + 1 + margen_);
        QStyledItemDelegate::paint(pintor, contenido, indice);
    }

    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        return QStyledItemDelegate::sizeHint(opcion, indice) + QSize(ancho_ + margen_, 0);
    }

private:
    int margen_;
    int ancho_;
};

QRadioButton* crearOpcion(QWidget* padre, const QString& texto, const char* nombre) {
    auto* r = new QRadioButton(texto, padre);
    r->setObjectName(QString::fromLatin1(nombre));
    // Tab reaches the group at its checked button only; the arrow keys move the choice within it.
    QObject::connect(r, &QRadioButton::toggled, r,
                     [r](bool marcado) { r->setFocusPolicy(marcado ? Qt::StrongFocus : Qt::ClickFocus); });
    r->setFocusPolicy(Qt::ClickFocus);
    return r;
}

QLineEdit* crearCampo(QWidget* padre, const char* nombre, int ancho) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setFixedWidth(ancho);
    return e;
}

QPushButton* nuevoBoton(QWidget* padre, const QString& texto, const char* nombre, int anchoMinimo) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    // Never narrower than its words (an explicit smallest width overrides the size hint).
    b->setMinimumWidth(std::max(anchoMinimo, b->sizeHint().width()));
    b->setAutoDefault(true);
    return b;
}

}  // namespace

Avanzado::Avanzado(QWidget* padre) : QDialog(padre) {
    setWindowTitle(tr("Configuración avanzada..."));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(iconoTablero());
    const Unidades u(font());
    const int anchoBoton = u.x(50);

    // Laid out by rows and columns, so that a larger font or a language of longer words makes
    // the dialog larger rather than cut a text. The list takes whatever room the dialog is
    // given beyond its smallest size.
    auto* general = new QGroupBox(tr("General"), this);
    general_ = new QFormLayout(general);
    general_->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    tiempoBit_ = crearCampo(general, "tiempoBit", u.x(24));
    general_->addRow(tr("&Tiempo por bit (decimas de segundo):"), tiempoBit_);
    // What the typed time means, under it.
    notaTiempo_ = crearLinea(general, "notaTiempo", 1);
    general_->addRow(notaTiempo_);
    pasesPorLeccion_ = crearCampo(general, "pasesPorLeccion", u.x(24));
    general_->addRow(tr("Pa&ses por lección:"), pasesPorLeccion_);
    // The screen the lesson is shown on.
    pantalla_ = new QComboBox(general);
    pantalla_->setObjectName(QStringLiteral("pantalla"));
    pantalla_->addItems(entradasPantalla(common::orderScreens(pantallasDelEscritorio())));
    pantalla_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    general_->addRow(tr("&Pantalla:"), pantalla_);
    // What is wrong with a number typed above, while it is typed.
    auto* avisoGeneral = crearLinea(general, "avisoGeneral", 1);
    general_->addRow(avisoGeneral);
    comprobacion_ = new ComprobacionEnLinea(avisoGeneral,
                                            [this](Sentido sentido) { return intercambiar(sentido); },
                                            {tiempoBit_, pasesPorLeccion_});
    comprobacion_->mostrarSoloConAviso();

    auto* idioma = new QGroupBox(tr("Idioma"), this);
    auto* opciones = new QGridLayout(idioma);
    espanol_ = crearOpcion(idioma, tr("&Español"), "espanol");
    ingles_ = crearOpcion(idioma, tr("&Ingles"), "ingles");
    // Any other "Idioma": a recorded voice's name, or a value another program wrote.
    otraVoz_ = crearOpcion(idioma, QString(), "otraVoz");
    vozBoton_ = nuevoBoton(idioma, tr("&Voz…"), "voz", anchoBoton);
    opciones->addWidget(espanol_, 0, 0);
    opciones->addWidget(ingles_, 1, 0);
    opciones->addWidget(otraVoz_, 0, 1, 1, 2);
    opciones->addWidget(vozBoton_, 1, 2);
    cuentaVoz_ = crearLinea(idioma, "cuentaVoz", 1);
    opciones->addWidget(cuentaVoz_, 2, 0, 1, 3);
    opciones->setColumnStretch(1, 1);

    // The lessons: the edit line, what the child will see of it, the list; beside them one
    // column of the row commands and the try-out, its number under "Probar".
    auto* grupoLista = new QGroupBox(tr("Lista de lecciones"), this);
    lecciones_ = new QGridLayout(grupoLista);
    linea_ = new QLineEdit(grupoLista);
    linea_->setObjectName(QStringLiteral("linea"));
    vistaPrevia_ = crearLinea(grupoLista, "vistaPrevia", 4);
    m_lista = new ListaLecciones(grupoLista);
    m_lista->setObjectName(QStringLiteral("lista"));
    m_lista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lista->setItemDelegate(new NumeroDeLeccion(m_lista, u.x(2)));
    m_lista->setMinimumWidth(u.x(155));
    m_lista->addItem(QString());
    // At least twelve whole rows in view.
    m_lista->setMinimumHeight(kFilasVisibles * m_lista->sizeHintForRow(0) + 2 * m_lista->frameWidth());
    delete m_lista->takeItem(0);
    // The edit line, named: what it holds is the lesson chosen in the list.
    auto* filaLinea = new QHBoxLayout;
    auto* etiquetaLinea = new QLabel(tr("C&ontenido de la lección:"), grupoLista);
    etiquetaLinea->setBuddy(linea_);
    filaLinea->addWidget(etiquetaLinea);
    filaLinea->addWidget(linea_, 1);
    lecciones_->addLayout(filaLinea, 0, 0);
    lecciones_->addWidget(vistaPrevia_, 1, 0);
    lecciones_->addWidget(m_lista, 2, 0);
    lecciones_->setRowStretch(2, 1);
    lecciones_->setColumnStretch(0, 1);
    auto* columna = new QVBoxLayout;
    anadir_ = nuevoBoton(grupoLista, tr("&Añadir lección"), "anadir", anchoBoton);
    quitar_ = nuevoBoton(grupoLista, tr("&Quitar lección"), "quitar", anchoBoton);
    subir_ = nuevoBoton(grupoLista, tr("S&ubir"), "subir", anchoBoton);
    bajar_ = nuevoBoton(grupoLista, tr("&Bajar"), "bajar", anchoBoton);
    // The try-out: the typed number, or the selected lesson's first card.
    auto* probar = nuevoBoton(grupoLista, tr("P&robar"), "probar", anchoBoton);
    numeroPrueba_ = new QLineEdit(grupoLista);
    numeroPrueba_->setObjectName(QStringLiteral("numeroPrueba"));
    numeroPrueba_->setToolTip(
        tr("El número que se prueba; vacío: la primera tarjeta de la lección elegida."));
    auto* numero = new QHBoxLayout;
    auto* etiquetaNumero = new QLabel(tr("&N.º:"), grupoLista);
    etiquetaNumero->setBuddy(numeroPrueba_);
    numero->addWidget(etiquetaNumero);
    numero->addWidget(numeroPrueba_, 1);
    numero->setSpacing(u.x(2));
    int anchoColumna = 0;
    for (QPushButton* boton : {anadir_, quitar_, subir_, bajar_, probar}) {
        columna->addWidget(boton);
        anchoColumna = std::max(anchoColumna, boton->minimumWidth());
    }
    // As wide as the buttons leave it (a line edit would widen the column to its own liking):
    // the room the dialog gains goes to the list.
    numeroPrueba_->setFixedWidth(anchoColumna - etiquetaNumero->sizeHint().width() - numero->spacing());
    columna->addLayout(numero);
    columna->addStretch(1);
    lecciones_->addLayout(columna, 0, 1, 4, 1);

    guardar_ = nuevoBoton(this, tr("&Guardar"), "guardar", anchoBoton);
    guardar_->setDefault(true);
    cancelar_ = nuevoBoton(this, tr("&Cancelar"), "cancelar", anchoBoton);
    // Under the list, where they stay as the dialog grows.
    auto* pie = new QHBoxLayout;
    pie->addSpacing(u.x(20));
    pie->addWidget(guardar_);
    pie->addSpacing(u.x(20));
    pie->addWidget(cancelar_);
    pie->addStretch(1);

    // The groups scroll above the buttons on a screen too short for them.
    auto* grupos = new QWidget;
    auto* todo = new QVBoxLayout(grupos);
    todo->setContentsMargins({});
    todo->addWidget(general);
    todo->addWidget(idioma);
    todo->addWidget(grupoLista, 1);
    auto* desplazable = new Desplazable(grupos, this);
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(desplazable, 1);
    capas->addLayout(pie);

    // The words a parent may not know, said where they are used.
    tiempoBit_->setToolTip(
        tr("Un bit es una tarjeta: el tiempo que cada tarjeta queda a la vista, "
           "en décimas de segundo (40 = 4 s)."));
    pasesPorLeccion_->setToolTip(
        tr("Un pase es mostrar la lección entera una vez; tras estos pases, "
           "la lección siguiente."));
    linea_->setToolTip(
        tr("Números separados por comas; un intervalo como 1-5 muestra del 1 al 5 "
           "en orden al azar."));
    // Tab follows the layout: top to bottom, left to right, the row commands before "Guardar".
    QWidget* orden[] = {tiempoBit_, pasesPorLeccion_, pantalla_,     espanol_, ingles_,  otraVoz_,
                        vozBoton_,  linea_,           m_lista,       anadir_,  quitar_,  subir_,
                        bajar_,     probar,           numeroPrueba_, guardar_, cancelar_};
    for (size_t i = 1; i < std::size(orden); ++i) setTabOrder(orden[i - 1], orden[i]);
    new MarcoFoco(this);

    // The help key works here too, above the dialog it explains.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            [this] { mostrarAyuda(this); });
    connect(tiempoBit_, &QLineEdit::textChanged, this, &Avanzado::mostrarLineas);
    for (QLineEdit* campo : {tiempoBit_, pasesPorLeccion_})
        connect(campo, &QLineEdit::textChanged, this, [this] { comprobacion_->comprobar(); });
    connect(linea_, &QLineEdit::textChanged, this, &Avanzado::mostrarLineas);
    connect(m_lista, &QListWidget::itemSelectionChanged, this, &Avanzado::OnLbnSelchangeLista);
    connect(guardar_, &QPushButton::clicked, this, &Avanzado::OnBnClickedGuardar);
    connect(cancelar_, &QPushButton::clicked, this, &Avanzado::reject);
    connect(anadir_, &QPushButton::clicked, this, &Avanzado::OnBnClickedAnadir);
    connect(quitar_, &QPushButton::clicked, this, &Avanzado::OnBnClickedQuitar);
    connect(probar, &QPushButton::clicked, this, &Avanzado::OnBnClickedProbar);
    connect(vozBoton_, &QPushButton::clicked, this, &Avanzado::OnBnClickedVoz);
    connect(subir_, &QPushButton::clicked, this, &Avanzado::OnBnClickedSubir);
    connect(bajar_, &QPushButton::clicked, this, &Avanzado::OnBnClickedBajar);

    OnInitDialog();

    if (planVacio(plan_->textos())) {
        // Under the list, as wide as its words need.
        planDeInicio_ = new QPushButton(tr("Usar un p&lan de inicio: 10 lecciones, 1-5 … 46-50"), grupoLista);
        planDeInicio_->setObjectName(QStringLiteral("planDeInicio"));
        planDeInicio_->setAutoDefault(true);
        lecciones_->addWidget(planDeInicio_, 3, 0);
        connect(planDeInicio_, &QPushButton::clicked, this, &Avanzado::OnBnClickedPlanDeInicio);
        setTabOrder(m_lista, planDeInicio_);
    }
    auto* planPorDias = new QPushButton(tr("Plan por &días…"), grupoLista);
    planPorDias->setObjectName(QStringLiteral("planPorDias"));
    planPorDias->setAutoDefault(true);
    lecciones_->addWidget(planPorDias, 4, 0, Qt::AlignLeft);
    connect(planPorDias, &QPushButton::clicked, this, &Avanzado::OnBnClickedPlanPorDias);
    setTabOrder(numeroPrueba_, planPorDias);  // the last of the lessons' group, before "Guardar"

    // At its smallest size; it can be made larger, never smaller. On a screen too short for it
    // the list gives up rows (down to two), then the groups scroll.
    caberEnPantalla(this, m_lista, m_lista->minimumHeight() * 2 / kFilasVisibles);
    caberEnPantalla(this, desplazable, u.y(32));
    resize(minimumSize());
    setSizeGripEnabled(true);
}

void Avanzado::OnBnClickedPlanDeInicio() {
    if (hayCambios() &&
        !preguntar(this, tr("El plan de inicio sustituye lo que ha escrito en este diálogo. ¿Usarlo?")))
        return;
    if (!leerCampos()) return;
    plan_->usarPlanDeInicio(vozDeLosDialogos());
    tomarVozDelPlan();
    m_tiempoBit = static_cast<uint32_t>(std::atoll(plan_->valor(common::settings::kCardTime).c_str()));
    m_pasesPorLeccion = static_cast<uint32_t>(
        std::atoll(plan_->valor(common::settings::kPassesPerLesson).c_str()));
    m_filaEditada = -1;  // what the edit line held goes with the old rows
    mostrarFilas();
    editarFila(0);
    planDeInicio_->setEnabled(false);
    guardar_->setFocus();
}

void Avanzado::OnBnClickedPlanPorDias() {
    if (!leerCampos() || !CursoDlg::crearEn(this, *plan_)) return;
    tomarVozDelPlan();
    m_pasesPorLeccion = 1;
    m_filaEditada = -1;
    mostrarFilas();
    editarFila(0);
    if (planDeInicio_) planDeInicio_->setEnabled(false);
    guardar_->setFocus();
}

void Avanzado::OnInitDialog() {
    leerConfiguracion();
    mostrarCampos();  // quietly: the language buttons' tab stop is set here
    for (QRadioButton* opcion : {espanol_, ingles_, otraVoz_})
        opcion->setFocusPolicy(opcion->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    estadoInicial_ = estado();
    tiempoBit_->setFocus();
}

QStringList Avanzado::estado() {
    return {tiempoBit_->text(), pasesPorLeccion_->text(),
            ingles_->isChecked()    ? QString::fromLatin1(common::settings::kEnglish)
            : otraVoz_->isChecked() ? m_voz
                                    : QString(),
            QString::number(pantalla_->currentIndex())};
}

bool Avanzado::hayCambios() {
    if (estado() != estadoInicial_) return true;
    ModeloPlan plan = *plan_;
    plan.ponerTexto(m_filaEditada, linea_->text());
    return plan.hayCambios();
}

void Avanzado::reject() {
    if (hayCambios() && !preguntar(this, tr("Hay cambios sin guardar. ¿Descartarlos?"))) return;
    QDialog::reject();
}

Intercambio Avanzado::intercambiar(Sentido sentido) {
    Intercambio dx(sentido);
    // A value the file held is shown as Puntal takes it and checked only once it is changed.
    const auto cambiado = [this](int i, QLineEdit* campo) {
        return estadoInicial_.size() > i && campo->text() != estadoInicial_[i];
    };
    dx.entero(tiempoBit_, m_tiempoBit);
    if (sentido != Sentido::mostrar && cambiado(0, tiempoBit_)) dx.rango(m_tiempoBit, 1, kDecimasMaximas);
    dx.texto(linea_, m_linea);
    dx.entero(pasesPorLeccion_, m_pasesPorLeccion);
    if (sentido != Sentido::mostrar && cambiado(1, pasesPorLeccion_))
        dx.rango(m_pasesPorLeccion, 1, kPasesMaximos);
    dx.marca(espanol_, m_espanol);
    dx.marca(ingles_, m_ingles);
    dx.marca(otraVoz_, m_otraVoz);
    return dx;
}

void Avanzado::tomarVozDelPlan() {
    // Only exactly "ingles" is English and only the empty text Spanish; any other value is
    // a voice of its own, kept as it is.
    m_voz = QString::fromStdString(plan_->valor(common::settings::kLanguage));
    m_ingles = m_voz == QLatin1String(common::settings::kEnglish);
    m_espanol = m_voz.isEmpty();
    m_otraVoz = !m_ingles && !m_espanol;
    if (!m_otraVoz) m_voz.clear();
    mostrarVoz();
}

void Avanzado::leerConfiguracion() {
    const LecturaAjustes ajustes;
    plan_.emplace(ajustes);
    ajustes.numero(common::settings::kLessonCount, m_lecciones);
    tomarVozDelPlan();
    // As Puntal takes them: a negative time ends every card at once, as 0 does, and fewer than
    // one pass is one.
    m_tiempoBit = static_cast<uint32_t>(
        std::max(0, common::parseDecimal(plan_->valor(common::settings::kCardTime).c_str()).value_or(40)));
    m_pasesPorLeccion = static_cast<uint32_t>(std::max(
        1, common::parseDecimal(plan_->valor(common::settings::kPassesPerLesson).c_str()).value_or(1)));
    pantallaAlAbrir_ = leerPantalla(ajustes, pantalla_->count());
    pantalla_->setCurrentIndex(pantallaAlAbrir_.entrada);

    mostrarFilas();
    // The edit line starts on today's lesson, in view; on the first one when today's is not listed.
    if (plan_->filas() > 0) {
        m_filaEditada = std::max(plan_->filaDeHoy(), 0);
        m_linea = plan_->texto(m_filaEditada);
        const QSignalBlocker silencio(m_lista);
        m_lista->setCurrentRow(m_filaEditada);
        m_lista->scrollToItem(m_lista->item(m_filaEditada), QAbstractItemView::PositionAtCenter);
    } else {
        m_filaEditada = -1;
    }
    actualizarBotonesFilas();
}

void Avanzado::mostrarFilas() {
    const QSignalBlocker silencio(m_lista);
    while (m_lista->count() > plan_->filas()) delete m_lista->takeItem(m_lista->count() - 1);
    while (m_lista->count() < plan_->filas()) m_lista->addItem(QString());
    const int hoy = plan_->filaDeHoy();
    for (int fila = 0; fila < plan_->filas(); ++fila) {
        QListWidgetItem* item = m_lista->item(fila);
        item->setText(plan_->texto(fila));
        QFont letra = m_lista->font();
        letra.setBold(fila == hoy);
        item->setFont(letra);
        item->setToolTip(fila == hoy ? tr("La lección de hoy") : QString());
    }
}

void Avanzado::camposAlPlan() {
    // A number left as it opened keeps the file's text (a 0 or -5 is not rewritten as shown).
    const auto decimal = [](uint32_t n) { return common::formatDecimal(static_cast<int32_t>(n)); };
    if (tiempoBit_->text() != estadoInicial_.value(0))
        plan_->ponerValor(common::settings::kCardTime, decimal(m_tiempoBit));
    if (pasesPorLeccion_->text() != estadoInicial_.value(1))
        plan_->ponerValor(common::settings::kPassesPerLesson, decimal(m_pasesPorLeccion));
    plan_->ponerValor(common::settings::kLanguage, m_espanol  ? std::string()
                                                   : m_ingles ? std::string(common::settings::kEnglish)
                                                              : m_voz.toStdString());
    if (auto pantalla = pantallaElegida(pantallaAlAbrir_, pantalla_->currentIndex()))
        plan_->ponerValor(common::settings::kScreen, *pantalla);
}

bool Avanzado::guardarConfiguracion() {
    camposAlPlan();
    const ModeloPlan::Guardado guardado = plan_->guardar(LecturaAjustes());
    const std::vector<common::ProfileEntry>* escribir = &guardado.conLosDeAqui;
    if (!guardado.conflictos.empty()) {
        QStringList lineas;
        for (const ModeloPlan::Conflicto& c : guardado.conflictos)
            lineas << tr("%1: aquí «%2», en el archivo «%3»")
                          .arg(QString::fromStdString(c.clave), QString::fromStdString(c.aqui),
                               QString::fromStdString(c.archivo));
        QMessageBox caja(
            QMessageBox::Question, QStringLiteral("Tablero"),
            tr("Desde que se abrió este diálogo, otra ventana de Tablero ha guardado también:\n\n%1"
               "\n\n¿Qué valores se quedan?")
                .arg(lineas.join(u'\n')),
            QMessageBox::NoButton, this);
        QPushButton* mios = caja.addButton(tr("Los de aquí"), QMessageBox::AcceptRole);
        QPushButton* suyos = caja.addButton(tr("Los del archivo"), QMessageBox::AcceptRole);
        QPushButton* volver = caja.addButton(tr("Volver al diálogo"), QMessageBox::RejectRole);
        caja.setDefaultButton(mios);
        caja.setEscapeButton(volver);
        caja.exec();
        if (caja.clickedButton() == suyos) {
            escribir = &guardado.conLosDelArchivo;
        } else if (caja.clickedButton() != mios) {
            return false;
        }
    }
    EscrituraAjustes escritura;
    for (const common::ProfileEntry& e : *escribir) escritura.entrada(e);
    if (const auto motivo = escritura.escribir()) {
        avisar(this, mensajeNoGuardado(*motivo));
        return false;
    }
    return true;
}

void Avanzado::OnLbnSelchangeLista() {
    // A field marked as wrong says why in its line, and its box comes when it is left: the row
    // stays without a second box.
    if (comprobacion_->marcado() || !leerCampos()) {
        // The highlight goes back to the row the edit line belongs to, so that what is typed
        // next is never taken for another row's. Once the list has finished handling the click
        // or key (it sets its current row after reporting the change), and quietly: this is no
        // new choice.
        QMetaObject::invokeMethod(
            this,
            [this] {
                const QSignalBlocker silencio(m_lista);
                m_lista->setCurrentRow(m_filaEditada, QItemSelectionModel::ClearAndSelect);
            },
            Qt::QueuedConnection);
        return;
    }
    devolverLinea();
    const QList<QListWidgetItem*> elegidas = m_lista->selectedItems();
    if (elegidas.isEmpty()) {
        m_filaEditada = -1;
        return;
    }
    m_filaEditada = m_lista->row(elegidas.first());
    m_linea = plan_->texto(m_filaEditada);
    mostrarCampos();
    actualizarBotonesFilas();
}

void Avanzado::OnBnClickedGuardar() {
    if (!leerCampos()) return;
    OnLbnSelchangeLista();
    if (!confirmarLeccionesMarcadas() || !guardarConfiguracion()) return;
    if (leerCampos()) accept();
}

void Avanzado::devolverLinea() {
    if (m_filaEditada < 0 || m_filaEditada >= plan_->filas()) return;
    plan_->ponerTexto(m_filaEditada, m_linea);
    m_lista->item(m_filaEditada)->setText(m_linea);
}

void Avanzado::editarFila(int fila) {
    devolverLinea();
    {
        const QSignalBlocker silencio(m_lista);
        m_lista->setCurrentRow(fila);
    }
    m_lista->scrollToItem(m_lista->item(fila));
    m_filaEditada = fila;
    actualizarBotonesFilas();
    m_linea = plan_->texto(fila);
    mostrarCampos();
}

void Avanzado::mostrarVoz() {
    otraVoz_->setText(m_voz.isEmpty() ? QString() : tr("Voz: %1").arg(m_voz));
    otraVoz_->setVisible(!m_voz.isEmpty());
    cuentaVoz_->setText(VozDlg::cuenta(tablero::sonidosDelPlan(plan_->textos()), m_voz));
}

void Avanzado::OnBnClickedVoz() {
    if (!leerCampos()) return;
    devolverLinea();
    VozDlg voz(plan_->textos(), m_voz, this);
    if (familia) voz.ofrecerCopia(*familia);
    if (voz.exec() != QDialog::Accepted) return;
    m_voz = voz.voz();
    m_otraVoz = true;
    m_espanol = m_ingles = false;
    mostrarVoz();
    mostrarCampos();
}

bool Avanzado::mostrarCampos() {
    const bool correcto = intercambiar(Sentido::mostrar).correcto();
    mostrarLineas();
    return correcto;
}

void Avanzado::mostrarLineas() {
    const auto decimas = leerEntero(tiempoBit_->text());
    // The plan as typed, the lesson being edited with it.
    QStringList lecciones = plan_->textos();
    if (m_filaEditada >= 0 && m_filaEditada < lecciones.size()) lecciones[m_filaEditada] = linea_->text();
    const bool cuentas = std::any_of(lecciones.begin(), lecciones.end(), &conCuentas);
    notaTiempo_->setText(decimas ? textoTiempoBit(*decimas, cuentas)
                                 : tiempoConDecimales(tiempoBit_->text()));
    const VistaPrevia vista = vistaPrevia(linea_->text(), decimas.value_or(m_tiempoBit));
    mostrarLineaInformativa(vistaPrevia_, vista.texto(1), vista.texto(vista.avisos.size()), vista.marcada());
}

bool Avanzado::confirmarLeccionesMarcadas() {
    constexpr int kLineasMostradas = 8;
    QStringList avisos;
    int primera = -1;
    for (int fila = 0; fila < plan_->filas(); ++fila) {
        if (!plan_->cambiada(fila)) continue;  // asked about when it was saved
        const VistaPrevia vista = vistaPrevia(plan_->texto(fila), m_tiempoBit);
        if (vista.marcada() && primera < 0) primera = fila;
        for (const QString& aviso : vista.avisos) avisos << tr("Lección %1: %2").arg(fila + 1).arg(aviso);
    }
    if (avisos.isEmpty()) return true;
    if (avisos.size() > kLineasMostradas) {
        const auto mas = avisos.size() - kLineasMostradas + 1;
        avisos.resize(kLineasMostradas - 1);
        avisos << tr("(y %1 avisos más)").arg(mas);
    }
    QMessageBox caja(QMessageBox::Warning, QStringLiteral("Tablero"),
                     tr("Puntal no leerá estas lecciones como están escritas:\n\n%1").arg(avisos.join(u'\n')),
                     QMessageBox::NoButton, this);
    QPushButton* guardar = caja.addButton(tr("&Guardar de todos modos"), QMessageBox::AcceptRole);
    QPushButton* corregir = caja.addButton(tr("&Corregir"), QMessageBox::RejectRole);
    caja.setDefaultButton(corregir);
    caja.setEscapeButton(corregir);
    caja.exec();
    if (caja.clickedButton() == guardar) return true;
    editarFila(primera);
    linea_->setFocus();
    return false;
}

void Avanzado::actualizarBotonesFilas() {
    quitar_->setEnabled(plan_->filas() > 1);
    subir_->setEnabled(m_filaEditada > 0);
    bajar_->setEnabled(m_filaEditada >= 0 && m_filaEditada + 1 < plan_->filas());
}

void Avanzado::OnBnClickedAnadir() {
    if (static_cast<uint32_t>(plan_->filas()) >= kFilasMaximas) {
        avisar(this, tr("No caben más lecciones: el plan ya tiene %1, el máximo.").arg(kFilasMaximas));
        return;
    }
    if (!leerCampos()) return;
    devolverLinea();
    const int nueva = m_filaEditada >= 0 ? m_filaEditada + 1 : plan_->filas();
    plan_->insertar(nueva);
    m_filaEditada = -1;
    mostrarFilas();
    editarFila(nueva);
    linea_->setFocus();
}

void Avanzado::OnBnClickedQuitar() {
    const int fila = m_filaEditada;
    if (plan_->filas() < 2 || fila < 0 || !leerCampos()) return;
    // What the adult sees of that row is the edit line.
    if (!m_linea.trimmed().isEmpty() &&
        !preguntar(this, tr("La lección %1 no está vacía:\n%2\n\n¿Quitarla?").arg(fila + 1).arg(m_linea)))
        return;
    m_filaEditada = -1;  // its text goes with it
    plan_->quitar(fila);
    mostrarFilas();
    editarFila(std::min(fila, plan_->filas() - 1));
}

void Avanzado::OnBnClickedProbar() {
    // The lesson as the edit line holds it: what the adult sees, saved or not.
    const std::optional<ItemAProbar> prueba = itemAProbar(numeroPrueba_->text(),
                                                          m_filaEditada >= 0 ? linea_->text() : QString());
    if (!prueba) {
        avisar(this, tr("Escriba un número, una cuenta (3+2=) o # y un número (#7) para probar, o elija una "
                        "lección que tenga tarjetas."));
        return;
    }
    // What the card will show, said before it does, when it is not what the number says.
    if (prueba->bolas == 0)
        avisar(this, tr("La tarjeta del 0 no tiene bolas: Puntal la mostrará en blanco."));
    else if (prueba->bolas > common::kBallsThatFit)
        avisar(this, tr("En una tarjeta caben unas %1 bolas: Puntal mostrará las que caben, no %2.")
                         .arg(common::kBallsThatFit)
                         .arg(*prueba->bolas));
    const std::optional<std::filesystem::path> puntal = buscarPrograma("Puntal", carpetaPropia(),
                                                                       std::getenv("PATH"));
    const pid_t pid = puntal ? iniciarPrograma(*puntal, argumentosDePrueba(prueba->item), entornoDeArranque())
                             : -1;
    if (pid < 0) {
        avisar(this, tr("No se puede iniciar el programa Puntal."));
        return;
    }
    // Until its card has gone the dialog takes no input, so one try-out runs at a time.
    esperaPrueba_.esperar(pid);
}

void Avanzado::moverFila(int destino) {
    if (m_filaEditada < 0 || destino < 0 || destino >= plan_->filas() || !leerCampos()) return;
    devolverLinea();
    plan_->mover(m_filaEditada, destino);
    m_filaEditada = -1;
    mostrarFilas();
    editarFila(destino);
}

void Avanzado::OnBnClickedSubir() { moverFila(m_filaEditada - 1); }

void Avanzado::OnBnClickedBajar() { moverFila(m_filaEditada + 1); }
