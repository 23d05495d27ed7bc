#pragma once
// "Grabar todos" of the voice dialog: the numbers and words recorded in one sitting
// (tablero::SesionDeGrabacion), each shown large ("7 — siete", "más") with what to do now; Enter or Space
// goes on after a take, R records it again, Escape stops (what was kept stays).
#include "common/sound_file.h"

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QProgressBar;

namespace tablero {
class SesionDeGrabacion;
}

class GrabarTodosDlg : public QDialog {
    Q_OBJECT
public:
    // `sonidos` in order (tablero::porGrabar), said in `idioma`.
    GrabarTodosDlg(std::vector<std::string> sonidos, const QString& voz, common::BuiltInVoice idioma,
                   QWidget* padre = nullptr);

    // Starts the sitting; false (and nothing happens) without a microphone.
    bool empezar();
    tablero::SesionDeGrabacion* sesion() const { return sesion_; }
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void mostrar();

    common::BuiltInVoice idioma_;
    tablero::SesionDeGrabacion* sesion_ = nullptr;
    QLabel* numero_ = nullptr;
    QLabel* estado_ = nullptr;
    QLabel* cuenta_ = nullptr;
    QProgressBar* nivel_ = nullptr;
};
