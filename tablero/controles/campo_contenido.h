#pragma once
// The content of today's lesson as the main dialog shows it: read-only and out of the tab
// order, yet in normal text colours; a line ends only after a comma (and the blanks that follow
// it), never inside a number or a range; a scroll bar comes when the text needs more lines than
// the control shows, and the whole text is its tooltip too. Nothing in it can be selected or
// typed; a right click is the dialog's own.
#include <QPlainTextEdit>
#include <QString>

namespace tablero {

class CampoContenido : public QPlainTextEdit {
public:
    explicit CampoContenido(QWidget* padre = nullptr);

    // The text as it was given, without what is added to it to break the lines.
    QString texto() const { return texto_; }
    void ponerTexto(const QString& texto);

    // The height that shows `lineas` whole lines of text, frame included.
    int altoPara(int lineas) const;

private:
    QString texto_;
};

}  // namespace tablero
