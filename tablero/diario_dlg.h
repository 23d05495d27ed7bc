#pragma once
// The diary dialog: a bar chart of the lessons of the last 30 days (complete and stopped in two
// colours, today at the right, days without lessons as gaps) over the list of recent lessons,
// newest first. Everything it shows comes from tablero/diario.h.
#include "tablero/diario.h"

#include <QDialog>
#include <QWidget>

#include <vector>

class QListWidget;

namespace tablero {

// The chart: one bar per day, the complete lessons at its foot, the stopped ones on top.
class GraficoDiario : public QWidget {
public:
    static constexpr QRgb kCompletas = 0xff2e7d32;
    static constexpr QRgb kInterrumpidas = 0xffef8c00;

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

}  // namespace tablero

class DiarioDlg : public QDialog {
    Q_OBJECT
public:
    // Reads the diary in the current folder; `hoy` is the chart's last day.
    explicit DiarioDlg(QWidget* padre = nullptr, QDate hoy = QDate::currentDate());

    tablero::GraficoDiario* grafico = nullptr;
    QListWidget* recientes = nullptr;

    // Lines in the list: the most recent lessons, newest first.
    static constexpr int kRecientes = 100;
};
