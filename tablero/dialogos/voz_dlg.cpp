/*
 * Lets a parent build up a voice number by number: takes, imports and copies work on the files of
 * the voice named in the name field, and the table shows what is on disk for that name. The state
 * shared by the methods is grabando_, which is -1 when idle and otherwise the number being
 * recorded; OnBnClickedGrabar sets it once the recorder has started and terminarToma clears it.
 * Importing, recording in one sitting and copying first check the name and store the chosen base
 * voice. After a change actualizar reads the recordings again and redraws, so nothing here caches
 * their state.
 */
#include "tablero/dialogos/voz_dlg.h"

#include "tablero/controles/controles.h"
#include "tablero/controles/icono.h"
#include "tablero/controles/intercambio.h"
#include "tablero/controles/marco_foco.h"
#include "tablero/dialogos/grabar_todos_dlg.h"
#include "tablero/plan/ajustes.h"
#include "tablero/sonido/grabadora.h"
#include "tablero/sonido/importacion.h"
#include "tablero/sonido/toma.h"
#include "tablero/sonido/voz.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace tablero;

namespace {

// cColumnas is the number of columns, handed to the table's constructor, so a new column goes
// before it.
enum Columna { cNumero, cEstado, cColumnas };

// The "Grabado" column of a recording.
QString estadoDeGrabacion(Grabacion::Estado estado) {
    // Without a default, compilers that check switches over enums can point out a state added
    // later and not handled here.
    switch (estado) {
    case Grabacion::Estado::falta:
        return VozDlg::tr("No");
    case Grabacion::Estado::usable:
        return VozDlg::tr("Sí");
    case Grabacion::Estado::noEsArchivo:
        return VozDlg::tr("no se puede usar: no es un archivo que se pueda leer");
    case Grabacion::Estado::grande:
        return VozDlg::tr("no se puede usar: es demasiado grande");
    case Grabacion::Estado::noEsToma:
        return VozDlg::tr("no se puede usar: no es una grabación de Tablero (vacía o de otro formato)");
    }
    return {};
}

}  // namespace

