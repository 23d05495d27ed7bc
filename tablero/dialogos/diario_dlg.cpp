#include "tablero/dialogos/diario_dlg.h"

#include "tablero/controles/controles.h"
#include "tablero/plan/ajustes.h"
#include "tablero/plan/curso.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace tablero {

namespace {

constexpr int kMargen = 8;

// A row of the recent lessons: one line of plain text, drawn as it is (a plain item's text is
// laid out for wrapping, measured and elided on every paint). A selected, focused or hovered
// row, one at a time, is drawn the usual way.
class FilaReciente : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        if (opcion.state & (QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver)) {
            QStyledItemDelegate::paint(p, opcion, indice);
            return;
        }
        // The view's base is painted already: the row is its text.
        const QPalette::ColorGroup grupo = !(opcion.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : opcion.state & QStyle::State_Active   ? QPalette::Normal
                                                                                   : QPalette::Inactive;
        p->setPen(opcion.palette.color(grupo, QPalette::Text));
        const QFontMetrics& fm = opcion.fontMetrics;
        p->drawText(opcion.rect.left() + margen(opcion),
                    opcion.rect.top() + (opcion.rect.height() - fm.height()) / 2 + fm.ascent(),
                    indice.data().toString());
    }

    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        return {opcion.fontMetrics.horizontalAdvance(indice.data().toString()) + 2 * margen(opcion),
                opcion.fontMetrics.height()};
    }

private:
    static int margen(const QStyleOptionViewItem& opcion) {
        const QWidget* vista = opcion.widget;
        return (vista ? vista->style() : QApplication::style())
                   ->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) +
               1;
    }
};

// The list of recent lessons. On a real display the dialog is activated and takes the focus
// after its first paint; a plain view then draws every row in sight again (doubling the cost of
// showing a full list), though only the rows drawn the usual way look different: the current
// one (marked first if none is) and the selected ones. Only those are drawn again, unless the
// palette's plain text or base differ between an active and an inactive window.
class ListaRecientes : public QListView {
public:
    using QListView::QListView;

protected:
    void focusInEvent(QFocusEvent* e) override {
        if (!currentIndex().isValid() && e->reason() != Qt::MouseFocusReason && model()->rowCount() > 0)
            selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::NoUpdate);
        actualizarMarcadas();
    }

    bool viewportEvent(QEvent* e) override {
        const QPalette& p = palette();
        if ((e->type() != QEvent::WindowActivate && e->type() != QEvent::WindowDeactivate) ||
            p.color(QPalette::Active, QPalette::Text) != p.color(QPalette::Inactive, QPalette::Text) ||
            p.color(QPalette::Active, QPalette::Base) != p.color(QPalette::Inactive, QPalette::Base))
            return QListView::viewportEvent(e);
        actualizarMarcadas();
        return true;
    }

private:
    void actualizarMarcadas() {
        viewport()->update(visualRect(currentIndex()));
        for (const QModelIndex& i : selectionModel()->selectedIndexes()) viewport()->update(visualRect(i));
    }
};

}  // namespace

GraficoDiario::GraficoDiario(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("grafico"));
    setMinimumSize(420, 180);
}

void GraficoDiario::ponerDias(std::vector<LeccionesDelDia> dias) {
    dias_ = std::move(dias);
    update();
}

std::pair<int, int> GraficoDiario::columna(size_t i) const {
    const int izquierda = 3 * kMargen, ancho = width() - izquierda - kMargen;
    const int n = std::max<int>(1, static_cast<int>(dias_.size()));
    const int desde = izquierda + ancho * static_cast<int>(i) / n,
              hasta = izquierda + ancho * static_cast<int>(i + 1) / n;
    return {desde + 1, hasta - 2};
}

