#include "tablero/avanzado.h"

#include "tablero/ajustes.h"
#include "tablero/controles.h"
#include "tablero/icono.h"
#include "tablero/marco_foco.h"
#include "tablero/unidades.h"

#include "platform/lesson_content.h"

#include <QMouseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <cstring>

namespace {

// The list of lessons: one row selected at a time, and a click below the rows leaves the
// selection as it is (the edit line must not lose its row by a stray click).
class ListaLecciones : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& indice,
                                                         const QEvent* evento) const override {
        if (!indice.isValid() && dynamic_cast<const QMouseEvent*>(evento)) return QItemSelectionModel::NoUpdate;
        return QListWidget::selectionCommand(indice, evento);
    }
};

// The lessons of the list that Puntal shows only in part, as "1, 3"; empty when none.
QString leccionesLargas(const QListWidget* lista) {
    QStringList largas;
    for (int fila = 0; fila < lista->count(); ++fila)
        if (platform::lessonCardCount(lista->item(fila)->text().toStdString().c_str()) > platform::kMaxLessonCards)
            largas << QString::number(fila + 1);
    return largas.join(QStringLiteral(", "));
}

QRadioButton* crearOpcion(QWidget* padre, const Unidades& u, const QString& texto, const char* nombre, int x, int y) {
    auto* r = new QRadioButton(texto, padre);
    r->setObjectName(QString::fromLatin1(nombre));
    r->setGeometry(u.rect(x, y, 38, 10));
    r->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
    return r;
}

}  // namespace

Avanzado::Avanzado(QWidget* padre) : QDialog(padre) {
    setWindowTitle(QStringLiteral("Configuración avanzada..."));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(iconoTablero());
    const Unidades u(font());
    setFixedSize(u.size(183, 219));

    // In tab order; the group boxes go behind what they surround. A group's title takes a line
    // above its frame: what it surrounds starts 13 units below its top, and a label has room
    // for the lines its text may wrap to.
    tiempoBit_ = crearEdicion(this, u, "tiempoBit", 139, 20, 21, 12);
    pasesPorLeccion_ = crearEdicion(this, u, "pasesPorLeccion", 139, 39, 21, 12);
    crearGrupo(this, u, QStringLiteral("Idioma"), 7, 59, 169, 38);
    espanol_ = crearOpcion(this, u, QStringLiteral("Español"), "espanol", 40, 72);
    ingles_ = crearOpcion(this, u, QStringLiteral("Ingles"), "ingles", 40, 84);
    linea_ = crearEdicion(this, u, "linea", 14, 114, 155, 16);
    m_lista = new ListaLecciones(this);
    m_lista->setObjectName(QStringLiteral("lista"));
    m_lista->setGeometry(u.rect(14, 131, 155, 56));
    m_lista->setSelectionMode(QAbstractItemView::SingleSelection);
    guardar_ = crearBoton(this, u, QStringLiteral("Guardar"), "guardar", 29, 198, 50, 14, true);
    cancelar_ = crearBoton(this, u, QStringLiteral("Cancelar"), "cancelar", 105, 198, 50, 14);
    crearEtiqueta(this, u, QStringLiteral("Tiempo por bit (decimas de segundo):"), 14, 21, 123, 16);
    crearEtiqueta(this, u, QStringLiteral("Pases por lección:"), 14, 41, 115, 10);
    crearGrupo(this, u, QStringLiteral("Lista de lecciones"), 7, 101, 169, 89);
    crearGrupo(this, u, QStringLiteral("General"), 7, 7, 169, 48);
    new MarcoFoco(this);

    connect(m_lista, &QListWidget::itemSelectionChanged, this, &Avanzado::OnLbnSelchangeLista);
    connect(guardar_, &QPushButton::clicked, this, &Avanzado::OnBnClickedGuardar);
    connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);

    OnInitDialog();
}

void Avanzado::OnInitDialog() {
    leerConfiguracion();
    mostrarCampos();
    tiempoBit_->setFocus();
}

bool Avanzado::intercambiar(Sentido sentido) {
    Intercambio dx(sentido);
    dx.numero(tiempoBit_, m_tiempoBit);
    dx.texto(linea_, m_linea);
    dx.numero(pasesPorLeccion_, m_pasesPorLeccion);
    dx.marca(espanol_, m_espanol);
    dx.marca(ingles_, m_ingles);
    return dx.correcto();
}

void Avanzado::leerConfiguracion() {
    const LecturaAjustes ajustes;
    ajustes.numero("General", "Lecciones", "1", m_lecciones);
    // Compared over 7 bytes, the terminating zero included: only exactly "ingles" is English.
    m_ingles = std::strcmp(ajustes.valor("General", "Idioma", "").c_str(), "ingles") == 0;
    m_espanol = !m_ingles;
    ajustes.numero("General", "TiempoBit", "40", m_tiempoBit);
    ajustes.numero("General", "PasesPorLeccion", "1", m_pasesPorLeccion);

    const QSignalBlocker silencio(m_lista);
    m_lista->clear();
    for (uint32_t n = 1; n <= m_lecciones && n <= kFilasMaximas; ++n)
        m_lista->addItem(ajustes.texto("Lecciones", claveLeccion(n).c_str(), ""));
    m_lista->clearSelection();
    if (m_lista->count() > 0) {
        m_filaEditada = 0;
        m_linea = m_lista->item(0)->text();
    } else {
        m_filaEditada = -1;
    }
}

void Avanzado::guardarConfiguracion() {
    EscrituraAjustes cambios;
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
    // The edit line goes back into its row, in place, so that the row keeps its selection.
    if (m_filaEditada >= 0 && m_filaEditada < m_lista->count()) m_lista->item(m_filaEditada)->setText(m_linea);
    const QList<QListWidgetItem*> elegidas = m_lista->selectedItems();
    if (elegidas.isEmpty()) {
        m_filaEditada = -1;
        return;
    }
    m_linea = elegidas.first()->text();
    mostrarCampos();
    m_filaEditada = m_lista->row(elegidas.first());
}

void Avanzado::OnBnClickedGuardar() {
    if (!leerCampos()) return;
    OnLbnSelchangeLista();
    guardarConfiguracion();
    if (const QString largas = leccionesLargas(m_lista); !largas.isEmpty())
        avisar(this, QStringLiteral("Lecciones con más de %1 números: %2.\nPuntal mostrará solo los %1 primeros de cada una.")
                         .arg(platform::kMaxLessonCards)
                         .arg(largas));
    if (leerCampos()) accept();
}
