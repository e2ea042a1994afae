/*
 * Builds and runs the start-up login dialog. ingresar asks the Ingreso object which kind of login
 * the office needs and returns true at once when none is needed; otherwise it runs a TFIngreso
 * through the caller's runner or through exec. aceptar checks the password through Ingreso. On
 * failure it reports through the Avisador and leaves the dialog open; it accepts only on success.
 * Only aceptar and cancelar set m_puedeCerrar, so Esc and the window's close button do nothing
 * until one of them has run.
 */
#include "shell/ui/tfingreso.h"

#include "core/avisador.h"
#include "core/claveacceso.h"
#include "core/ui/accionguardada.h"
#include "core/ui/validadorentrada.h"
#include "shell/ui/estilotenvora.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tenvora {

// The validator refuses any text for which ClaveAcceso::esClaveValida is false, so neither typing
// nor pasting can bring in other characters. The length cap comes from kLargoMaximo, not from the
// validator. The validator is parented to the box and is deleted with it.
QLineEdit *CajaClave(QWidget *padre, bool enmascarada)
{
    auto *caja = new QLineEdit(padre);
    caja->setMaxLength(ClaveAcceso::kLargoMaximo);
    caja->setValidator(new ValidadorEntrada([](const QString &t) { return ClaveAcceso::esClaveValida(t); }, caja));
    if (enmascarada)
        caja->setEchoMode(QLineEdit::Password);
    return caja;
}

// CustomizeWindowHint with only WindowTitleHint asks for a title bar without the close, minimise
// or maximise buttons, on platforms that honour these hints.
TFIngreso::TFIngreso(Ingreso &ingreso, Ingreso::Tipo tipo, const QString &version, Avisador &avisador, QWidget *padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_ingreso(ingreso),
      m_tipo(tipo),
      m_avisador(avisador)
{
    // The user login shows its fixed title. The single-password login appends a space and the
    // version string it was given.
    setWindowTitle(tipo == Ingreso::Tipo::Usuario ? Ingreso::kTituloUsuario
                                                  : Ingreso::kTituloClave + QLatin1Char(' ') + version);
    auto *imagen = new QLabel(this);
    imagen->setPixmap(EstiloTenvora::dibujarIcono(96));
    imagen->setAlignment(Qt::AlignCenter);

    auto *campos = new QFormLayout;
    campos->setLabelAlignment(Qt::AlignRight);
    // The combo exists only for the Usuario kind. For the single password m_usuarios stays null,
    // and aceptar checks m_tipo before it touches the combo.
    if (tipo == Ingreso::Tipo::Usuario) {
        m_usuarios = new QComboBox(this);
        m_usuarios->setEditable(false);
        m_usuarios->addItems(ingreso.nombresUsuarios());
        m_usuarios->setMinimumWidth(180);
        campos->addRow(QStringLiteral("Usuario:"), m_usuarios);
    }
    m_clave = CajaClave(this);
    campos->addRow(QStringLiteral("Clave ingreso:"), m_clave);
    // Enter in the password box runs aceptar wrapped in EjecutarGuardado with the avisador, as the
    // Aceptar button does through ConectarAccion.
    connect(m_clave, &QLineEdit::returnPressed, this, [this] { EjecutarGuardado(m_avisador, [this] { aceptar(); }); });

    auto *cuerpo = new QHBoxLayout;
    cuerpo->addWidget(imagen);
    cuerpo->addSpacing(16);
    cuerpo->addLayout(campos, 1);

    m_olvido = new QLabel(QStringLiteral("<a href=\"#\"> ¿Olvidó su clave? </a>"), this);
    m_olvido->setCursor(Qt::PointingHandCursor);
    connect(m_olvido, &QLabel::linkActivated, this, [this] { mostrarOlvidoClave(); });
    auto *aceptarBoton = new QPushButton(QStringLiteral("Aceptar"), this);
    // Neither button is auto-default. A Return that the line edit passes on therefore reaches no
    // default button, and Return acts only through returnPressed.
    aceptarBoton->setAutoDefault(false);
    auto *cancelarBoton = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelarBoton->setAutoDefault(false);
    ConectarAccion(aceptarBoton, &QPushButton::clicked, this, m_avisador, &TFIngreso::aceptar);
    // Cancelar is the one way to reject. cancelar sets m_puedeCerrar and then calls
    // QDialog::reject directly, which bypasses this class's reject override.
    connect(cancelarBoton, &QPushButton::clicked, this, &TFIngreso::cancelar);
    auto *barra = new QHBoxLayout;
    barra->addWidget(m_olvido);
    barra->addStretch();
    barra->addWidget(aceptarBoton);
    barra->addWidget(cancelarBoton);

    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(20, 18, 20, 12);
    principal->addLayout(cuerpo);
    principal->addSpacing(12);
    principal->addLayout(barra);
    m_clave->setFocus();
}

// ejecutar lets a caller run the window without exec, for example a runner that returns
// QDialog::Accepted. With Tipo::Ninguno no window is built and the result is true.
bool TFIngreso::ingresar(Ingreso &ingreso, const QString &version, Avisador &avisador,
                         const std::function<int(QDialog &)> &ejecutar)
{
    const Ingreso::Tipo tipo = ingreso.tipoRequerido();
    if (tipo == Ingreso::Tipo::Ninguno)
        return true;
    TFIngreso ventana(ingreso, tipo, version, avisador);
    return (ejecutar ? ejecutar(ventana) : ventana.exec()) == QDialog::Accepted;
}

void TFIngreso::aceptar()
{
    // With an empty list no name matches: the attempt still leaves its audit row.
    const bool valido = m_tipo == Ingreso::Tipo::Usuario
                            ? m_ingreso.ingresarUsuario(m_usuarios->currentText(), m_clave->text())
                            : m_ingreso.ingresarClaveUnica(m_clave->text());
    // On a wrong password m_puedeCerrar stays false. The user can retry, or leave only through
    // Cancelar.
    if (!valido) {
        m_avisador.error(Ingreso::kErrorDatos);
        return;
    }
    // Set before accept, so that a close of this window reaching closeEvent or reject is let
    // through.
    m_puedeCerrar = true;
    accept();
}

void TFIngreso::cancelar()
{
    m_puedeCerrar = true;
    QDialog::reject();
}

void TFIngreso::mostrarOlvidoClave()
{
    m_avisador.informar(Ingreso::textoOlvidoClave());
}

// QDialog routes Esc to reject. Until aceptar or cancelar has set m_puedeCerrar, the key is
// swallowed here.
void TFIngreso::reject()
{
    if (m_puedeCerrar)
        QDialog::reject();
}

// Ignoring the event keeps the window open when it is closed from the title bar, the system menu
// or the keyboard.
void TFIngreso::closeEvent(QCloseEvent *evento)
{
    if (m_puedeCerrar)
        QDialog::closeEvent(evento);
    else
        evento->ignore();
}

}  // namespace tenvora
