#include "tablero/controles/campo_contenido.h"

#include <QTextDocument>

namespace tablero {

namespace {

constexpr char16_t kCorte = u'\u200B';       // zero width space: a line may end here
constexpr char16_t kBlancoFijo = u'\u00A0';  // no-break space: a line may not end here

// Text line breaking would end a line at any blank and, in a long run of numbers and commas
// with no blank (one word to it), at any character. Here a line may end only after a comma
// and the blanks that follow it.
QString conCortesTrasComas(const QString& texto) {
    QString r;
    r.reserve(texto.size() * 2);
    bool trasComa = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        r += c == u' ' ? QChar(kBlancoFijo) : c;
        if (c == u',') trasComa = true;
        else if (c != u' ') trasComa = false;
        const bool sigueBlanco = i + 1 < texto.size() && texto[i + 1] == u' ';
        if (trasComa && !sigueBlanco) {
            r += QChar(kCorte);
            trasComa = false;
        }
    }
    return r;
}

}  // namespace

CampoContenido::CampoContenido(QWidget* padre) : QPlainTextEdit(padre) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The window's colour behind the text says that it is not for typing into; the text keeps
    // its full contrast.
    QPalette colores = palette();
    for (auto grupo : {QPalette::Active, QPalette::Inactive})
        colores.setColor(grupo, QPalette::Base, colores.color(grupo, QPalette::Window));
    setPalette(colores);
    document()->setDocumentMargin(2);
    // A sunken panel two pixels wide: the style's frame for a text box, one pixel wide, lost
    // whole edges where the screen's pixels are not whole multiples of the widget's (120 and
    // 144 dpi).
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
}

void CampoContenido::ponerTexto(const QString& texto) {
    texto_ = texto;
    setPlainText(conCortesTrasComas(texto));
    setToolTip(texto);
}

int CampoContenido::altoPara(int lineas) const {
    const int margen = static_cast<int>(document()->documentMargin());
    return lineas * fontMetrics().lineSpacing() + 2 * (frameWidth() + margen);
}

}  // namespace tablero