void GraficoDiario::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QFontMetrics fm(font());
    int arriba = fm.height() / 2 + kMargen;
    const int abajo = height() - fm.height() - kMargen;
    int mayor = 1;
    bool marcas = false;
    for (const LeccionesDelDia& d : dias_) {
        mayor = std::max(mayor, d.completas + d.interrumpidas);
        marcas = marcas || d.todasLasSesiones;
    }
    // Room over the tallest bar for the mark of a day with all its sessions.
    if (marcas) arriba += fm.height();

    // The scale: a line per lesson up to 5, else at the top only.
    const auto altura = [&](int n) { return abajo - (abajo - arriba) * n / mayor; };
    p.setPen(palette().mid().color());
    for (int n = 0; n <= mayor; n += mayor <= 5 ? 1 : mayor) {
        p.drawLine(3 * kMargen - 2, altura(n), width() - kMargen, altura(n));
        p.drawText(QRect(0, altura(n) - fm.height() / 2, 3 * kMargen - 4, fm.height()), Qt::AlignRight,
                   QString::number(n));
    }

    for (size_t i = 0; i < dias_.size(); ++i) {
        const LeccionesDelDia& d = dias_[i];
        const auto [desde, hasta] = columna(i);
        const int base = altura(0), medio = altura(d.completas), cima = altura(d.completas + d.interrumpidas);
        p.fillRect(QRect(QPoint(desde, medio), QPoint(hasta, base - 1)), QColor::fromRgba(kCompletas));
        p.fillRect(QRect(QPoint(desde, cima), QPoint(hasta, medio - 1)), QColor::fromRgba(kInterrumpidas));
        if (d.todasLasSesiones) {
            p.setPen(QColor::fromRgba(kCompletas));
            p.drawText(QRect(desde - 10, cima - fm.height() - 1, hasta - desde + 20, fm.height()),
                       Qt::AlignHCenter, QString(kMarcaDiaCompleto));
        }
        // The day of the month under today and every seventh day before it.
        if ((dias_.size() - 1 - i) % 7 == 0) {
            p.setPen(palette().text().color());
            p.drawText(QRect(desde - 10, abajo + 2, hasta - desde + 20, fm.height()), Qt::AlignHCenter,
                       QString::number(d.dia.day()));
        }
    }
}

Recientes::Recientes(const std::vector<common::DiaryEntry>& diario, size_t cuantas, QObject* padre)
    : QAbstractListModel(padre),
      filas_(diario.rbegin(), diario.rbegin() + std::min(cuantas, diario.size())) {}

int Recientes::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(filas_.size());
}

QVariant Recientes::data(const QModelIndex& indice, int rol) const {
    if (rol != Qt::DisplayRole || !indice.isValid() || indice.row() >= rowCount()) return {};
    return textoDeLeccion(filas_[static_cast<size_t>(indice.row())]);
}

}  // namespace tablero

DiarioDlg::DiarioDlg(QWidget* padre, QDate hoy) : QDialog(padre) {
    setWindowTitle(tr("Diario"));
    const std::vector<common::DiaryEntry> diario = tablero::leerDiario(hoy.addDays(-29), kRecientes);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(new QLabel(tr("Lecciones por día, los últimos 30 días (hoy a la derecha):"), this));
    // The legend: a square of each colour before its name.
    const auto muestra = [](QRgb color, const QString& texto) {
        return QStringLiteral("<span style=\"color:%1\">&#9632;</span> %2")
            .arg(QColor::fromRgba(color).name(), texto.toHtmlEscaped());
    };
    const int sesiones = tablero::sesionesPorDia(tablero::LecturaAjustes());
    QString textoLeyenda = muestra(tablero::GraficoDiario::kCompletas, tr("completas")) +
                           QStringLiteral("&nbsp;&nbsp;&nbsp;") +
                           muestra(tablero::GraficoDiario::kInterrumpidas, tr("interrumpidas"));
    if (sesiones > 0)
        textoLeyenda += QStringLiteral("&nbsp;&nbsp;&nbsp;<span style=\"color:%1\">%2</span> %3")
                            .arg(QColor::fromRgba(tablero::GraficoDiario::kCompletas).name(),
                                 QString(tablero::GraficoDiario::kMarcaDiaCompleto),
                                 (sesiones == 1 ? tr("día con su sesión")
                                                : tr("día con sus %1 sesiones").arg(sesiones))
                                     .toHtmlEscaped());
    auto* leyenda = new QLabel(textoLeyenda, this);
    leyenda->setObjectName(QStringLiteral("leyenda"));
    leyenda->setTextFormat(Qt::RichText);
    capa->addWidget(leyenda);
    grafico = new tablero::GraficoDiario(this);
    grafico->ponerDias(tablero::leccionesPorDia(diario, hoy, 30, sesiones));
    capa->addWidget(grafico, 2);
    // An empty diary says so, rather than show an empty list.
    auto* titulo = new QLabel(diario.empty()
                                  ? tr("Últimas lecciones: ninguna todavía; cada lección que termine "
                                       "se anotará aquí.")
                                  : tr("Últimas lecciones:"),
                              this);
    titulo->setObjectName(QStringLiteral("tituloRecientes"));
    titulo->setWordWrap(true);
    capa->addWidget(titulo);
    recientes = new tablero::ListaRecientes(this);
    recientes->setObjectName(QStringLiteral("recientes"));
    // Rows of one height: the view lays out only what it shows instead of measuring every row.
    recientes->setUniformItemSizes(true);
    recientes->setModel(new tablero::Recientes(diario, kRecientes, recientes));
    recientes->setItemDelegate(new tablero::FilaReciente(recientes));
    capa->addWidget(recientes, 1);
    auto* botones = new QDialogButtonBox(this);
    botones->addButton(tr("&Cerrar"), QDialogButtonBox::RejectRole);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    capa->addWidget(botones);
    resize(560, 420);
    tablero::caberEnPantalla(this, recientes, 0);
}
