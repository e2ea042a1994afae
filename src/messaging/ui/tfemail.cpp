/*
 * Dialog that edits one e-mail template. The constructor copies the template's subject and text
 * into editors and sets up the recipient combo and the variable list according to the template's
 * kind. aceptar writes the edited fields back into m_email, saves it and closes.
 */
#include "messaging/ui/tfemail.h"

#include "core/textos.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tenvora {

const QString TFEmail::kTitulo = QStringLiteral("Confección de Email");

TFEmail::TFEmail(BaseDatos &db, TEmail email, QWidget *padre) : QDialog(padre), m_db(db), m_email(std::move(email))
{
    setWindowTitle(kTitulo);
    m_asunto = new QLineEdit(m_email.asunto, this);
    m_texto = new QPlainTextEdit(NormalizarSaltos(m_email.texto), this);
    m_para = new QComboBox(this);
    m_para->addItems({QStringLiteral("Inquilino"), QStringLiteral("Propietario")});
    // Index 1 is Propietario and 0 Inquilino, so any recipient other than the owner shows as
    // tenant.
    m_para->setCurrentIndex(m_email.paraPropietario() ? 1 : 0);
    // System templates keep their recipient; the combo shows it but cannot change it.
    m_para->setEnabled(!m_email.esSistema());

    auto *f = new QFormLayout;
    f->addRow(QStringLiteral("Asunto:"), m_asunto);
    f->addRow(QStringLiteral("Texto:"), m_texto);
    // General templates have no recipient, so the combo is left out of the form and hidden.
    if (!m_email.esGeneral())
        f->addRow(QStringLiteral("Para:"), m_para);
    else
        m_para->hide();

    m_variables = new QGroupBox(QStringLiteral("Variables Disponibles:"), this);
    auto *lv = new QVBoxLayout(m_variables);
    for (const char *v : {"Nombre del locatario:      %locatario%", "Dirección del inmueble:   %direccion%",
                          "Periodo de pago:            %periodo%", "Fecha de vencimiento:     %fechavencimiento%",
                          "Monto del Alquiler:          %montoalquiler%"}) {
        // Labels are mouse-selectable so the placeholder names can be copied into the text.
        auto *etiqueta = new QLabel(QString::fromUtf8(v), m_variables);
        etiqueta->setTextInteractionFlags(Qt::TextSelectableByMouse);
        lv->addWidget(etiqueta);
    }
    // The variable list is shown only for system templates.
    m_variables->setVisible(m_email.esSistema());

    auto *botones = new QDialogButtonBox(this);
    botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    connect(botones, &QDialogButtonBox::accepted, this, &TFEmail::aceptar);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *l = new QVBoxLayout(this);
    l->addLayout(f, 1);
    l->addWidget(m_variables);
    l->addWidget(botones);
    resize(560, 460);
}

void TFEmail::aceptar()
{
    // Subject and text are trimmed of surrounding whitespace; for the text this happens before the
    // \n to \r\n conversion, so leading and trailing blank lines are dropped too.
    m_email.asunto = m_asunto->text().trimmed();
    // Line breaks are kept as the system stores them.
    m_email.texto = m_texto->toPlainText().trimmed().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // General templates are saved with an empty recipient, whatever the hidden combo holds.
    m_email.para = m_email.esGeneral() ? QString() : m_para->currentText();
    // m_email keeps the edited values, so email() reflects what was saved.
    GuardarEmail(m_db, m_email);
    accept();
}

}  // namespace tenvora
