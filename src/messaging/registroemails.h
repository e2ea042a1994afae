#pragma once

#include "messaging/email.h"

#include <QString>

#include <vector>

namespace tenvora {

class BaseDatos;
class TDModule1;

// One row of emails_enviados.
struct EmailEnviado {
    qint64 id = 0;
    qint64 idcontrato = 0;
    QString email;
    QString asunto;
    QString texto;
    QString fecha;  // yyyymmdd
    QString hora;   // hhmmss

    // "dd/mm/yyyy hh:mm:ss" for the lists.
    QString fechaHora() const;
};

// emails_enviados: one row per message sent; returns its id.
qint64 InsertarNuevoMail(BaseDatos &db, qint64 idcontrato, const QString &email, const QString &asunto,
                         const QString &texto, const QString &fecha, const QString &hora);
// emails_envio_sistema: marks a tenant as reminded of one month by one kind;
// both time stamps are now.
void insertarNuevoMailEnvioSistema(BaseDatos &db, EmailSistema sistema, qint64 idemailenviado, qint64 idcontrato,
                                   qint64 idpersona, const QString &periodo);
// Whether that tenant of that contract has been reminded of that month by that kind.
bool YaRecordado(BaseDatos &db, EmailSistema sistema, qint64 idcontrato, qint64 idpersona, const QString &periodo);

// A message the composer sent: its row (today and now from the clock) and
// the history line "Envío email. Destinatarios = " + recipients, together.
qint64 RegistrarEmailEnviado(TDModule1 &modulo, qint64 idcontrato, const QString &destinatarios,
                             const QString &asunto, const QString &texto);

// The messages of a contract, newest first (0: those sent from the main window).
std::vector<EmailEnviado> EmailsEnviados(BaseDatos &db, qint64 idcontrato);
// Every message, newest first.
std::vector<EmailEnviado> TodosLosEmailsEnviados(BaseDatos &db);
// One message read again from the table; empty when there is none.
EmailEnviado ObtenerEmailEnviado(BaseDatos &db, qint64 id);

}  // namespace tenvora
