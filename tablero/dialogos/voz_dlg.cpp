#include "tablero/dialogos/voz_dlg.h"

#include "tablero/controles/controles.h"
#include "tablero/controles/icono.h"
#include "tablero/controles/intercambio.h"
#include "tablero/plan/ajustes.h"
#include "tablero/sonido/grabadora.h"
#include "tablero/sonido/toma.h"
#include "tablero/sonido/voz.h"

#include "common/lesson_content.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>

using namespace tablero;

namespace {

enum Columna { cNumero, cEstado, cGrabar, cEscuchar, cBorrar, cColumnas };

QString nombreDeBoton(const char* que, const std::string& sonido) {
    return QLatin1String(que) + QString::fromStdString(sonido);
}

// A row's sound as the adult reads it: the number, or the word in the dialog's language.
QString textoDe(const std::string& sonido) {
    if (sonido == common::kSoundPlus) return VozDlg::tr("más");
    if (sonido == common::kSoundMinus) return VozDlg::tr("menos");
    if (sonido == common::kSoundTimes) return VozDlg::tr("por");
    if (sonido == common::kSoundDividedBy) return VozDlg::tr("entre");
    if (sonido == common::kSoundEquals) return VozDlg::tr("es igual a");
    return QString::fromStdString(sonido);
}

// The "Grabado" column of a recording.
QString estadoDeGrabacion(Grabacion::Estado estado) {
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

VozDlg::VozDlg(const QStringList& lecciones, const QString& voz, QWidget* padre)
    : QDialog(padre),
      delPlan_(numerosDelPlan(lecciones)),
      palabrasDelPlan_(palabrasDelPlan(lecciones)),
      grabadora_(new Grabadora(this)) {
    setWindowTitle(tr("Voz"));
    setWindowIcon(iconoTablero());

    auto* fila = new QHBoxLayout;
    auto* etiqueta = new QLabel(tr("Nombre de la voz:"), this);
    nombre_ = new QLineEdit(voz, this);
    nombre_->setObjectName(QStringLiteral("nombre"));
    etiqueta->setBuddy(nombre_);
    fila->addWidget(etiqueta);
    fila->addWidget(nombre_);

    faltan_ = new QLabel(this);
    faltan_->setObjectName(QStringLiteral("faltan"));
    nivel_ = new QProgressBar(this);
    nivel_->setObjectName(QStringLiteral("nivel"));
    nivel_->setRange(0, 100);
    nivel_->setTextVisible(false);
    nivel_->setFormat(tr("Nivel"));

    // The plan's numbers and words first, then the other numbers and words.
    std::vector<std::string> orden;
    for (int n : ordenDeNumeros(delPlan_)) orden.push_back(std::to_string(n));
    const auto delPlan = [&](const std::string& palabra) {
        return std::find(palabrasDelPlan_.begin(), palabrasDelPlan_.end(), palabra) != palabrasDelPlan_.end();
    };
    orden.insert(orden.begin() + static_cast<std::ptrdiff_t>(delPlan_.size()), palabrasDelPlan_.begin(),
                 palabrasDelPlan_.end());
    for (const char* palabra : common::kSoundWords)
        if (!delPlan(palabra)) orden.push_back(palabra);
    tabla_ = new QTableWidget(static_cast<int>(orden.size()), cColumnas, this);
    tabla_->setObjectName(QStringLiteral("numeros"));
    tabla_->setHorizontalHeaderLabels({tr("Número"), tr("Grabado"), QString(), QString(), QString()});
    tabla_->verticalHeader()->hide();
    tabla_->setSelectionMode(QAbstractItemView::NoSelection);
    tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int fila = 0; fila < static_cast<int>(orden.size()); ++fila) {
        const std::string n = orden[static_cast<size_t>(fila)];
        auto* numero = new QTableWidgetItem(textoDe(n));
        numero->setData(Qt::UserRole, QString::fromStdString(n));
        if (delPlan(n) ||
            (std::isdigit(static_cast<unsigned char>(n[0])) && delPlan_.contains(std::stoi(n)))) {
            QFont negrita = numero->font();
            negrita.setBold(true);
            numero->setFont(negrita);
        }
        tabla_->setItem(fila, cNumero, numero);
        tabla_->setItem(fila, cEstado, new QTableWidgetItem);
        auto boton = [&](Columna c, const QString& texto, const char* nombre,
                         void (VozDlg::*accion)(const std::string&)) {
            auto* b = new QPushButton(texto, tabla_);
            b->setObjectName(nombreDeBoton(nombre, n));
            b->setAutoDefault(false);
            connect(b, &QPushButton::clicked, this, [this, accion, n] { (this->*accion)(n); });
            tabla_->setCellWidget(fila, c, b);
        };
        boton(cGrabar, tr("Grabar"), "grabar", &VozDlg::OnBnClickedGrabar);
        boton(cEscuchar, tr("Escuchar"), "escuchar", &VozDlg::OnBnClickedEscuchar);
        boton(cBorrar, tr("Borrar"), "borrar", &VozDlg::OnBnClickedBorrar);
    }
    tabla_->resizeColumnsToContents();

    auto* botones = new QHBoxLayout;
    auto* usar = new QPushButton(tr("Usar esta voz"), this);
    usar->setObjectName(QStringLiteral("usar"));
    auto* cerrar = new QPushButton(tr("Cerrar"), this);
    cerrar->setObjectName(QStringLiteral("cerrar"));
    usar->setAutoDefault(false);
    cerrar->setAutoDefault(false);
    botones->addStretch();
    botones->addWidget(usar);
    botones->addWidget(cerrar);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(fila);
    todo->addWidget(faltan_);
    todo->addWidget(nivel_);
    todo->addWidget(tabla_);
    todo->addLayout(botones);
    resize(tabla_->horizontalHeader()->length() + 60, 480);
    caberEnPantalla(this, tabla_, 0);

    parar_ = new QShortcut(QKeySequence(Qt::Key_Space), this);
    parar_->setEnabled(false);
    connect(parar_, &QShortcut::activated, this, &VozDlg::terminarToma);
    connect(grabadora_, &Grabadora::nivel, nivel_, &QProgressBar::setValue);
    connect(nombre_, &QLineEdit::textChanged, this, &VozDlg::actualizar);
    connect(usar, &QPushButton::clicked, this, &VozDlg::OnBnClickedUsar);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::reject);
    actualizar();
}

