#include "tablero/avanzado.h"

#include "common/decimal.h"
#include "tablero/ajustes.h"
#include "tablero/anclaje.h"
#include "tablero/controles.h"
#include "tablero/icono.h"
#include "tablero/intercambio.h"
#include "tablero/marco_foco.h"
#include "tablero/plan_inicio.h"
#include "tablero/programa.h"
#include "tablero/prueba.h"
#include "tablero/unidades.h"
#include "tablero/vista_previa.h"
#include "tablero/voz_dlg.h"

#include "common/lesson_content.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cstdlib>
#include <cstring>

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

QRadioButton* crearOpcion(QWidget* padre, const Unidades& u, const QString& texto, const char* nombre, int x,
                          int y) {
    auto* r = new QRadioButton(texto, padre);
    r->setObjectName(QString::fromLatin1(nombre));
    r->setGeometry(u.rect(x, y, 38, 10));
    // Tab reaches the group at its checked button only; the arrow keys move the choice within it.
    QObject::connect(r, &QRadioButton::toggled, r,
                     [r](bool marcado) { r->setFocusPolicy(marcado ? Qt::StrongFocus : Qt::ClickFocus); });
    r->setFocusPolicy(Qt::ClickFocus);
    return r;
}

}  // namespace

Avanzado::Avanzado(QWidget* padre) : QDialog(padre) {
    setWindowTitle(tr("Configuración avanzada..."));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(iconoTablero());
    const Unidades u(font());
    resize(u.size(247, 237));

    // In tab order (the row commands before "Guardar" and "Cancelar"); the group boxes go
    // behind what they surround. A group's title takes a line above its frame: what it
    // surrounds starts 13 units below its top, and a label has room for the lines its text
    // may wrap to. The list takes whatever room the dialog is given beyond this.
    tiempoBit_ = crearEdicion(this, u, "tiempoBit", 139, 20, 21, 12);
    pasesPorLeccion_ = crearEdicion(this, u, "pasesPorLeccion", 139, 39, 21, 12);
    crearGrupo(this, u, tr("Idioma"), 7, 59, 233, 38);
    espanol_ = crearOpcion(this, u, tr("&Español"), "espanol", 40, 72);
    ingles_ = crearOpcion(this, u, tr("&Ingles"), "ingles", 40, 84);
    // Any other "Idioma": a recorded voice's name, or a value another program wrote.
    otraVoz_ = crearOpcion(this, u, QString(), "otraVoz", 100, 72);
    otraVoz_->setGeometry(u.rect(100, 72, 120, 10));
    vozBoton_ = crearBoton(this, u, tr("&Voz…"), "voz", 173, 82, 60, 12);
    linea_ = crearEdicion(this, u, "linea", 14, 114, 155, 16);
    m_lista = new ListaLecciones(this);
    m_lista->setObjectName(QStringLiteral("lista"));
    m_lista->setGeometry(u.rect(14, 131, 155, 56));
    m_lista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lista->setItemDelegate(new NumeroDeLeccion(m_lista, u.x(2)));
    anadir_ = crearBoton(this, u, tr("&Añadir lección"), "anadir", 173, 114, 60, 14);
    quitar_ = crearBoton(this, u, tr("&Quitar lección"), "quitar", 173, 131, 60, 14);
    subir_ = crearBoton(this, u, tr("S&ubir"), "subir", 173, 148, 60, 14);
    bajar_ = crearBoton(this, u, tr("&Bajar"), "bajar", 173, 165, 60, 14);
    // The try-out: the typed number, or the selected lesson's first card.
    auto* probar = crearBoton(this, u, tr("P&robar"), "probar", 173, 182, 60, 14);
    numeroPrueba_ = crearEdicion(this, u, "numeroPrueba", 191, 199, 42, 12);  // placed below
    numeroPrueba_->setToolTip(
        tr("El número que se prueba; vacío: la primera tarjeta de la lección elegida."));
    guardar_ = crearBoton(this, u, tr("&Guardar"), "guardar", 29, 216, 50, 14, true);
    cancelar_ = crearBoton(this, u, tr("&Cancelar"), "cancelar", 105, 216, 50, 14);
    crearEtiqueta(this, u, tr("&Tiempo por bit (decimas de segundo):"), 14, 21, 123, 16)
        ->setBuddy(tiempoBit_);
    crearEtiqueta(this, u, tr("&Pases por lección:"), 14, 41, 115, 10)->setBuddy(pasesPorLeccion_);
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
    crearGrupo(this, u, tr("Lista de lecciones"), 7, 101, 233, 107);
    crearGrupo(this, u, tr("General"), 7, 7, 233, 48);
    // The lines that say what is being typed, each in a row of its own.
    notaTiempo_ = crearLineaInformativa(this, "notaTiempo", u.x(14),
                                        pasesPorLeccion_->geometry().bottom() + u.y(2), u.x(155), u.y(10));
    vistaPrevia_ = crearLineaInformativa(this, "vistaPrevia", linea_->x(), m_lista->y(), linea_->width(),
                                         4 * fontMetrics().lineSpacing());
    // The screen the lesson is shown on, in a row of its own under the time's line. Every letter
    // of its label is another control's access key: Tab reaches it.
    {
        const int y = notaTiempo_->geometry().bottom() + 1 + 3;
        abrirFila(this, y, u.y(16));
        pantalla_ = new QComboBox(this);
        pantalla_->setObjectName(QStringLiteral("pantalla"));
        pantalla_->addItems(entradasPantalla(common::orderScreens(pantallasDelEscritorio())));
        // As wide as its longest entry (a screen's name and size), within the group.
        pantalla_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        const int x = u.x(58);
        pantalla_->setGeometry(x, y, std::min(pantalla_->sizeHint().width(), u.x(233) - x), u.y(12));
        pantalla_->setAccessibleName(tr("Pantalla:"));
        crearEtiqueta(this, u, tr("Pantalla:"), 0, 0, 0, 0)
            ->setGeometry(u.x(14), y + u.y(2), u.x(42), u.y(10));
        setTabOrder(pasesPorLeccion_, pantalla_);
    }
    // The try-out's number in a row of its own under "Probar", named by its label.
    {
        const QRect boton = probar->geometry();
        const int y = boton.bottom() + 1 + u.y(3);
        abrirFila(this, y, u.y(14));
        const int ancho = u.x(17);
        auto* etiqueta = crearEtiqueta(this, u, tr("&N.º:"), 0, 0, 0, 0);
        etiqueta->setGeometry(boton.x(), y + u.y(2), ancho, u.y(10));
        etiqueta->setBuddy(numeroPrueba_);
        numeroPrueba_->setGeometry(boton.x() + ancho + u.x(1), y, boton.width() - ancho - u.x(1), u.y(12));
    }
    new MarcoFoco(this);
    m_lista->addItem(QString());
    const int altoLista = kFilasVisibles * m_lista->sizeHintForRow(0) + 2 * m_lista->frameWidth();
    delete m_lista->takeItem(0);

    connect(tiempoBit_, &QLineEdit::textChanged, this, &Avanzado::mostrarLineas);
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

    QStringList lecciones{m_linea};
    for (int fila = 0; fila < m_lista->count(); ++fila) lecciones << m_lista->item(fila)->text();
    if (planVacio(lecciones)) {
        const int y = m_lista->geometry().bottom() + u.y(3);
        abrirFila(this, y, u.y(17));
        planDeInicio_ = new QPushButton(tr("Usar un p&lan de inicio: 10 lecciones, 1-5 … 46-50"), this);
        planDeInicio_->setObjectName(QStringLiteral("planDeInicio"));
        planDeInicio_->setGeometry(m_lista->x(), y, m_lista->width(), u.y(14));
        planDeInicio_->setAutoDefault(true);
        connect(planDeInicio_, &QPushButton::clicked, this, &Avanzado::OnBnClickedPlanDeInicio);
        setTabOrder(m_lista, planDeInicio_);
        if (auto* marco = findChild<MarcoFoco*>()) marco->raise();  // the focus ring stays on top
    }

    // At least twelve whole rows in view; the dialog can be made larger, never smaller.
    new Anclaje(this, m_lista);
    const QSize minimo = size() + QSize(0, std::max(0, altoLista - m_lista->height()));
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);  // the rows opened above fixed the size
    setMinimumSize(minimo);
    resize(minimo);
    setSizeGripEnabled(true);
}

