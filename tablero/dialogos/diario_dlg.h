#pragma once
// The diary dialog: a bar chart of the lessons of the last 30 days (complete and stopped in two
// colours, today at the right, days without lessons as gaps) over the list of recent lessons,
// newest first. Everything it shows comes from tablero/plan/diario.h.
#include "tablero/plan/diario.h"

#include <QAbstractListModel>
#include <QDialog>
#include <QWidget>

#include <vector>

class QListView;

namespace tablero {

// The chart: one bar per day, the complete lessons at its foot, the stopped ones on top, and
// with a course by days a mark over each day that had all its sessions.
class GraficoDiario : public QWidget {
public:
    static constexpr QRgb kCompletas = 0xff2e7d32;
    static constexpr QRgb kInterrumpidas = 0xffef8c00;
    // Over the bar of a day that had all the sessions of a course by days.
    static constexpr QChar kMarcaDiaCompleto{0x2713};

    explicit GraficoDiario(QWidget* padre = nullptr);
    void ponerDias(std::vector<LeccionesDelDia> dias);
    const std::vector<LeccionesDelDia>& dias() const { return dias_; }
    // The horizontal span of day `i`'s bar, for a chart `ancho` pixels wide.
    std::pair<int, int> columna(size_t i) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<LeccionesDelDia> dias_;
};

// The recent lessons as the list shows them, newest first: each row's text is made when the
// view asks for it, so only the rows in sight are ever written out.
class Recientes : public QAbstractListModel {
public:
    // `diario` oldest first, as read; the list holds its last `cuantas`.
    Recientes(const std::vector<common::DiaryEntry>& diario, size_t cuantas, QObject* padre);
    int rowCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol) const override;

private:
    std::vector<common::DiaryEntry> filas_;
};

}  // namespace tablero

class DiarioDlg : public QDialog {
    Q_OBJECT
public:
    // Reads the diary in the current folder; `hoy` is the chart's last day.
    explicit DiarioDlg(QWidget* padre = nullptr, QDate hoy = QDate::currentDate());

    tablero::GraficoDiario* grafico = nullptr;
    QListView* recientes = nullptr;  // over a tablero::Recientes

    // Lines in the list: the most recent lessons, newest first.
    static constexpr int kRecientes = 100;
};