// The order matters: the table and the buttons exist before the signals that reach actualizar and
// actualizarBotones are connected, because those two use nearly all the widgets without checking
// for null. The plan's numbers are worked out once, here, and stay the same while the dialog
// lives.
VozDlg::VozDlg(const QStringList& lecciones, const QString& voz, QWidget* padre)
    : QDialog(padre), delPlan_(numerosDelPlan(lecciones)), grabadora_(new Grabadora(this)) {
    setWindowTitle(tr("Voz"));
    setWindowIcon(iconoTablero());

    auto* fila = new QHBoxLayout;
    auto* etiqueta = new QLabel(tr("&Nombre de la voz:"), this);
    nombre_ = new QLineEdit(voz, this);
    nombre_->setObjectName(QStringLiteral("nombre"));
    etiqueta->setBuddy(nombre_);
    fila->addWidget(etiqueta);
    fila->addWidget(nombre_);

    // The built-in voice of what is not recorded: stored with the voice's files.
    auto* filaBase = new QHBoxLayout;
    auto* etiquetaBase = new QLabel(tr("Lo que no esté grabado lo dice la &voz de Puntal:"), this);
    base_ = new QComboBox(this);
    base_->setObjectName(QStringLiteral("base"));
    // The item's data is the enum value as an int: baseElegida casts it back and findData looks it
    // up, so the order of the items is free.
    base_->addItem(tr("en español"), static_cast<int>(common::BuiltInVoice::spanish));
    base_->addItem(tr("en inglés"), static_cast<int>(common::BuiltInVoice::english));
    etiquetaBase->setBuddy(base_);
    filaBase->addWidget(etiquetaBase);
    filaBase->addWidget(base_);
    filaBase->addStretch();

    faltan_ = new QLabel(this);
    faltan_->setObjectName(QStringLiteral("cuenta"));
    nivel_ = new QProgressBar(this);
    nivel_->setObjectName(QStringLiteral("nivel"));
    nivel_->setRange(0, 100);
    nivel_->setTextVisible(false);
    nivel_->setFormat(tr("Nivel"));

    // The numbers: one stop of Tab, a row by the arrow keys; Enter records the row's number,
    // Delete removes its recording; the buttons under it act on it too.
    const std::vector<int> orden = ordenDeNumeros(delPlan_);
    auto* etiquetaTabla = new QLabel(tr("Nú&meros (en negrita, los del plan):"), this);
    tabla_ = new QTableWidget(static_cast<int>(orden.size()), cColumnas, this);
    tabla_->setObjectName(QStringLiteral("numeros"));
    etiquetaTabla->setBuddy(tabla_);
    tabla_->setHorizontalHeaderLabels({tr("Número"), tr("Grabado")});
    tabla_->verticalHeader()->hide();
    tabla_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla_->setTabKeyNavigation(false);
    tabla_->horizontalHeader()->setStretchLastSection(true);
    // A row's position says nothing about its number, because ordenDeNumeros decides the order.
    // The number travels in the first cell's Qt::UserRole, which is where numeroActual and
    // actualizar read it.
    for (int fila = 0; fila < static_cast<int>(orden.size()); ++fila) {
        const int n = orden[static_cast<size_t>(fila)];
        auto* numero = new QTableWidgetItem(QString::number(n));
        numero->setData(Qt::UserRole, n);
        if (delPlan_.contains(n)) {
            QFont negrita = numero->font();
            negrita.setBold(true);
            numero->setFont(negrita);
        }
        tabla_->setItem(fila, cNumero, numero);
        // The status cell starts empty but must exist: actualizar calls setText on it without a
        // null check.
        tabla_->setItem(fila, cEstado, new QTableWidgetItem);
    }
    // Done before currentCellChanged is connected: actualizarBotones would otherwise run while the
    // buttons are still null.
    tabla_->setCurrentCell(0, cNumero);
    tabla_->installEventFilter(this);

    auto* acciones = new QHBoxLayout;
    auto boton = [&](const QString& texto, const char* nombre, QLayout* donde) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nombre));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the name
        // field would then press one of them.
        b->setAutoDefault(false);
        donde->addWidget(b);
        return b;
    };
    grabar_ = boton(tr("&Grabar"), "grabar", acciones);
    escuchar_ = boton(tr("&Escuchar"), "escuchar", acciones);
    borrar_ = boton(tr("&Borrar"), "borrar", acciones);
    acciones->addStretch();
    // The lambdas ask for the current number when clicked, so the buttons follow the selected row.
    connect(grabar_, &QPushButton::clicked, this, [this] { OnBnClickedGrabar(numeroActual()); });
    connect(escuchar_, &QPushButton::clicked, this, [this] { OnBnClickedEscuchar(numeroActual()); });
    connect(borrar_, &QPushButton::clicked, this, [this] { OnBnClickedBorrar(numeroActual()); });
    connect(tabla_, &QTableWidget::currentCellChanged, this, &VozDlg::actualizarBotones);

    auto* botones = new QHBoxLayout;
    todos_ = boton(tr("Grabar &todos"), "todos", botones);
    importar_ = boton(tr("&Importar…"), "importar", botones);
    copiar_ = boton(tr("Copi&ar a otro niño"), "copiar", botones);
    copiar_->hide();  // until ofrecerCopia finds another child
    botones->addStretch();
    usar_ = boton(tr("&Usar esta voz"), "usar", botones);
    auto* cerrar = boton(tr("&Cerrar"), "cerrar", botones);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(fila);
    todo->addLayout(filaBase);
    todo->addWidget(faltan_);
    todo->addWidget(nivel_);
    todo->addWidget(etiquetaTabla);
    todo->addWidget(tabla_, 1);
    todo->addLayout(acciones);
    todo->addLayout(botones);
    new MarcoFoco(this);
    // As tall as ten rows and the rest want; the screen's room bounds it (the table gives way).
    resize(std::max(sizeHint().width(), tabla_->horizontalHeader()->length() + 60),
           sizeHint().height() + tabla_->verticalHeader()->defaultSectionSize() * 8);
    caberEnPantalla(this, tabla_, 0);

    // Space ends a take whichever button has the focus. The shortcut is enabled just while
    // recording, so that at other times Space still presses the focused button.
    parar_ = new QShortcut(QKeySequence(Qt::Key_Space), this);
    parar_->setEnabled(false);
    connect(parar_, &QShortcut::activated, this, &VozDlg::terminarToma);
    connect(grabadora_, &Grabadora::nivel, nivel_, &QProgressBar::setValue);
    // The name was put in the field before this connection, so the first filling is done by hand
    // at the end of the constructor.
    connect(nombre_, &QLineEdit::textChanged, this, &VozDlg::actualizar);
    // QComboBox emits activated for a choice by the user and not for setCurrentIndex, so showing a
    // voice's stored base never writes it back.
    connect(base_, &QComboBox::activated, this, &VozDlg::OnCbnSelchangeBase);
    connect(usar_, &QPushButton::clicked, this, &VozDlg::OnBnClickedUsar);
    connect(todos_, &QPushButton::clicked, this, &VozDlg::OnBnClickedGrabarTodos);
    connect(importar_, &QPushButton::clicked, this, &VozDlg::OnBnClickedImportar);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::reject);
    // Set here because actualizar loads the base just when the name field is its sender. With an
    // unusable name the first item, Spanish, stays chosen.
    if (comprobarNombreDeVoz(voz) == NombreDeVoz::valido)
        base_->setCurrentIndex(base_->findData(static_cast<int>(baseDeVoz(voz))));
    actualizar();
}

