#pragma once

#include "messaging/ajustesemail.h"
#include "messaging/email.h"
#include "messaging/transporteemail.h"

#include <QDate>
#include <QString>

#include <vector>

namespace tenvora {

class Avisador;
class BaseDatos;
class TDModule1;

// One tenant to remind of one month: the texts of the list's columns and
// the ids the log needs.
struct CandidatoRecordatorio {
    qint64 idliquidacion = 0;  // 0 for a month not settled yet (projected)
    qint64 idcontrato = 0;
    qint64 idpersona = 0;  // the tenant
    QString mesPago;       // yyyymm
    QString inquilino;     // "apellido, nombre", ";" as blanks
    QString email;         // ";" as blanks, trimmed
    QString mes;           // "Marzo 24"
    QString vencimiento;   // dd/mm/yyyy
    QString monto;         // "$ 100000"
    QString inmueble;
    QString propietario;
    bool emailValido = false;
    bool marcado = false;

    DestinatarioMasivo destinatario() const { return {email, inquilino, vencimiento, monto, mes, inmueble}; }
};

// The payment reminders of "Enviar Mail Masivo": who is to be reminded
// before a rent falls due (kind 1) and who owes this month's rent past its
// due date (kind 2), over the settlements and the projection of the
// unsettled months; the send of the ticked tenants and its log.
class RecordatoriosPago {
public:
    static const QString kTitulo;  // "Enviar Mail Masivo"
    static const QString kNotaEmailsInvalidos;
    static constexpr int kDiasAviso = 6;

    std::vector<CandidatoRecordatorio> proximos;  // kind 1
    std::vector<CandidatoRecordatorio> vencidos;  // kind 2

    // Reminders: due after hoy and at most kDiasAviso days later, nothing paid
    // for the month, the contract not ended or rescinded before hoy; by
    // contract, latest month first. Overdue: the current month's rent due
    // before hoy, nothing paid; by folder number. Both without the tenants
    // already reminded of that month by that kind.
    static RecordatoriosPago buscar(BaseDatos &db, const QDate &hoy);

    std::vector<CandidatoRecordatorio> &lista(EmailSistema tipo) { return tipo == EmailSistema::RecordatorioPago ? proximos : vencidos; }
    const std::vector<CandidatoRecordatorio> &lista(EmailSistema tipo) const
    {
        return tipo == EmailSistema::RecordatorioPago ? proximos : vencidos;
    }

    // "Todos", "Todos con email" (exactly the valid addresses), "Ninguno".
    static void marcarTodos(std::vector<CandidatoRecordatorio> &lista);
    static void marcarConEmail(std::vector<CandidatoRecordatorio> &lista);
    static void desmarcar(std::vector<CandidatoRecordatorio> &lista);
    static int marcados(const std::vector<CandidatoRecordatorio> &lista);
    static bool hayEmailsInvalidos(const std::vector<CandidatoRecordatorio> &lista);

    // The question before sending; empty when nothing is ticked.
    QString textoConfirmacion() const;

    // The sender and template check: empty when they can be used, else the
    // message "Hay un error en la configuracion para enviar email..." to show.
    static QString errorConfiguracion(const AjustesEmail &ajustes, const TEmail &plantilla);

    // The request of one kind: its template, the ticked tenants whose
    // address is valid (their positions in posiciones).
    static EnvioMasivo armarEnvio(const AjustesEmail &ajustes, const TEmail &plantilla,
                                  const std::vector<CandidatoRecordatorio> &lista, std::vector<int> *posiciones);

    // After the request: for each recipient the transport confirmed, the
    // filled-in message in emails_enviados and the mark in
    // emails_envio_sistema, then the kind's history line, all together.
    // Nothing when none was confirmed. Returns how many were logged.
    static int registrar(TDModule1 &modulo, EmailSistema tipo, const TEmail &plantilla, const EnvioMasivo &envio,
                         const std::vector<CandidatoRecordatorio> &lista, const std::vector<int> &posiciones,
                         const ResultadoEnvio &resultado);

    // "Envío email masivo - Recordatorio vencimiento" / "... - Alquiler vencido".
    static QString textoHistorial(EmailSistema tipo);

    // "Mail de Prueba (por pago vencido)": the overdue template with
    // fictitious values, to para. Nothing is logged.
    static const QString kAvisoPrueba;
    static EnvioMasivo envioPrueba(const AjustesEmail &ajustes, const TEmail &plantilla, const QString &para,
                                   const QDate &hoy);
};

}  // namespace tenvora