void Avanzado::OnBnClickedPlanDeInicio() {
    if (!leerCampos()) return;
    const PlanDeInicio plan = planDeInicio();
    {
        const QSignalBlocker silencio(m_lista);
        m_lista->clear();
        m_lista->addItems(plan.lecciones);
    }
    m_filasCambiadas = true;
    m_filaEditada = -1;  // what the edit line held goes with the old rows
    m_tiempoBit = plan.tiempoBit;
    m_pasesPorLeccion = plan.pasesPorLeccion;
    editarFila(0);
    actualizarBotonesFilas();
    planDeInicio_->setEnabled(false);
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
    QStringList r{tiempoBit_->text(), pasesPorLeccion_->text(),
                  ingles_->isChecked()    ? QStringLiteral("ingles")
                  : otraVoz_->isChecked() ? m_voz
                                          : QString()};
    for (int fila = 0; fila < m_lista->count(); ++fila)
        r << (fila == m_filaEditada ? linea_->text() : m_lista->item(fila)->text());
    r << QString::number(pantalla_->currentIndex());
    return r;
}

bool Avanzado::hayCambios() { return estado() != estadoInicial_; }

void Avanzado::reject() {
    if (hayCambios() && !preguntar(this, tr("Hay cambios sin guardar. ¿Descartarlos?"))) return;
    QDialog::reject();
}

