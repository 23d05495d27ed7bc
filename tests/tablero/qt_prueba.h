#pragma once
// What the dialog tests share: the application on Qt's offscreen platform, the messages the
// dialogs would have shown, and the modal boxes they open.
#include <QFont>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>
#include <vector>

#include "tablero/controles/intercambio.h"

// Failure messages show texts as text.
inline void PrintTo(const QString& texto, std::ostream* salida) {
    *salida << '"' << texto.toStdString() << '"';
}

// The one QApplication of the test program, always on the offscreen platform (with the
// options in QT_QPA_PLATFORM when it names that platform with some).
void asegurarAplicacion();

// Collects the failure messages instead of showing them, for its lifetime.
class Avisos {
public:
    Avisos();
    ~Avisos();
    std::vector<QString> mensajes;

private:
    tablero::Avisador anterior_;
};

// Watches for modal dialogs while it lives: records each one's window title and closes it by
// pressing Escape (or by `cerrar`, when given). While none lives, a message box that opens
// fails the test at once with its text and is put away (a test waits for no box it did not
// expect).
class CerradorModal {
public:
    explicit CerradorModal(std::function<void(QWidget*)> cerrar = {});
    ~CerradorModal();
    CerradorModal(const CerradorModal&) = delete;
    CerradorModal& operator=(const CerradorModal&) = delete;
    std::vector<QString> titulos;

private:
    QTimer vigia_;
    std::function<void(QWidget*)> cerrar_;
};

// Shows `ventana` and waits until it is the active window, so that focus and keys work.
void mostrarActiva(QWidget* ventana);

// A line edit's content replaced by typing: select all, delete, then type `texto` key by key.
class QLineEdit;
void teclear(QLineEdit* control, const QString& texto);

// The application's font `escala` times its size for this object's lifetime, as a screen of
// 120 dpi rather than 96 makes it (1.25). Dialogs made meanwhile take it.
class FuenteEscalada {
public:
    explicit FuenteEscalada(double escala);
    ~FuenteEscalada();

private:
    QFont anterior_;
};
