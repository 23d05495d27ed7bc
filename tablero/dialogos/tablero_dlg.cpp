#include "tablero/dialogos/tablero_dlg.h"

#include "common/launch_token.h"
#include "common/lesson_content.h"
#include "tablero/controles/campo_contenido.h"
#include "tablero/controles/comprobacion_en_linea.h"
#include "tablero/controles/controles.h"
#include "tablero/controles/icono.h"
#include "tablero/controles/marco_foco.h"
#include "tablero/controles/unidades.h"
#include "tablero/dialogos/about_dlg.h"
#include "tablero/dialogos/avanzado.h"
#include "tablero/dialogos/ayuda.h"
#include "tablero/dialogos/curso_dlg.h"
#include "tablero/dialogos/diario_dlg.h"
#include "tablero/dialogos/eleccion_nino.h"
#include "tablero/dialogos/traducciones.h"
#include "tablero/plan/ajustes.h"
#include "tablero/plan/curso.h"
#include "tablero/plan/diario.h"
#include "tablero/plan/modelo_plan.h"
#include "tablero/plan/plan_inicio.h"
#include "tablero/plan/vista_previa.h"
#include "tablero/programa/activacion.h"
#include "tablero/programa/programa.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace tablero;

namespace {

// The window-menu item of the About box; '&' marks its access key.
const char* const kAcercaDe = QT_TRANSLATE_NOOP("CTableroDlg", "&Acerca de Tablero...");

}  // namespace

