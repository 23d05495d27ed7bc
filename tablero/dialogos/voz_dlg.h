#pragma once
// The voice dialog ("Voz…" in Advanced): the parent records the numbers 0 to 100 and the words
// of an equation in a voice of their own, the plan's numbers and words first. A thin layer over
// tablero/sonido/voz.h (names, files, numbers), tablero/sonido/toma.h (a take made into a recording) and
// tablero/sonido/grabadora.h (sound).
#include <QDialog>
#include <QString>
#include <QStringList>

#include <set>
#include <string>
#include <vector>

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

    // A row's buttons, by its sound: "7", or a word ("MAS", common::kSoundWords).
    void OnBnClickedGrabar(const std::string& numero);
    void OnBnClickedEscuchar(const std::string& numero);
    void OnBnClickedBorrar(const std::string& numero);
    void OnBnClickedUsar();

private:
    // The name, checked; a message says what is wrong with it when it cannot be a voice's.
    bool nombreValido();
    void terminarToma();
    void actualizar();

    std::set<int> delPlan_;
    std::vector<std::string> palabrasDelPlan_;
    std::string grabando_;  // the sound being recorded; empty when none
    tablero::Grabadora* grabadora_ = nullptr;
    QLineEdit* nombre_ = nullptr;
    QLabel* faltan_ = nullptr;
    QProgressBar* nivel_ = nullptr;
    QTableWidget* tabla_ = nullptr;
    QShortcut* parar_ = nullptr;
};