QString VozDlg::voz() const { return nombre_->text(); }

bool VozDlg::nombreValido() {
    switch (comprobarNombreDeVoz(nombre_->text())) {
    case NombreDeVoz::valido:
        return true;
    case NombreDeVoz::vacio:
        avisar(this, tr("Escriba el nombre de la voz."));
        break;
    case NombreDeVoz::caracteres:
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

void VozDlg::OnBnClickedGrabar(const std::string& numero) {
    if (!grabando_.empty()) {
        terminarToma();
        return;
    }
    if (!nombreValido()) return;
    if (!Grabadora::hayMicrofono() || !grabadora_->empezar()) {
        avisar(this, tr("No hay micrófono: conecte uno (o actívelo en los ajustes de sonido del sistema) y "
                        "vuelva a intentarlo. No se ha grabado nada."));
        return;
    }
    grabando_ = numero;
    nombre_->setEnabled(false);
    for (QPushButton* b : tabla_->findChildren<QPushButton*>())
        b->setEnabled(b->objectName() == nombreDeBoton("grabar", numero));
    auto* boton = tabla_->findChild<QPushButton*>(nombreDeBoton("grabar", numero));
    boton->setText(tr("Parar"));
    boton->setFocus();
    parar_->setEnabled(true);
}

void VozDlg::terminarToma() {
    if (grabando_.empty()) return;
    const std::string numero = std::exchange(grabando_, std::string());
    const Toma toma = prepararToma(grabadora_->parar());
    parar_->setEnabled(false);
    nivel_->setValue(0);
    nombre_->setEnabled(true);
    for (QPushButton* b : tabla_->findChildren<QPushButton*>()) b->setEnabled(true);
    tabla_->findChild<QPushButton*>(nombreDeBoton("grabar", numero))->setText(tr("Grabar"));
    switch (toma.estado) {
    case Toma::Estado::silencio:
        avisar(this, tr("No se ha oído nada: la grabación del %1 no se ha guardado.").arg(textoDe(numero)));
        break;
    case Toma::Estado::larga:
        avisar(this, tr("La grabación del %1 dura más de 1,49 segundos y no se ha guardado: diga solo el "
                        "número, y pulse otra vez en cuanto termine.")
                         .arg(textoDe(numero)));
        break;
    case Toma::Estado::correcta:
        if (const common::FileProblem p = guardarGrabacion(numero, nombre_->text(), toma.muestras);
            p != common::FileProblem::none)
            avisar(this,
                   tr("No se ha podido guardar la grabación del %1: %2.")
                       .arg(textoDe(numero))
                       .arg(motivo(p, QString::fromStdString(nombreDeArchivo(numero, nombre_->text())))));
        break;
    }
    actualizar();
}

void VozDlg::OnBnClickedEscuchar(const std::string& numero) {
    const Grabacion grabacion = leerGrabacion(numero, nombre_->text());
    if (grabacion.estado == Grabacion::Estado::usable) grabadora_->reproducir(grabacion.muestras);
    actualizar();  // a file changed since shows what it is now
}

void VozDlg::OnBnClickedBorrar(const std::string& numero) {
    if (!borrarGrabacion(numero, nombre_->text()))
        avisar(this, tr("No se ha podido borrar la grabación del %1.").arg(textoDe(numero)));
    actualizar();
}

void VozDlg::OnBnClickedUsar() {
    if (nombreValido()) accept();
}

void VozDlg::actualizar() {
    const QString voz = nombre_->text();
    const bool valido = comprobarNombreDeVoz(voz) == NombreDeVoz::valido;
    for (int fila = 0; fila < tabla_->rowCount(); ++fila) {
        const std::string n = tabla_->item(fila, cNumero)->data(Qt::UserRole).toString().toStdString();
        const Grabacion::Estado estado = valido ? leerGrabacion(n, voz).estado : Grabacion::Estado::falta;
        const bool grabado = estado != Grabacion::Estado::falta;
        tabla_->item(fila, cEstado)->setText(estadoDeGrabacion(estado));
        tabla_->findChild<QPushButton*>(nombreDeBoton("escuchar", n))
            ->setEnabled(estado == Grabacion::Estado::usable && grabando_.empty());
        tabla_->findChild<QPushButton*>(nombreDeBoton("borrar", n))->setEnabled(grabado && grabando_.empty());
    }
    int sinGrabar = valido ? faltan(delPlan_, voz) : static_cast<int>(delPlan_.size());
    for (const std::string& palabra : palabrasDelPlan_)
        sinGrabar += !valido || leerGrabacion(palabra, voz).estado != Grabacion::Estado::usable;
    if (palabrasDelPlan_.empty())
        faltan_->setText(sinGrabar == 0 ? tr("Están grabados todos los números del plan.")
                                        : tr("faltan %1 de los números del plan").arg(sinGrabar));
    else
        faltan_->setText(sinGrabar == 0 ? tr("Están grabados todos los números y palabras del plan.")
                                        : tr("faltan %1 de los números y palabras del plan").arg(sinGrabar));
}