CTableroDlg::CTableroDlg(QWidget* padre, QDate (*hoy)())
    : QDialog(padre), m_icono(iconoTablero()), dia_(hoy) {
    setWindowTitle(QStringLiteral("Tablero"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    const Unidades u(font());
    setFixedSize(u.size(271, 123));

    // In tab order. Under the fields, the line that says what is wrong with a typed value.
    leccion_ = crearEdicion(this, u, "leccion", 71, 23, 30, 12);
    contenido_ = new CampoContenido(this);
    contenido_->setObjectName(QStringLiteral("contenido"));
    contenido_->setGeometry(u.rect(71, 52, 193, 16));
    // Two whole lines, however tall the font's lines are against its height.
    contenido_->resize(contenido_->width(), std::max(contenido_->height(), contenido_->altoPara(2)));
    auto* empezar = crearBoton(this, u, tr("&Empezar"), "empezar", 45, 100, 50, 16, true);
    auto* avanzado = crearBoton(this, u, tr("&Avanzado..."), "avanzado", 111, 100, 50, 16);
    auto* salir = crearBoton(this, u, tr("&Salir"), "salir", 177, 100, 50, 16);
    // Today's lessons from the diary, and the diary itself.
    hoy_ = crearEtiqueta(this, u, QString(), 7, 84, 200, 8);
    hoy_->setObjectName(QStringLiteral("hoy"));
    auto* diario = crearBoton(this, u, tr("&Diario…"), "diario", 214, 81, 50, 14);
    crearEtiqueta(this, u, tr("&Lección de hoy:"), 7, 25, 63, 8)->setBuddy(leccion_);
    crearEtiqueta(this, u, tr("Contenido:"), 7, 54, 63, 13);
    auto* etiquetaPase = crearEtiqueta(this, u, tr("&Pase Actual: "), 144, 25, 43, 8);
    pase_ = crearEdicion(this, u, "pase", 195, 23, 30, 12);
    etiquetaPase->setBuddy(pase_);
    pase_->setToolTip(tr("Un pase es mostrar la lección entera una vez: el que viene ahora."));
    // Tab follows the layout: the fields' row, the diary beside today's line, then the buttons.
    setTabOrder(leccion_, pase_);
    setTabOrder(pase_, diario);
    setTabOrder(diario, empezar);
    setTabOrder(empezar, avanzado);
    setTabOrder(avanzado, salir);
    empezar_ = empezar;
    auto* aviso = crearEtiqueta(this, u, QString(), 7, 39, 257, 10);
    aviso->setObjectName(QStringLiteral("aviso"));
    comprobacion_ = new ComprobacionEnLinea(aviso, [this](Sentido sentido) { return intercambiar(sentido); },
                                            {leccion_, pase_});
    deLecciones_ = crearEtiqueta(this, u, QString(), 104, 25, 38, 8);
    deLecciones_->setObjectName(QStringLiteral("deLecciones"));
    dePases_ = crearEtiqueta(this, u, QString(), 228, 25, 38, 8);
    dePases_->setObjectName(QStringLiteral("dePases"));
    // Room for the preview (which may wrap) and its first warning.
    vistaPrevia_ = crearLineaInformativa(this, "vistaPrevia", contenido_->x(),
                                         contenido_->geometry().bottom() + u.y(2), contenido_->width(),
                                         3 * fontMetrics().lineSpacing());
    // Under the hint of an empty plan, in the preview's room (the hint is one line of its three).
    planDeInicio_ = new QPushButton(tr("Usar un plan de &inicio"), this);
    planDeInicio_->setObjectName(QStringLiteral("planDeInicio"));
    planDeInicio_->setAutoDefault(true);
    planDeInicio_->adjustSize();
    planDeInicio_->move(vistaPrevia_->x(),
                        vistaPrevia_->y() + vistaPrevia_->height() - planDeInicio_->height());
    planDeInicio_->setToolTip(tr("10 lecciones: 1-5, 6-10 … 46-50, tres pases cada una, 4 s por tarjeta."));
    planDeInicio_->hide();
    setTabOrder(avanzado, planDeInicio_);
    planPorDias_ = new QPushButton(tr("Plan po&r días…"), this);
    planPorDias_->setObjectName(QStringLiteral("planPorDias"));
    planPorDias_->setAutoDefault(true);
    planPorDias_->adjustSize();
    planPorDias_->move(planDeInicio_->geometry().right() + u.x(4), planDeInicio_->y());
    planPorDias_->setToolTip(
        tr("Un curso día a día: series de tarjetas, varias sesiones al día, hasta 100."));
    planPorDias_->hide();
    setTabOrder(planDeInicio_, planPorDias_);
    new MarcoFoco(this);

    // The file is replaced, not written in place, by every save: its folder is watched too.
    vigilante_.addPath(QDir::currentPath());
    releer_.setSingleShot(true);
    releer_.setInterval(50);
    const auto releer = [this] { releer_.start(); };
    connect(&vigilante_, &QFileSystemWatcher::directoryChanged, this, releer);
    connect(&vigilante_, &QFileSystemWatcher::fileChanged, this, releer);
    connect(&releer_, &QTimer::timeout, this, &CTableroDlg::archivoCambiado);
    connect(planDeInicio_, &QPushButton::clicked, this, &CTableroDlg::OnBnClickedPlanDeInicio);
    connect(planPorDias_, &QPushButton::clicked, this, &CTableroDlg::OnBnClickedPlanPorDias);

    connect(leccion_, &QLineEdit::textChanged, this, &CTableroDlg::OnEnChangeLeccion);
    connect(pase_, &QLineEdit::textChanged, this, &CTableroDlg::OnEnChangePase);
    connect(empezar, &QPushButton::clicked, this, &CTableroDlg::OnBnClickedEmpezar);
    connect(avanzado, &QPushButton::clicked, this, &CTableroDlg::OnBnClickedAvanzado);
    connect(salir, &QPushButton::clicked, this, &CTableroDlg::OnBnClickedSalir);
    connect(diario, &QPushButton::clicked, this, [this] { DiarioDlg(this, dia_()).exec(); });
    // The lesson's full-screen window is gone: show where the plan stands now, and take the
    // keyboard back, so the adult carries on here without reaching for the mouse.
    connect(&espera_, &EsperaPrograma::terminado, this, [this] {
        mostrarLeccionEnCurso(false);
        refrescar();
        // On "Empezar", not in a field: a child's keys then change nothing.
        empezar_->setFocus(Qt::OtherFocusReason);
        raise();
        activateWindow();
        // Ended by an error: the reason it gave, and what the adult can do about it.
        if (const auto aviso = espera_.aviso()) avisar(this, *aviso);
        else if (const auto fallo = espera_.fallo())
            avisar(this, tr("La lección terminó por un error:") + u'\n' + *fallo + QStringLiteral("\n\n") +
                             tr("Pruebe a empezarla otra vez. Si vuelve a ocurrir, reinicie el equipo; "
                                "si sigue igual, instale o actualice el controlador de gráficos."));
    });
    // A lesson well past its length: the adult may end it (the progress stays as it was).
    connect(&espera_, &EsperaPrograma::noResponde, this, [this] {
        if (QMessageBox::question(this, QStringLiteral("Tablero"),
                                  tr("La lección no responde. ¿Terminarla?")) == QMessageBox::Yes)
            espera_.terminar();
    });
    // The help key: a short page on the dialogs' words.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            [this] { mostrarAyuda(this); });

    OnInitDialog();
}

void CTableroDlg::OnInitDialog() {
    setWindowIcon(m_icono);
    refrescar();
    leccion_->setFocus();
}

Intercambio CTableroDlg::intercambiar(Sentido sentido) {
    Intercambio dx(sentido);
    dx.numero(leccion_, m_leccion);
    dx.rango(m_leccion, 1, m_lecciones);
    dx.texto(contenido_, m_contenido);
    dx.numero(pase_, m_pase);
    dx.rango(m_pase, 1, m_pasesPorLeccion);
    return dx;
}

void CTableroDlg::leerConfiguracion() {
    const LecturaAjustes ajustes;
    ajustes.numero(common::settings::kTodayLesson, m_leccion);
    ajustes.numero(common::settings::kLessonCount, m_lecciones);
    m_contenido = ajustes.texto(common::settings::LessonKey(m_leccion).key());
    ajustes.numero(common::settings::kTodayPass, m_pase);
    ajustes.numero(common::settings::kPassesPerLesson, m_pasesPorLeccion);
    ajustes.numero(common::settings::kCardTime, m_tiempoBit);
    QStringList lecciones;
    for (uint32_t n = 1; n <= m_lecciones && n <= uint32_t(ModeloPlan::kFilasMaximas); ++n)
        lecciones << ajustes.texto(common::settings::LessonKey(n).key());
    planVacio_ = planVacio(lecciones);
    leccionLeida_ = m_leccion;
    paseLeido_ = m_pase;
    const QString archivo = QDir::current().absoluteFilePath(QString::fromLatin1(common::kSettingsFile));
    if (!vigilante_.files().contains(archivo) && QFileInfo::exists(archivo)) vigilante_.addPath(archivo);
}

void CTableroDlg::archivoCambiado() {
    if (comprobacion_->marcado() || esperandoPrograma()) return;
    refrescar();
}

void CTableroDlg::usarFamilia(Familia familia) {
    const Unidades u(font());
    nino_ = new EleccionNino(std::move(familia), this);
    nino_->setGeometry(u.rect(7, 4, 200, 14));
    nino_->show();
    setTabOrder(nino_, leccion_);
    const auto mostrarNino = [this] {
        setWindowTitle(QStringLiteral("Tablero — %1").arg(nino_->nino()));
        // The folder now watched is the child's.
        if (!vigilante_.directories().isEmpty()) vigilante_.removePaths(vigilante_.directories());
        if (!vigilante_.files().isEmpty()) vigilante_.removePaths(vigilante_.files());
        vigilante_.addPath(QDir::currentPath());
    };
    // The title changes last: once it names the child, the dialog shows the child's plan.
    connect(nino_, &EleccionNino::cambiado, this, [this, mostrarNino] {
        refrescar();
        empezar_->setFocus(Qt::OtherFocusReason);
        mostrarNino();
    });
    mostrarNino();
}

void CTableroDlg::OnBnClickedPlanDeInicio() {
    ModeloPlan plan{LecturaAjustes()};
    plan.usarPlanDeInicio(vozDeLosDialogos());
    escribirPlan(plan);
}

void CTableroDlg::OnBnClickedPlanPorDias() {
    ModeloPlan plan{LecturaAjustes()};
    if (CursoDlg::crearEn(this, plan)) escribirPlan(plan);
}

bool CTableroDlg::escribirPlan(const ModeloPlan& plan) {
    EscrituraAjustes escritura;
    for (const common::ProfileEntry& e : plan.guardar(LecturaAjustes()).conLosDeAqui) escritura.entrada(e);
    if (const auto motivo = escritura.escribir()) {
        avisar(this, mensajeNoGuardado(*motivo));
        return false;
    }
    refrescar();
    empezar_->setFocus(Qt::OtherFocusReason);
    return true;
}

void CTableroDlg::refrescar() {
    leerConfiguracion();
    mostrarCampos();
    mostrarPlan();
    mostrarVistaPrevia();
    const QDate hoy = dia_();
    hoy_->setText(lineaDeHoy(leerDiario(hoy, 0), hoy, sesionesPorDia(LecturaAjustes())));
}

void CTableroDlg::mostrarVistaPrevia() {
    planDeInicio_->setVisible(planVacio_);
    planPorDias_->setVisible(planDeInicio_->isVisibleTo(this));
    if (leccionVacia(m_contenido)) {
        mostrarLineaInformativa(vistaPrevia_, tr("Escriba los números de la lección en Avanzado…"));
        return;
    }
    const VistaPrevia vista = vistaPrevia(m_contenido, m_tiempoBit);
    mostrarLineaInformativa(vistaPrevia_, vista.texto(1), vista.texto(vista.avisos.size()), vista.marcada());
}

void CTableroDlg::mostrarPlan() {
    const auto mostrar = [](QLabel* etiqueta, uint32_t valor, uint32_t total, const QString& fuera) {
        etiqueta->setText(tr("de %1").arg(total));
        const bool dentro = valor >= 1 && valor <= total;
        etiqueta->setStyleSheet(dentro ? QString() : QStringLiteral("color: #c00000; font-weight: bold"));
        etiqueta->setToolTip(dentro ? QString() : fuera);
    };
    mostrar(deLecciones_, m_leccion, m_lecciones,
            tr("La lección de hoy no está en el plan, que va de 1 a %1.").arg(m_lecciones));
    mostrar(dePases_, m_pase, m_pasesPorLeccion,
            tr("El pase de hoy no está entre 1 y %1.").arg(m_pasesPorLeccion));
}

void CTableroDlg::OnSysCommand(unsigned comando) {
    if ((comando & 0xFFF0) == kIdmAboutbox) CAboutDlg(this).exec();
}

void CTableroDlg::contextMenuEvent(QContextMenuEvent* evento) {
    QMenu menu(this);
    menu.addAction(tr(kAcercaDe), this, [this] { OnSysCommand(kIdmAboutbox); });
    menu.exec(evento->globalPos());
}

void CTableroDlg::OnEnChangeLeccion() { confirmarCambio(leccion_); }

void CTableroDlg::OnEnChangePase() { confirmarCambio(pase_); }

void CTableroDlg::confirmarCambio(QLineEdit* cambiado) {
    if (cambiado->text().left(1023).isEmpty()) {
        comprobacion_->limpiar();
        return;
    }
    if (!comprobacion_->comprobar()) return;
    // A lesson that could not be saved stays as typed, not quietly put back.
    if (escribirLeccionYPase()) refrescar();
}

bool CTableroDlg::escribirLeccionYPase() {
    EscrituraAjustes progreso;
    if (m_leccion != leccionLeida_) progreso.numero(common::settings::kTodayLesson, m_leccion);
    if (m_pase != paseLeido_) progreso.numero(common::settings::kTodayPass, m_pase);
    if (const auto motivo = progreso.escribir()) {
        avisar(this, mensajeNoGuardado(*motivo));
        return false;
    }
    return true;
}

void CTableroDlg::OnBnClickedEmpezar() {
    if (!comprobacion_->confirmar()) return;
    if (leccionVacia(m_contenido) &&
        !preguntar(this, tr("La lección de hoy está vacía: Puntal mostraría una tarjeta sin bolas.\n\n"
                            "¿Empezar de todos modos?")))
        return;
    const char* const ruta = std::getenv("PATH");
    const std::filesystem::path propia = carpetaPropia();
    const auto programa = buscarPrograma("Puntal", propia, ruta);
    if (!programa) {
        QStringList carpetas;
        for (const auto& carpeta : carpetasDeBusqueda(propia, ruta))
            carpetas << QString::fromStdString(carpeta.string());
        // The whole story for a log; for the adult, what to do, and where we looked only on asking.
        std::fprintf(
            stderr, "Tablero: %s\n",
            qPrintable(tr("No se puede iniciar el programa Puntal: ") +
                       tr("no se encuentra en ninguna de estas carpetas: %1.").arg(carpetas.join(u", "))));
        avisarConDetalles(this,
                          tr("No se encuentra el programa Puntal.\nVuelva a instalar Tablero y Puntal."),
                          tr("Carpetas donde se buscó:") + u'\n' + carpetas.join(u'\n'));
        refrescar();
        return;
    }
    // Its length as the file holds it now: today's cards, TiempoBit tenths of a second each.
    const LecturaAjustes ajustes;
    const int64_t tarjetas = std::min(common::lessonCardCount(m_contenido.toStdString().c_str()),
                                      common::kMaxLessonCards);
    const pid_t pid = espera_.iniciar(
        *programa, {"Puntal", common::kLaunchToken}, entornoDeArranque(),
        plazoDeLeccion(tarjetas, std::atoi(ajustes.valor(common::settings::kCardTime).c_str())));
    if (pid < 0) {
        noSeInicia(QStringLiteral("%1: %2.").arg(QString::fromStdString(programa->string()),
                                                 QString::fromLocal8Bit(std::strerror(errno))));
        return;
    }
    mostrarLeccionEnCurso(true);
    // refrescar() follows its end
}

void CTableroDlg::mostrarLeccionEnCurso(bool enCurso) {
    // Greyed, the controls give up the focus: it comes back where it was.
    if (enCurso) enfocadoAntes_ = focusWidget();
    for (auto* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w != vistaPrevia_) w->setEnabled(!enCurso);
    if (enCurso) mostrarLineaInformativa(vistaPrevia_, tr("Lección en curso…"));
    else if (enfocadoAntes_) enfocadoAntes_->setFocus(Qt::OtherFocusReason);
}

void CTableroDlg::noSeInicia(const QString& motivo) {
    const QString mensaje = tr("No se puede iniciar el programa Puntal: ") + motivo;
    // Standard error for a log; the box for the adult, who may have started us from a menu.
    std::fprintf(stderr, "Tablero: %s\n", qPrintable(mensaje));
    avisar(this, mensaje);
    refrescar();
}

void CTableroDlg::OnBnClickedAvanzado() {
    if (!comprobacion_->confirmar()) return;
    // What was saved there (contents, number of passes, the plan grown or shrunk) shows, and is
    // checked against, at once.
    Avanzado avanzado(this);
    if (nino_) avanzado.familia = nino_->familia();
    if (avanzado.exec() == QDialog::Accepted) refrescar();
    // Back from Advanced, with the keyboard, Enter starts the lesson.
    empezar_->setFocus(Qt::OtherFocusReason);
    recuperarFoco(this);
}

void CTableroDlg::OnBnClickedSalir() {
    CAboutDlg(this).exec();
    QDialog::reject();
}

void CTableroDlg::reject() { OnBnClickedSalir(); }