Intercambio Avanzado::intercambiar(Sentido sentido) {
    Intercambio dx(sentido);
    dx.entero(tiempoBit_, m_tiempoBit);
    dx.texto(linea_, m_linea);
    dx.numero(pasesPorLeccion_, m_pasesPorLeccion);
    dx.marca(espanol_, m_espanol);
    dx.marca(ingles_, m_ingles);
    dx.marca(otraVoz_, m_otraVoz);
    return dx;
}

void Avanzado::leerConfiguracion() {
    const LecturaAjustes ajustes;
    ajustes.numero("General", "Lecciones", "1", m_lecciones);
    // Only exactly "ingles" is English and only the empty text Spanish; any other value is
    // a voice of its own, kept as it is.
    m_voz = ajustes.texto("General", "Idioma", "");
    m_ingles = m_voz == QLatin1String("ingles");
    m_espanol = m_voz.isEmpty();
    m_otraVoz = !m_ingles && !m_espanol;
    if (!m_otraVoz) m_voz.clear();
    mostrarVoz();
    ajustes.numero("General", "TiempoBit", "40", m_tiempoBit);
    ajustes.numero("General", "PasesPorLeccion", "1", m_pasesPorLeccion);
    ajustes.numero("General", "LeccionActual", "1", m_leccionActual);
    pantallaAlAbrir_ = leerPantalla(ajustes, pantalla_->count());
    pantalla_->setCurrentIndex(pantallaAlAbrir_.entrada);

    const QSignalBlocker silencio(m_lista);
    m_lista->clear();
    for (uint32_t n = 1; n <= m_lecciones && n <= kFilasMaximas; ++n)
        m_lista->addItem(ajustes.texto("Lecciones", claveLeccion(n).c_str(), ""));
    m_filasCambiadas = false;

    const auto recordar = [&](const char* seccion, const std::string& clave, const char* porDefecto,
                              const std::string& mostrado) {
        alAbrir_.push_back({seccion, clave, porDefecto, ajustes.valor(seccion, clave.c_str(), porDefecto),
                            mostrado, mostrado});
    };
    const auto decimal = [](uint32_t n) { return common::formatDecimal(static_cast<int32_t>(n)); };
    alAbrir_.clear();
    recordar("General", "Lecciones", "1", decimal(m_lecciones));
    recordar("General", "TiempoBit", "40", decimal(m_tiempoBit));
    recordar("General", "Idioma", "", m_ingles ? "ingles" : m_voz.toStdString());
    recordar("General", "PasesPorLeccion", "1", decimal(m_pasesPorLeccion));
    for (int fila = 0; fila < m_lista->count(); ++fila)
        recordar("Lecciones", claveLeccion(static_cast<uint32_t>(fila + 1)), "",
                 m_lista->item(fila)->text().toStdString());

    // The edit line starts on today's lesson, in view; on the first one when today's is not listed.
    hoy_ = m_leccionActual >= 1 && m_leccionActual <= static_cast<uint32_t>(m_lista->count())
               ? m_lista->item(static_cast<int>(m_leccionActual - 1))
               : nullptr;
    if (m_lista->count() > 0) {
        m_filaEditada = hoy_ ? m_lista->row(hoy_) : 0;
        m_linea = m_lista->item(m_filaEditada)->text();
        m_lista->setCurrentRow(m_filaEditada);
        m_lista->scrollToItem(m_lista->item(m_filaEditada), QAbstractItemView::PositionAtCenter);
    } else {
        m_filaEditada = -1;
    }
    actualizarBotonesFilas();
}

