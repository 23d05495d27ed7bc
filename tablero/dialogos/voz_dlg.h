#pragma once
// The voice dialog ("Voz…" in Advanced): the parent records the numbers 0 to 100 in a voice
// of their own, the plan's numbers first. A thin layer over tablero/sonido/voz.h (names, files,
// numbers), tablero/sonido/toma.h (a take made into a recording) and tablero/sonido/grabadora.h (sound).
#include <QDialog>
#include <QString>
#include <QStringList>

#include <set>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QShortcut;
class QTableWidget;

namespace tablero {
class Grabadora;
}

class VozDlg : public QDialog {
    Q_OBJECT
public:
    // `lecciones`: the plan's lessons as Advanced holds them; `voz`: the voice shown first.
    VozDlg(const QStringList& lecciones, const QString& voz, QWidget* padre = nullptr);

    // The voice's name, when the dialog was accepted with "Usar esta voz".
    QString voz() const;

    void OnBnClickedGrabar(int numero);
    void OnBnClickedEscuchar(int numero);
    void OnBnClickedBorrar(int numero);
    void OnBnClickedUsar();

private:
    // The name, checked; a message says what is wrong with it when it cannot be a voice's.
    bool nombreValido();
    void terminarToma();
    void actualizar();

    std::set<int> delPlan_;
    int grabando_ = -1;
    tablero::Grabadora* grabadora_ = nullptr;
    QLineEdit* nombre_ = nullptr;
    QLabel* faltan_ = nullptr;
    QProgressBar* nivel_ = nullptr;
    QTableWidget* tabla_ = nullptr;
    QShortcut* parar_ = nullptr;
};
