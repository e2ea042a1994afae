/*
 * Reads and writes the sent-mail log. emails_enviados holds each sent message.
 * emails_envio_sistema records which automatic kind, contract, tenant and period a logged message
 * was for, which is what YaRecordado checks. RegistrarEmailEnviado wraps its insert and history
 * line in one transaction, while InsertarNuevoMail and insertarNuevoMailEnvioSistema leave the
 * transaction to the caller. The readers share one column list and one row mapping.
 */
#include "messaging/registroemails.h"

#include "core/basedatos.h"
#include "core/dmodule1.h"
#include "core/fechas.h"

namespace tenvora {

namespace {

// Ends with a blank so that a WHERE or ORDER BY clause can be appended directly. The column order
// matches the field order that leer fills.
const QString kColumnas = QStringLiteral("SELECT id, idcontrato, email, asunto, texto, fecha, hora FROM emails_enviados ");

// condicion is appended verbatim; the callers here pass fixed clauses and bind their values
// through parametros.
std::vector<EmailEnviado> leer(BaseDatos &db, const QString &condicion, const Parametros &parametros)
{
    std::vector<EmailEnviado> lista;
    db.recorrer(kColumnas + condicion, parametros, [&lista](const QSqlQuery &q) {
        lista.push_back({q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toString(), q.value(3).toString(),
                         q.value(4).toString(), q.value(5).toString(), q.value(6).toString()});
    });
    return lista;
}

}  // namespace

QString EmailEnviado::fechaHora() const
{
    // trimmed() removes the blank left over when either the date or the time formats to empty
    // text.
    return (FechaDDMMAAAA(fecha) + QLatin1Char(' ') + HoraConFormato(hora)).trimmed();
}

qint64 InsertarNuevoMail(BaseDatos &db, qint64 idcontrato, const QString &email, const QString &asunto,
                         const QString &texto, const QString &fecha, const QString &hora)
{
    return db.insertar(QStringLiteral("INSERT INTO emails_enviados (idcontrato, email, asunto, texto, fecha, hora) "
                                      "VALUES (:idcontrato, :email, :asunto, :texto, :fecha, :hora)"),
                       {{QStringLiteral(":idcontrato"), idcontrato},
                        {QStringLiteral(":email"), email},
                        {QStringLiteral(":asunto"), asunto},
                        {QStringLiteral(":texto"), texto},
                        {QStringLiteral(":fecha"), fecha},
                        {QStringLiteral(":hora"), hora}});
}

void insertarNuevoMailEnvioSistema(BaseDatos &db, EmailSistema sistema, qint64 idemailenviado, qint64 idcontrato,
                                   qint64 idpersona, const QString &periodo)
{
    // One timestamp is read once and bound to both the send and the creation columns, so the two
    // always match.
    const QString ahora = FechaHoraAhora();
    // para names no addressee kind for the reminders.
    db.insertar(QStringLiteral("INSERT INTO emails_envio_sistema (idemailsistema, idemailenviado, idcontrato, idpersona, "
                               "para, periodo, fechahora_envio, fechahora_creacion) VALUES (:sistema, :enviado, "
                               ":idcontrato, :idpersona, 0, :periodo, :ahora, :ahora)"),
                {{QStringLiteral(":sistema"), static_cast<int>(sistema)},
                 {QStringLiteral(":enviado"), idemailenviado},
                 {QStringLiteral(":idcontrato"), idcontrato},
                 {QStringLiteral(":idpersona"), idpersona},
                 {QStringLiteral(":periodo"), periodo},
                 {QStringLiteral(":ahora"), ahora}});
}

// Any matching row counts. When no row matches, the value is invalid and the month is treated as
// not yet reminded.
bool YaRecordado(BaseDatos &db, EmailSistema sistema, qint64 idcontrato, qint64 idpersona, const QString &periodo)
{
    return db.valor(QStringLiteral("SELECT 1 FROM emails_envio_sistema WHERE idemailsistema = :sistema AND "
                                   "periodo = :periodo AND idpersona = :idpersona AND idcontrato = :idcontrato"),
                    {{QStringLiteral(":sistema"), static_cast<int>(sistema)},
                     {QStringLiteral(":periodo"), periodo},
                     {QStringLiteral(":idpersona"), idpersona},
                     {QStringLiteral(":idcontrato"), idcontrato}})
        .isValid();
}

qint64 RegistrarEmailEnviado(TDModule1 &modulo, qint64 idcontrato, const QString &destinatarios, const QString &asunto,
                             const QString &texto)
{
    // confirmar is reached only after both the insert and the history line have succeeded.
    Transaccion transaccion(modulo.db());
    const qint64 id = InsertarNuevoMail(modulo.db(), idcontrato, destinatarios, asunto, texto, FechaHoy(), HoraAhora());
    modulo.NuevaAccionHistorial(QStringLiteral("Envío email. Destinatarios = ") + destinatarios, idcontrato);
    transaccion.confirmar();
    return id;
}

std::vector<EmailEnviado> EmailsEnviados(BaseDatos &db, qint64 idcontrato)
{
    return leer(db, QStringLiteral("WHERE idcontrato = :id ORDER BY id DESC"), {{QStringLiteral(":id"), idcontrato}});
}

std::vector<EmailEnviado> TodosLosEmailsEnviados(BaseDatos &db)
{
    return leer(db, QStringLiteral("ORDER BY id DESC"), {});
}

EmailEnviado ObtenerEmailEnviado(BaseDatos &db, qint64 id)
{
    const std::vector<EmailEnviado> lista = leer(db, QStringLiteral("WHERE id = :id"), {{QStringLiteral(":id"), id}});
    // An unknown id yields a default-constructed EmailEnviado instead of an error.
    return lista.empty() ? EmailEnviado() : lista.front();
}

}  // namespace tenvora
