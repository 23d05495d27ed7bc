#include "tablero/avanzado.h"

#include "tablero/ajustes.h"
#include "tablero/anclaje.h"
#include "tablero/controles.h"
#include "tablero/icono.h"
#include "tablero/intercambio.h"
#include "tablero/marco_foco.h"
#include "tablero/unidades.h"

#include "common/lesson_content.h"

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

// The lessons of the list that Puntal shows only in part, as "1, 3"; empty when none.
QString leccionesLargas(const QListWidget* lista) {
    QStringList largas;
    for (int fila = 0; fila < lista->count(); ++fila)
        if (common::lessonCardCount(lista->item(fila)->text().toStdString().c_str()) >
            common::kMaxLessonCards)
            largas << QString::number(fila + 1);
    return largas.join(QStringLiteral(", "));
}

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
    guardar_ = crearBoton(this, u, tr("&Guardar"), "guardar", 29, 216, 50, 14, true);
    cancelar_ = crearBoton(this, u, tr("&Cancelar"), "cancelar", 105, 216, 50, 14);
    crearEtiqueta(this, u, tr("&Tiempo por bit (decimas de segundo):"), 14, 21, 123, 16)
        ->setBuddy(tiempoBit_);
    crearEtiqueta(this, u, tr("&Pases por lección:"), 14, 41, 115, 10)->setBuddy(pasesPorLeccion_);
    crearGrupo(this, u, tr("Lista de lecciones"), 7, 101, 233, 107);
    crearGrupo(this, u, tr("General"), 7, 7, 233, 48);
    new MarcoFoco(this);
    // At least twelve whole rows in view; the dialog can be made larger, never smaller.
    new Anclaje(this, m_lista);
    m_lista->addItem(QString());
    const int alto = kFilasVisibles * m_lista->sizeHintForRow(0) + 2 * m_lista->frameWidth();
    delete m_lista->takeItem(0);
    const QSize minimo = size() + QSize(0, std::max(0, alto - m_lista->height()));
    setMinimumSize(minimo);
    resize(minimo);
    setSizeGripEnabled(true);

    connect(m_lista, &QListWidget::itemSelectionChanged, this, &Avanzado::OnLbnSelchangeLista);
    connect(guardar_, &QPushButton::clicked, this, &Avanzado::OnBnClickedGuardar);
    connect(cancelar_, &QPushButton::clicked, this, &Avanzado::reject);
    connect(anadir_, &QPushButton::clicked, this, &Avanzado::OnBnClickedAnadir);
    connect(quitar_, &QPushButton::clicked, this, &Avanzado::OnBnClickedQuitar);
    connect(subir_, &QPushButton::clicked, this, &Avanzado::OnBnClickedSubir);
    connect(bajar_, &QPushButton::clicked, this, &Avanzado::OnBnClickedBajar);

    OnInitDialog();
}

void Avanzado::OnInitDialog() {
    leerConfiguracion();
    mostrarCampos();  // quietly: the language buttons' tab stop is set here
    for (QRadioButton* opcion : {espanol_, ingles_})
        opcion->setFocusPolicy(opcion->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    estadoInicial_ = estado();
    tiempoBit_->setFocus();
}

QStringList Avanzado::estado() {
    QStringList r{tiempoBit_->text(), pasesPorLeccion_->text(),
                  ingles_->isChecked() ? QStringLiteral("ingles") : QString()};
    for (int fila = 0; fila < m_lista->count(); ++fila)
        r << (fila == m_filaEditada ? linea_->text() : m_lista->item(fila)->text());
    return r;
}

bool Avanzado::hayCambios() { return estado() != estadoInicial_; }

void Avanzado::reject() {
    if (hayCambios() && !preguntar(this, tr("Hay cambios sin guardar. ¿Descartarlos?"))) return;
    QDialog::reject();
}

Intercambio Avanzado::intercambiar(Sentido sentido) {
    Intercambio dx(sentido);
    dx.numero(tiempoBit_, m_tiempoBit);
    dx.texto(linea_, m_linea);
    dx.numero(pasesPorLeccion_, m_pasesPorLeccion);
    dx.marca(espanol_, m_espanol);
    dx.marca(ingles_, m_ingles);
    return dx;
}

void Avanzado::leerConfiguracion() {
    const LecturaAjustes ajustes;
    ajustes.numero("General", "Lecciones", "1", m_lecciones);
    // Compared over 7 bytes, the terminating zero included: only exactly "ingles" is English.
    m_ingles = std::strcmp(ajustes.valor("General", "Idioma", "").c_str(), "ingles") == 0;
    m_espanol = !m_ingles;
    ajustes.numero("General", "TiempoBit", "40", m_tiempoBit);
    ajustes.numero("General", "PasesPorLeccion", "1", m_pasesPorLeccion);
    ajustes.numero("General", "LeccionActual", "1", m_leccionActual);

    const QSignalBlocker silencio(m_lista);
    m_lista->clear();
    for (uint32_t n = 1; n <= m_lecciones && n <= kFilasMaximas; ++n)
        m_lista->addItem(ajustes.texto("Lecciones", claveLeccion(n).c_str(), ""));
    m_filasCambiadas = false;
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

void Avanzado::guardarConfiguracion() {
    EscrituraAjustes cambios;
    if (m_filasCambiadas) {
        m_lecciones = static_cast<uint32_t>(m_lista->count());
        cambios.numero("General", "Lecciones", m_lecciones);
        // Today's lesson stays the same lesson, wherever its row went; removed, the one now in
        // its place (or the last).
        const uint32_t hoy = hoy_ ? static_cast<uint32_t>(m_lista->row(hoy_) + 1)
                                  : std::clamp(m_leccionActual, uint32_t{1},
                                               std::max(m_lecciones, uint32_t{1}));
        if (hoy != m_leccionActual) cambios.numero("General", "LeccionActual", hoy);
    }
    cambios.numero("General", "TiempoBit", m_tiempoBit);
    cambios.texto("General", "Idioma", m_espanol ? QString() : QStringLiteral("ingles"));
    for (uint32_t n = 1; n <= m_lecciones && n <= static_cast<uint32_t>(m_lista->count()); ++n)
        cambios.texto("Lecciones", claveLeccion(n).c_str(), m_lista->item(static_cast<int>(n - 1))->text());
    cambios.numero("General", "PasesPorLeccion", m_pasesPorLeccion);
    cambios.escribir();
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
    if (const QString largas = leccionesLargas(m_lista); !largas.isEmpty())
        avisar(this,
               tr("Lecciones con más de %1 números: %2.\nPuntal mostrará solo los %1 primeros de cada una.")
                   .arg(common::kMaxLessonCards)
                   .arg(largas));
    guardarConfiguracion();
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