std::vector<ValorEditado> Avanzado::valoresEditados() const {
    const auto decimal = [](uint32_t n) { return common::formatDecimal(static_cast<int32_t>(n)); };
    const auto general = [this](size_t i, std::string ahora) {
        ValorEditado v = alAbrir_[i];
        v.ahora = std::move(ahora);
        return v;
    };
    std::vector<ValorEditado> r;
    const uint32_t filas = static_cast<uint32_t>(m_lista->count());
    r.push_back(general(0, m_filasCambiadas ? decimal(filas) : alAbrir_[0].alAbrir));
    r.push_back(general(1, decimal(m_tiempoBit)));
    r.push_back(general(2, m_espanol ? "" : m_ingles ? "ingles" : m_voz.toStdString()));
    if (m_filasCambiadas) {
        // Today's lesson stays the same lesson, wherever its row went; removed, the one now in
        // its place (or the last).
        const uint32_t hoy = hoy_ ? static_cast<uint32_t>(m_lista->row(hoy_) + 1)
                                  : std::clamp(m_leccionActual, uint32_t{1}, std::max(filas, uint32_t{1}));
        const std::string antes = decimal(m_leccionActual);
        if (hoy != m_leccionActual)
            r.push_back({"General", "LeccionActual", "1", antes, antes, decimal(hoy)});
    }
    const uint32_t lecciones = m_filasCambiadas ? filas : m_lecciones;
    const LecturaAjustes archivo;
    for (uint32_t n = 1; n <= lecciones && n <= filas; ++n) {
        const std::string texto = m_lista->item(static_cast<int>(n - 1))->text().toStdString();
        if (4 + n - 1 < alAbrir_.size()) {
            r.push_back(general(4 + n - 1, texto));
        } else {
            // A row added here: always written, and no one else's change to ask about.
            const std::string clave = claveLeccion(n);
            r.push_back({"Lecciones", clave, "", archivo.valor("Lecciones", clave.c_str(), ""), "\n", texto});
        }
    }
    r.push_back(general(3, decimal(m_pasesPorLeccion)));
    r.push_back(pantallaElegida(pantallaAlAbrir_, pantalla_->currentIndex()));
    return r;
}

bool Avanzado::filaCambiada(int fila) const {
    const size_t i = 4 + static_cast<size_t>(fila);
    return i >= alAbrir_.size() || m_lista->item(fila)->text().toStdString() != alAbrir_[i].alAbrir;
}

bool Avanzado::guardarConfiguracion() {
    Cambios cambios = compararCambios(valoresEditados(), LecturaAjustes());
    if (!cambios.enConflicto.empty()) {
        QStringList lineas;
        for (const ValorEditado& v : cambios.enConflicto)
            lineas << tr("%1: aquí «%2», en el archivo «%3»")
                          .arg(QString::fromStdString(v.clave), QString::fromStdString(v.ahora),
                               QString::fromStdString(LecturaAjustes().valor(
                                   v.seccion.c_str(), v.clave.c_str(), v.porDefecto.c_str())));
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
            std::erase_if(cambios.cambiados, [&](const ValorEditado& v) {
                return std::any_of(cambios.enConflicto.begin(), cambios.enConflicto.end(),
                                   [&](const ValorEditado& c) { return c.clave == v.clave; });
            });
        } else if (caja.clickedButton() != mios) {
            return false;
        }
    }
    EscrituraAjustes escritura;
    for (const ValorEditado& v : cambios.cambiados)
        escritura.texto(v.seccion.c_str(), v.clave.c_str(), QString::fromStdString(v.ahora));
    if (const auto motivo = escritura.escribir()) {
        avisar(this, mensajeNoGuardado(*motivo));
        return false;
    }
    return true;
}

