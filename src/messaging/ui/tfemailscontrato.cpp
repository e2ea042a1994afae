/*
 * Two read-only dialogs over the log of sent e-mails. TFEmailsContrato lists the logged messages
 * of one contract, or all of them, and on a double click opens TFVisualizarEnvioMail with one
 * message fetched again by its id. The list is read once in the constructor and is not refreshed
 * while the window is open.
 */
#include "messaging/ui/tfemailscontrato.h"

#include "core/textos.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// A line edit showing text the user can select but not change.
QLineEdit *soloLectura(const QString &texto, QWidget *padre)
{
    auto *caja = new QLineEdit(texto, padre);
    caja->setReadOnly(true);
    return caja;
}

// Returns a row with a right-aligned Cerrar button that accepts the dialog; the caller adds the
// layout and so takes ownership of it.
QHBoxLayout *botonCerrar(QDialog *dialogo)
{
    auto *cerrar = new QPushButton(QStringLiteral("Cerrar"), dialogo);
    QObject::connect(cerrar, &QPushButton::clicked, dialogo, &QDialog::accept);
    auto *fila = new QHBoxLayout;
    fila->addStretch(1);
    fila->addWidget(cerrar);
    return fila;
}

}  // namespace

TFVisualizarEnvioMail::TFVisualizarEnvioMail(const EmailEnviado &email, QWidget *padre) : QDialog(padre)
{
    setWindowTitle(QStringLiteral("Mensaje Enviado"));
    m_para = soloLectura(email.email, this);
    m_cuerpo = new QPlainTextEdit(NormalizarSaltos(email.texto), this);
    // The body is read-only like the other fields, but it stays a multi-line editor so long texts
    // can be scrolled and copied.
    m_cuerpo->setReadOnly(true);
    auto *f = new QFormLayout;
    f->addRow(QStringLiteral("Para:"), m_para);
    f->addRow(QStringLiteral("Asunto:"), soloLectura(email.asunto, this));
    f->addRow(NormalizarSaltos(QStringLiteral("Cuerpo:\r(texto plano)")), m_cuerpo);
    f->addRow(QStringLiteral("Fecha:"), soloLectura(email.fechaHora(), this));
    auto *l = new QVBoxLayout(this);
    l->addLayout(f, 1);
    l->addLayout(botonCerrar(this));
    resize(600, 440);
}

TFEmailsContrato::TFEmailsContrato(BaseDatos &db, qint64 idcontrato, const QString &nombreContrato, QWidget *padre,
                                   EjecutarDialogo ejecutar)
    : QDialog(padre), m_db(db), m_ejecutar(std::move(ejecutar)),
      m_emails(idcontrato == 0 ? TodosLosEmailsEnviados(db) : EmailsEnviados(db, idcontrato))
{
    setWindowTitle(idcontrato == 0 ? QStringLiteral("Emails Enviados")
                                   : QStringLiteral("Emails Enviados - Contrato: ") + nombreContrato);
    auto *texto = new QLabel(NormalizarSaltos(QStringLiteral("Historial de Emails Enviados\rPuede consultar los correos "
                                                             "electronicos que se enviaron previamente")),
                             this);
    m_lista = new QTreeWidget(this);
    m_lista->setRootIsDecorated(false);
    m_lista->setHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Para / Email"), QStringLiteral("Asunto")});
    m_lista->header()->resizeSection(0, 140);
    m_lista->header()->resizeSection(1, 220);
    // Rows are added in the order of m_emails, so a row index is also an index into m_emails.
    for (const EmailEnviado &e : m_emails)
        new QTreeWidgetItem(m_lista, {e.fechaHora(), e.email, e.asunto});
    connect(m_lista, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { verMensaje(m_lista->indexOfTopLevelItem(item)); });
    auto *l = new QVBoxLayout(this);
    l->addWidget(texto);
    l->addWidget(m_lista, 1);
    l->addLayout(botonCerrar(this));
    resize(680, 420);
}

void TFEmailsContrato::verMensaje(int fila)
{
    // Guards against -1 from an item that is not in the list and against any index past the end.
    if (fila < 0 || fila >= static_cast<int>(m_emails.size()))
        return;
    // The message is read again from the database by its id rather than shown from the list entry.
    TFVisualizarEnvioMail ventana(ObtenerEmailEnviado(m_db, m_emails[static_cast<size_t>(fila)].id), this);
    ejecutarDialogo(m_ejecutar, ventana);
}

}  // namespace tenvora
