/*
 * Edits the e-mail sending settings. The panel maps an AjustesEmail onto its fields and back,
 * shows only the group of the chosen transport, and on guardar validates before writing the ini
 * file. TFAjustesEmail wraps the panel in a dialog that loads the settings from the ini when
 * created and closes only once they are saved. mostrar should come before ajustes or guardar, so
 * that settings the panel has no field for come from the loaded ones.
 */
#include "messaging/ui/panelajustesemail.h"

#include "core/archivoini.h"
#include "core/avisador.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tenvora {

PanelAjustesEmail::PanelAjustesEmail(QWidget *padre) : QWidget(padre)
{
    // Every line edit is parented to the panel, which owns and deletes them.
    const auto caja = [this] { return new QLineEdit(this); };
    m_nombre = caja();
    m_email = caja();
    m_transporte = new QComboBox(this);
    // Index 0 is the mailer and index 1 is SMTP; mostrarCampos, mostrar and ajustes all rely on
    // this order.
    m_transporte->addItems({QStringLiteral("Servicio de envío de Tenvora"), QStringLiteral("Servidor de correo propio (SMTP)")});
    m_mailerUrl = caja();
    m_mailerCA = caja();
    m_smtpUrl = caja();
    m_smtpUrl->setPlaceholderText(QStringLiteral("smtps://servidor:465 o smtp://servidor:587"));
    m_smtpUsuario = caja();
    m_smtpClave = caja();
    m_smtpClave->setEchoMode(QLineEdit::Password);
    m_smtpCA = caja();

    auto *cuenta = new QGroupBox(QStringLiteral(" Configuración de la cuenta de envío "), this);
    auto *fc = new QFormLayout(cuenta);
    fc->addRow(QStringLiteral("Nombre para mostrar / Inmobiliaria:"), m_nombre);
    fc->addRow(QStringLiteral("Email remitente:"), m_email);
    fc->addRow(QStringLiteral("Envío por:"), m_transporte);

    m_mailer = new QGroupBox(QStringLiteral(" Servicio de envío "), this);
    auto *fm = new QFormLayout(m_mailer);
    fm->addRow(QStringLiteral("Dirección (https):"), m_mailerUrl);
    fm->addRow(QStringLiteral("Certificado CA adicional:"), m_mailerCA);
    m_smtp = new QGroupBox(QStringLiteral(" Servidor de correo saliente "), this);
    auto *fs = new QFormLayout(m_smtp);
    fs->addRow(QStringLiteral("Servidor:"), m_smtpUrl);
    fs->addRow(QStringLiteral("Usuario:"), m_smtpUsuario);
    fs->addRow(QStringLiteral("Clave:"), m_smtpClave);
    fs->addRow(QStringLiteral("Certificado CA adicional:"), m_smtpCA);

    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Configuración básica para el envío de correo electrónico desde la\n"
                                           "cual se enviarán los emails de Tenvora"),
                            this));
    l->addWidget(cuenta);
    l->addWidget(m_mailer);
    l->addWidget(m_smtp);
    l->addStretch(1);
    connect(m_transporte, &QComboBox::currentIndexChanged, this, &PanelAjustesEmail::mostrarCampos);
    // Called once here because the signal fires only on later changes.
    mostrarCampos();
}

void PanelAjustesEmail::mostrarCampos()
{
    const bool smtp = m_transporte->currentIndex() == 1;
    m_smtp->setVisible(smtp);
    m_mailer->setVisible(!smtp);
}

void PanelAjustesEmail::mostrar(const AjustesEmail &a)
{
    // Kept so that ajustes() returns unchanged every value this panel does not edit.
    m_base = a;
    m_nombre->setText(a.deNombre);
    m_email->setText(a.deEmail);
    m_transporte->setCurrentIndex(a.transporte == AjustesEmail::Transporte::Smtp ? 1 : 0);
    m_mailerUrl->setText(a.mailerUrl);
    m_mailerCA->setText(a.mailerCA);
    m_smtpUrl->setText(a.smtpUrl);
    m_smtpUsuario->setText(a.smtpUsuario);
    m_smtpClave->setText(a.smtpClave);
    m_smtpCA->setText(a.smtpCA);
    // Called again because setCurrentIndex emits nothing when the index does not change.
    mostrarCampos();
}

AjustesEmail PanelAjustesEmail::ajustes() const
{
    AjustesEmail a = m_base;
    a.deNombre = m_nombre->text().trimmed();
    a.deEmail = m_email->text().trimmed();
    a.transporte = m_transporte->currentIndex() == 1 ? AjustesEmail::Transporte::Smtp : AjustesEmail::Transporte::Mailer;
    a.mailerUrl = m_mailerUrl->text().trimmed();
    a.mailerCA = m_mailerCA->text().trimmed();
    a.smtpUrl = m_smtpUrl->text().trimmed();
    a.smtpUsuario = m_smtpUsuario->text().trimmed();
    // The password is the only field not trimmed, since its spaces may be part of it.
    a.smtpClave = m_smtpClave->text();
    a.smtpCA = m_smtpCA->text().trimmed();
    // Any error carried over from m_base is dropped.
    a.error.clear();
    return a;
}

bool PanelAjustesEmail::guardar(const ArchivoIni &ini, Avisador &avisador) const
{
    const AjustesEmail a = ajustes();
    // Nothing is written unless validar returns an empty reason. A rejected value is reported as a
    // warning, and a failed write as an error.
    const QString motivo = a.validar();
    if (!motivo.isEmpty()) {
        avisador.advertir(motivo);
        return false;
    }
    if (!a.guardar(ini)) {
        avisador.error(QStringLiteral("No se pudo guardar la configuración de emails en %1.").arg(ini.ruta()));
        return false;
    }
    return true;
}

// The ini and avisador are held by reference and must outlive the dialog.
TFAjustesEmail::TFAjustesEmail(const ArchivoIni &ini, Avisador &avisador, QWidget *padre)
    : QDialog(padre), m_ini(ini), m_avisador(avisador)
{
    setWindowTitle(QStringLiteral("Emails"));
    m_panel = new PanelAjustesEmail(this);
    m_panel->mostrar(AjustesEmail::leer(ini));
    auto *botones = new QDialogButtonBox(this);
    botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    connect(botones, &QDialogButtonBox::accepted, this, &TFAjustesEmail::aceptar);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_panel, 1);
    l->addWidget(botones);
}

void TFAjustesEmail::aceptar()
{
    // On failure the dialog stays open with the user's input so it can be corrected; Cancelar
    // closes without writing.
    if (m_panel->guardar(m_ini, m_avisador))
        accept();
}

}  // namespace tenvora