QString VozDlg::voz() const { return nombre_->text(); }

void VozDlg::avisarSinMicrofono() {
    avisar(this, tr("No hay micrófono: conecte uno (o actívelo en los ajustes de sonido del sistema) y "
                    "vuelva a intentarlo. No se ha grabado nada."));
}

// With no current row, currentRow() is -1 and the first row stands in for it; -1 comes back when
// the table has no such cell.
int VozDlg::numeroActual() const {
    const QTableWidgetItem* numero = tabla_->item(std::max(0, tabla_->currentRow()), cNumero);
    return numero ? numero->data(Qt::UserRole).toInt() : -1;
}

// While a take runs, nearly everything but the Parar button is disabled. Locking the name field
// matters most: terminarToma reads the name again when saving, so the take goes to the voice whose
// name was checked at the start. The recording of the current row is read from disk on each call.
void VozDlg::actualizarBotones() {
    const bool libre = grabando_ < 0;
    const QString voz = nombre_->text();
    const Grabacion::Estado estado = comprobarNombreDeVoz(voz) == NombreDeVoz::valido
                                         ? leerGrabacion(numeroActual(), voz).estado
                                         : Grabacion::Estado::falta;
    for (QWidget* w :
         std::initializer_list<QWidget*>{nombre_, base_, tabla_, todos_, importar_, copiar_, usar_})
        w->setEnabled(libre);
    escuchar_->setEnabled(libre && estado == Grabacion::Estado::usable);
    // Looser than for listening: a file that exists but cannot be used may still be deleted. An
    // unusable name counts as nothing recorded, which disables both buttons.
    borrar_->setEnabled(libre && estado != Grabacion::Estado::falta);
}