void Avanzado::OnLbnSelchangeLista() {
    if (!leerCampos()) {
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
    m_linea = elegidas.first()->text();
    mostrarCampos();
    m_filaEditada = m_lista->row(elegidas.first());
    actualizarBotonesFilas();
}

void Avanzado::OnBnClickedGuardar() {
    if (!leerCampos()) return;
    OnLbnSelchangeLista();
    if (!confirmarLeccionesMarcadas() || !guardarConfiguracion()) return;
    if (leerCampos()) accept();
}

void Avanzado::devolverLinea() {
    if (m_filaEditada >= 0 && m_filaEditada < m_lista->count())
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
    m_linea = m_lista->item(fila)->text();
    mostrarCampos();
}

void Avanzado::mostrarVoz() {
    otraVoz_->setText(m_voz.isEmpty() ? QString() : tr("Voz: %1").arg(m_voz));
    otraVoz_->setVisible(!m_voz.isEmpty());
}

void Avanzado::OnBnClickedVoz() {
    if (!leerCampos()) return;
    devolverLinea();
    QStringList lecciones;
    for (int fila = 0; fila < m_lista->count(); ++fila) lecciones << m_lista->item(fila)->text();
    VozDlg voz(lecciones, m_voz, this);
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
    notaTiempo_->setText(decimas ? textoTiempoBit(*decimas) : QString());
    const VistaPrevia vista = vistaPrevia(linea_->text(), decimas.value_or(m_tiempoBit));
    mostrarLineaInformativa(vistaPrevia_, vista.texto(1), vista.texto(vista.avisos.size()), vista.marcada());
}

bool Avanzado::confirmarLeccionesMarcadas() {
    constexpr int kLineasMostradas = 8;
    QStringList avisos;
    int primera = -1;
    for (int fila = 0; fila < m_lista->count(); ++fila) {
        if (!filaCambiada(fila)) continue;  // asked about when it was saved
        const VistaPrevia vista = vistaPrevia(m_lista->item(fila)->text(), m_tiempoBit);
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
    QPushButton* guardar = caja.addButton(tr("Guardar de todos modos"), QMessageBox::AcceptRole);
    QPushButton* corregir = caja.addButton(tr("Corregir"), QMessageBox::RejectRole);
    caja.setDefaultButton(corregir);
    caja.setEscapeButton(corregir);
    caja.exec();
    if (caja.clickedButton() == guardar) return true;
    editarFila(primera);
    linea_->setFocus();
    return false;
}

void Avanzado::actualizarBotonesFilas() {
    quitar_->setEnabled(m_lista->count() > 1);
    subir_->setEnabled(m_filaEditada > 0);
    bajar_->setEnabled(m_filaEditada >= 0 && m_filaEditada + 1 < m_lista->count());
}

void Avanzado::OnBnClickedAnadir() {
    if (static_cast<uint32_t>(m_lista->count()) >= kFilasMaximas) {
        avisar(this, tr("No caben más lecciones: el plan ya tiene %1, el máximo.").arg(kFilasMaximas));
        return;
    }
    if (!leerCampos()) return;
    const int nueva = m_filaEditada >= 0 ? m_filaEditada + 1 : m_lista->count();
    {
        const QSignalBlocker silencio(m_lista);
        m_lista->insertItem(nueva, QString());
    }
    m_filasCambiadas = true;
    editarFila(nueva);
    actualizarBotonesFilas();
    linea_->setFocus();
}

void Avanzado::OnBnClickedQuitar() {
    const int fila = m_filaEditada;
    if (m_lista->count() < 2 || fila < 0 || !leerCampos()) return;
    // What the adult sees of that row is the edit line.
    if (!m_linea.trimmed().isEmpty() &&
        !preguntar(this, tr("La lección %1 no está vacía:\n%2\n\n¿Quitarla?").arg(fila + 1).arg(m_linea)))
        return;
    m_filaEditada = -1;  // its text goes with it
    QListWidgetItem* quitada = nullptr;
    {
        const QSignalBlocker silencio(m_lista);
        quitada = m_lista->takeItem(fila);
    }
    const int siguiente = std::min(fila, m_lista->count() - 1);
    if (quitada == hoy_) hoy_ = m_lista->item(siguiente);
    delete quitada;
    m_filasCambiadas = true;
    editarFila(siguiente);
    actualizarBotonesFilas();
}

void Avanzado::OnBnClickedProbar() {
    devolverLinea();
    const QListWidgetItem* fila = m_lista->currentItem();
    const std::optional<int32_t> numero = numeroAProbar(numeroPrueba_->text(),
                                                        fila ? fila->text() : QString());
    if (!numero) {
        QMessageBox::warning(this, QStringLiteral("Tablero"),
                             tr("Escribe un número para probar, o elige una lección que tenga tarjetas."));
        return;
    }
    const std::optional<std::filesystem::path> puntal = buscarPrograma("Puntal", carpetaPropia(),
                                                                       std::getenv("PATH"));
    const pid_t pid = puntal ? iniciarPrograma(*puntal, argumentosDePrueba(*numero)) : -1;
    if (pid < 0) {
        QMessageBox::warning(this, QStringLiteral("Tablero"), tr("No se puede iniciar el programa Puntal."));
        return;
    }
    // Until its card has gone the dialog takes no input, so one try-out runs at a time.
    esperaPrueba_.esperar(pid);
}

void Avanzado::moverFila(int destino) {
    if (m_filaEditada < 0 || destino < 0 || destino >= m_lista->count() || !leerCampos()) return;
    devolverLinea();
    {
        const QSignalBlocker silencio(m_lista);
        QListWidgetItem* fila = m_lista->takeItem(m_filaEditada);
        m_lista->insertItem(destino, fila);
    }
    m_filaEditada = -1;
    m_filasCambiadas = true;
    editarFila(destino);
    actualizarBotonesFilas();
}

void Avanzado::OnBnClickedSubir() { moverFila(m_filaEditada - 1); }

void Avanzado::OnBnClickedBajar() { moverFila(m_filaEditada + 1); }