// Sees the table's keys before the table does; returning true keeps them from it.
bool VozDlg::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == tabla_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            OnBnClickedGrabar(numeroActual());
            return true;
        }
        // The button's enabled state serves as the check that there is something to delete.
        // Otherwise the key goes on to the table.
        if (tecla == Qt::Key_Delete && borrar_->isEnabled()) {
            OnBnClickedBorrar(numeroActual());
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// Gate for the actions that write under the name. Each result but the valid one shows a message
// and puts the focus back in the field, so callers just return on false.
bool VozDlg::nombreValido() {
    switch (comprobarNombreDeVoz(nombre_->text())) {
    case NombreDeVoz::valido:
        return true;
    case NombreDeVoz::vacio:
        avisar(this, tr("Escriba el nombre de la voz."));
        break;
    case NombreDeVoz::caracteres:
    // Both cases share a message because it states both rules.
    case NombreDeVoz::empiezaPorCifra:
        avisar(this, tr("El nombre de la voz lleva solo letras (sin acentos ni eñes) y cifras, y empieza por "
                        "una letra."));
        break;
    case NombreDeVoz::ingles:
        avisar(this, tr("«ingles» es la voz inglesa de Puntal: elija otro nombre."));
        break;
    case NombreDeVoz::largo:
        avisar(this, tr("El nombre de la voz es demasiado largo."));
        break;
    }
    nombre_->setFocus();
    return false;
}

// Works as a switch: during a take a second call ends it, and its own number is ignored in favour
// of the one in grabando_.
void VozDlg::OnBnClickedGrabar(int numero) {
    if (grabando_ >= 0) {
        terminarToma();
        return;
    }
    if (!nombreValido()) return;
    // The recorder is started just when a microphone is found. If either test fails nothing has
    // been changed yet, so the dialog stays idle.
    if (!Grabadora::hayMicrofono() || !grabadora_->empezar()) {
        avisarSinMicrofono();
        return;
    }
    grabando_ = numero;
    grabar_->setText(tr("&Parar"));
    // The focus moves before actualizarBotones disables the table; otherwise Qt would pass it on
    // to some other widget.
    grabar_->setFocus();
    actualizarBotones();
    parar_->setEnabled(true);
}

void VozDlg::terminarToma() {
    if (grabando_ < 0) return;
    // Takes the number and marks the dialog idle in one step, ahead of the rest: a second call
    // returns at the guard above, and actualizarBotones below already sees an idle dialog.
    const int numero = std::exchange(grabando_, -1);
    const Toma toma = prepararToma(grabadora_->parar());
    parar_->setEnabled(false);
    nivel_->setValue(0);
    grabar_->setText(tr("&Grabar"));
    // Must come before setFocus, since a disabled table cannot take the focus. With the focus back
    // there, the arrow keys and Enter lead to the next number.
    actualizarBotones();
    tabla_->setFocus();
    switch (toma.estado) {
    case Toma::Estado::silencio:
    case Toma::Estado::baja:  // the checks of hands-free takes: not made here
    case Toma::Estado::saturada:
    case Toma::Estado::cortadaAlPrincipio:
    case Toma::Estado::cortadaAlFinal:
        avisar(this, tr("No se ha oído nada: la grabación del %1 no se ha guardado.").arg(numero));
        break;
    case Toma::Estado::larga:
        avisar(this, tr("La grabación del %1 dura más de 1,49 segundos y no se ha guardado: diga solo el "
                        "número, y pulse otra vez en cuanto termine.")
                         .arg(numero));
        break;
    case Toma::Estado::correcta:
        // The base is stored just after a successful save, so a failed first take does not leave a
        // new voice with a base file and no recording.
        if (const common::FileProblem p = guardarGrabacion(numero, nombre_->text(), toma.muestras);
            p != common::FileProblem::none)
            avisar(this,
                   tr("No se ha podido guardar la grabación del %1: %2.")
                       .arg(numero)
                       .arg(motivo(p, QString::fromStdString(nombreDeArchivo(numero, nombre_->text())))));
        else guardarBaseElegida();
        break;
    }
    actualizar();
}

// Reads the file again at the click, so what sounds is what is on disk now, even if the table was
// drawn earlier.
void VozDlg::OnBnClickedEscuchar(int numero) {
    const Grabacion grabacion = leerGrabacion(numero, nombre_->text());
    if (grabacion.estado == Grabacion::Estado::usable) grabadora_->reproducir(grabacion.muestras);
    actualizar();  // a file changed since shows what it is now
}

// Checks neither the name nor a running take: it relies on borrar_ being disabled in both cases,
// which covers the button and the Delete key.
void VozDlg::OnBnClickedBorrar(int numero) {
    if (!borrarGrabacion(numero, nombre_->text()))
        avisar(this, tr("No se ha podido borrar la grabación del %1.").arg(numero));
    actualizar();
}

// The base is stored and the sitting started before exec(), so a failure of either shows its
// message without the second dialog opening.
void VozDlg::OnBnClickedGrabarTodos() {
    if (grabando_ >= 0 || !nombreValido()) return;
    const QString voz = nombre_->text();
    GrabarTodosDlg todos(porGrabar(delPlan_, voz), voz, baseElegida(), this);
    if (!guardarBaseElegida()) return;
    if (!todos.empezar()) {
        avisarSinMicrofono();
        return;
    }
    todos.exec();
    // Done whatever exec() returned, since takes may have been saved before the sitting was broken
    // off.
    actualizar();
}

void VozDlg::OnBnClickedImportar() {
    if (grabando_ >= 0 || !nombreValido()) return;
    const QStringList rutas = QFileDialog::getOpenFileNames(
        this, tr("Importar grabaciones (un solo archivo sin número en el nombre: el %1)").arg(numeroActual()),
        QString(),
        tr("Sonidos (*.wav *.ogg *.oga *.flac *.mp3 *.m4a *.aac *.opus *.3gp *.amr *.webm);;Todos los "
           "archivos (*)"));
    // Cancelling the file dialog gives an empty list, which is not an import of zero files and
    // shows no summary.
    if (!rutas.isEmpty()) importarArchivos(rutas);
}

void VozDlg::importarArchivos(const QStringList& rutas) {
    // The name is checked again because this method is public and can be called without the file
    // dialog. The base goes to disk before the import, and a failure there stops it.
    if (!nombreValido() || !guardarBaseElegida()) return;
    // One file chosen by itself is the current row's number, whatever its name.
    const std::vector<Importado> resultados = importar(rutas, nombre_->text(),
                                                       rutas.size() == 1 ? numeroActual() : -1);
    actualizar();
    avisar(this, resumenDeImportacion(resultados));
}

// Builds a first line with the count of files used, then one line for each file refused, up to
// kLineas. With 20 files and 15 refused it reads 5 of 20, twelve reasons and "(y 3 más)".
QString VozDlg::resumenDeImportacion(const std::vector<tablero::Importado>& resultados) {
    const auto guardados = std::count_if(resultados.begin(), resultados.end(), [](const Importado& r) {
        return r.resultado == Importado::Resultado::guardado;
    });
    QString texto = tr("Importados %1 de %2 archivos.").arg(guardados).arg(resultados.size());
    constexpr int kLineas = 12;
    int lineas = 0;
    for (const Importado& r : resultados) {
        QString porQue;
        switch (r.resultado) {
        case Importado::Resultado::guardado:
            continue;
        case Importado::Resultado::sinNumero:
            porQue = tr("el nombre no dice qué número es (llámelo «7.m4a» o «siete.ogg»)");
            break;
        case Importado::Resultado::noEsArchivo:
            porQue = tr("no es un archivo que se pueda leer, o es demasiado grande");
            break;
        case Importado::Resultado::noSeLee:
            porQue = tr("no se puede leer como sonido");
            break;
        case Importado::Resultado::silencio:
            porQue = tr("no se oye nada");
            break;
        case Importado::Resultado::larga:
            porQue = tr("dura más de 1,49 segundos");
            break;
        case Importado::Resultado::noSeGuarda:
            porQue = tr("no se ha podido guardar en esta carpeta");
            break;
        }
        // Counts the refused files past the limit too, so that lineas - kLineas below is the
        // number left out: 15 - 12 = 3.
        if (++lineas > kLineas) continue;
        // Giving both texts to a single arg() replaces them in one pass, so a file name containing
        // "%2" is not taken for a marker.
        texto += u'\n' + tr("No se ha usado «%1»: %2.").arg(QFileInfo(r.ruta).fileName(), porQue);
    }
    if (lineas > kLineas) texto += u'\n' + tr("(y %1 más)").arg(lineas - kLineas);
    return texto;
}

// Keeps its own copy of the family, without which copiarA does nothing. The button has no click
// handler: its menu does the work, and it stays hidden when that menu is empty.
void VozDlg::ofrecerCopia(const Familia& familia) {
    familia_ = familia;
    // The current folder is the child being edited. Seen from the family's folder it becomes a
    // plain name, as "/f/uno" from "/f" gives "uno", and that name is left out of the menu.
    const QString este = QDir(familia.carpeta()).relativeFilePath(QDir::currentPath());
    auto* menu = new QMenu(copiar_);
    for (const QString& nino : familia.ninos())
        if (nino != este) menu->addAction(nino, this, [this, nino] { copiarA(nino); });
    copiar_->setMenu(menu);
    copiar_->setVisible(!menu->isEmpty());
}

void VozDlg::copiarA(const QString& nino) {
    if (!familia_ || grabando_ >= 0 || !nombreValido()) return;
    // The menu was filled earlier, so the child is looked up again before anything is written.
    if (!familia_->ninos().contains(nino)) {
        avisar(this, tr("No hay un niño llamado %1.").arg(nino));
        return;
    }
    // Stored first so that the voice's files on disk match the choice on screen when they are
    // copied.
    if (!guardarBaseElegida()) return;
    const QString voz = nombre_->text();
    const QString carpeta = familia_->carpetaDe(nino);
    const int distintos = archivosDistintos(voz, carpeta);
    // The question is asked just when some files differ. Answering no does not cancel the copy:
    // sustituir is then false, and the files kept are counted in conservados.
    const bool sustituir =
        distintos > 0 &&
        preguntar(this,
                  distintos == 1
                      ? tr("%1 ya tiene un archivo de la voz «%2» distinto del de aquí. ¿Sustituirlo?")
                            .arg(nino, voz)
                      : tr("%1 ya tiene %2 archivos de la voz «%3» distintos de los de aquí. ¿Sustituirlos?")
                            .arg(nino)
                            .arg(distintos)
                            .arg(voz));
    const CopiaDeVoz copia = copiarVoz(voz, carpeta, sustituir);
    if (copia.problema != common::FileProblem::none) {
        avisar(this, tr("No se ha podido copiar la voz a la carpeta de %1: %2.")
                         .arg(nino, motivo(copia.problema, QString::fromStdString(copia.archivo))));
        return;
    }
    // Nothing copied, equal or kept means there was nothing to copy.
    if (copia.copiados + copia.iguales + copia.conservados == 0) {
        avisar(this, tr("La voz «%1» no tiene grabaciones que copiar.").arg(voz));
        return;
    }
    // Five equal files and no others give "ya tenía la voz"; none copied and two kept give a count
    // of 0 followed by the sentence about the two kept.
    QString texto = copia.copiados == 0 && copia.conservados == 0
                        ? tr("%1 ya tenía la voz «%2» igual que aquí.").arg(nino, voz)
                        : tr("Archivos de la voz «%1» copiados a %2: %3.").arg(voz, nino).arg(copia.copiados);
    if (copia.conservados > 0) texto += u' ' + tr("Se han conservado los suyos: %1.").arg(copia.conservados);
    avisar(this, texto);
}

// If the base cannot be stored the dialog stays open, its message already shown. Closing with
// Cerrar instead rejects the dialog but undoes no recording, as takes are saved when they end.
void VozDlg::OnBnClickedUsar() {
    if (!nombreValido()) return;
    if (guardarBaseElegida()) accept();
}

common::BuiltInVoice VozDlg::baseElegida() const {
    return static_cast<common::BuiltInVoice>(base_->currentData().toInt());
}

// Expects a name already checked, as its callers see to.
bool VozDlg::guardarBaseElegida() {
    const QString voz = nombre_->text();
    // Looked for separately because baseDeVoz gives an answer even for a voice without this file.
    // A missing file is therefore written even when that answer equals the choice.
    const std::string archivo = common::findSoundFile(common::voiceBaseFileName(voz.toStdString()).c_str());
    // Written once the voice is one: a recording or "Usar esta voz"; kept the same unless changed.
    if (!archivo.empty() && baseDeVoz(voz) == baseElegida()) return true;
    if (guardarBase(voz, baseElegida())) return true;
    avisar(this, tr("No se ha podido guardar en esta carpeta qué voz de Puntal dice lo no grabado."));
    return false;
}

void VozDlg::OnCbnSelchangeBase() {
    const QString voz = nombre_->text();
    // A voice already stored takes the change at once; a new one when it is first stored.
    if (comprobarNombreDeVoz(voz) == NombreDeVoz::valido &&
        !common::findSoundFile(common::voiceBaseFileName(voz.toStdString()).c_str()).empty())
        guardarBaseElegida();
    actualizar();
}

// Counts the plan's numbers recorded by subtracting the missing ones: 5 with 2 missing give "3 de
// los 5", with 0 missing "Los 5" and with 5 missing "Ninguno de los 5". A plan of one number is
// handled first, since it would also fit the plural sentences.
QString VozDlg::cuenta(const std::set<int>& delPlan, const QString& voz) {
    if (delPlan.empty() || comprobarNombreDeVoz(voz) != NombreDeVoz::valido) return {};
    const int total = static_cast<int>(delPlan.size());
    const int suyos = total - faltan(delPlan, voz);
    if (total == 1)
        return suyos == 1 ? tr("El número del plan, en su voz.")
                          : tr("El número del plan, con la voz de Puntal.");
    if (suyos == total) return tr("Los %1 números del plan, en su voz.").arg(total);
    if (suyos == 0)
        return tr("Ninguno de los %1 números del plan en su voz: todos, con la voz de Puntal").arg(total);
    return tr("%1 de los %2 números del plan en su voz; los demás, con la voz de Puntal")
        .arg(suyos)
        .arg(total);
}

// Redraws the whole dialog from disk, reading a recording per row. It is connected to the name
// field, so this happens at each change of the text.
void VozDlg::actualizar() {
    const QString voz = nombre_->text();
    const bool valido = comprobarNombreDeVoz(voz) == NombreDeVoz::valido;
    // Loads the stored base just when the name itself changed. After a recording or a choice in
    // the list the sender is another object, and reloading then could throw away a base chosen but
    // not yet stored.
    if (valido && sender() == nombre_)
        base_->setCurrentIndex(base_->findData(static_cast<int>(baseDeVoz(voz))));
    for (int fila = 0; fila < tabla_->rowCount(); ++fila) {
        const int n = tabla_->item(fila, cNumero)->data(Qt::UserRole).toInt();
        tabla_->item(fila, cEstado)
            ->setText(estadoDeGrabacion(valido ? leerGrabacion(n, voz).estado : Grabacion::Estado::falta));
    }
    actualizarBotones();
    faltan_->setText(cuenta(delPlan_, voz));
}
