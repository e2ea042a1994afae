/*
 * Finds the tenants to remind about rent and logs the reminders that were sent. buscar fills a
 * temporary table with settled rows from last month to next month, plus the rows generated from
 * this month to two months ahead. It reads each row joined with its contract, property, tenant and
 * owner. From these it builds two lists, each grouped by contract and month: months due within
 * kDiasAviso days, and this month's rent already overdue. A group is kept only when nothing was
 * paid and no reminder of that kind is already logged. armarEnvio and registrar work on these
 * lists by position, so the posiciones filled by armarEnvio must reach registrar unchanged.
 */
#include "messaging/recordatoriospago.h"

#include "core/basedatos.h"
#include "core/dmodule1.h"
#include "core/fechas.h"
#include "core/monto.h"
#include "core/textos.h"
#include "messaging/registroemails.h"
#include "records/inmueble.h"
#include "settlements/proyeccionliquidaciones.h"

#include <algorithm>
#include <map>

namespace tenvora {

namespace {

// One row of the working table with what the lists show of it.
struct FilaMes {
    CandidatoRecordatorio candidato;
    // Kept as yyyymmdd text so that plain string comparison orders dates, which buscar relies on.
    QString fechaVencimiento;  // yyyymmdd
    Monto pagado;
    QString codigoInterno;
    // True when the contract's end date, and its rescission date if it has one, are not before the
    // day given to leerFilas.
    bool contratoVigente = false;
};

// ';' separates recipients elsewhere, so names and addresses read from the database must not
// contain it.
QString sinPuntoYComa(const QString &texto)
{
    QString t = texto;
    return t.replace(QLatin1Char(';'), QLatin1Char(' '));
}

QString nombreCompleto(const QVariant &apellido, const QVariant &nombre)
{
    // Only outer blanks are removed. With an empty apellido and nombre "Juan" the result is ",
    // Juan", and with both empty it is ",".
    return (apellido.toString() + QStringLiteral(", ") + nombre.toString()).trimmed();
}

// The working table's rows with their contract, property, tenant and owner.
std::vector<FilaMes> leerFilas(BaseDatos &db, const QString &tabla, const QString &hoy)
{
    std::vector<FilaMes> filas;
    // The table name is inserted as text after identificadorSeguro, because table names cannot be
    // bound parameters. The q.value indexes below follow this select list.
    db.recorrer(
        QStringLiteral("SELECT t.id, t.idcontrato, t.mes_pago, t.fecha_vencimiento_liquidacion, t.monto_alquiler, "
                       "t.monto_pagado, c.moneda_simbolo, c.idinquilino, c.codigo_interno, c.fecha_vencimiento, "
                       "c.fecha_resicion, i.calle, i.numero, i.piso, i.depto, inq.apellido, inq.nombre, inq.email, "
                       "pro.apellido, pro.nombre, l.id FROM %1 t JOIN contratos c ON c.id = t.idcontrato "
                       "JOIN inmuebles i ON i.id = c.idinmueble JOIN personas inq ON inq.id = c.idinquilino "
                       "JOIN personas pro ON pro.id = i.idpropietario "
                       // A projected month has no row of its own in liquidaciones.
                       "LEFT JOIN liquidaciones l ON l.id = t.id AND l.idcontrato = t.idcontrato AND "
                       "l.mes_pago = t.mes_pago ORDER BY t.idcontrato, t.mes_pago, t.id")
            .arg(identificadorSeguro(tabla)),
        {}, [&filas, &hoy](const QSqlQuery &q) {
            FilaMes f;
            CandidatoRecordatorio &c = f.candidato;
            // l.id is NULL for a projected month, so toLongLong gives 0 here.
            c.idliquidacion = q.value(20).toLongLong();
            c.idcontrato = q.value(1).toLongLong();
            c.mesPago = q.value(2).toString();
            f.fechaVencimiento = q.value(3).toString();
            c.monto = q.value(6).toString() + QLatin1Char(' ') + Monto::desdeValorBase(q.value(4)).textoCorto();
            f.pagado = Monto::desdeValorBase(q.value(5));
            c.idpersona = q.value(7).toLongLong();
            f.codigoInterno = q.value(8).toString();
            const QString fin = q.value(9).toString();
            const QString resicion = q.value(10).toString();
            // Dates are compared as text. An end date of 20240310 against hoy 20240312 is false,
            // so the contract is not current. An empty end date also fails. An empty rescission
            // date means the contract was never rescinded.
            f.contratoVigente = fin >= hoy && (resicion.isEmpty() || resicion >= hoy);
            c.inmueble = TInmueble::direccionCompleta(q.value(11).toString(), q.value(12), q.value(13).toString(),
                                                      q.value(14).toString());
            c.inquilino = sinPuntoYComa(nombreCompleto(q.value(15), q.value(16)));
            c.email = sinPuntoYComa(q.value(17).toString()).trimmed();
            c.propietario = nombreCompleto(q.value(18), q.value(19));
            // The month name plus the last two digits of the year: period 202403 gives the name
            // for month 03 followed by "24".
            c.mes = NombreMes(MesDePeriodo(c.mesPago)) + QLatin1Char(' ') + AnioDePeriodo(c.mesPago).right(2);
            c.vencimiento = FechaDDMMAAAA(f.fechaVencimiento);
            c.emailValido = EsEmailValido(c.email);
            filas.push_back(std::move(f));
        });
    return filas;
}

// Rows grouped by contract and month: the first row of each group stands for
// it, with the group's total paid.
std::vector<FilaMes> agrupar(const std::vector<const FilaMes *> &filas)
{
    // Groups keep the order in which their first row was seen. Later rows only add their pagado,
    // so the due date, amount and texts all come from the first row. For example, rows paying 0
    // and 500 for one month form one group with 500 paid.
    std::vector<FilaMes> grupos;
    std::map<std::pair<qint64, QString>, size_t> posicion;
    for (const FilaMes *f : filas) {
        const auto clave = std::make_pair(f->candidato.idcontrato, f->candidato.mesPago);
        const auto it = posicion.find(clave);
        if (it == posicion.end()) {
            posicion.emplace(clave, grupos.size());
            grupos.push_back(*f);
        } else {
            grupos[it->second].pagado = grupos[it->second].pagado + f->pagado;
        }
    }
    return grupos;
}

// A group qualifies only when its summed payment is exactly zero, so any partial payment keeps the
// month out of the lists.
void agregarNoRecordados(BaseDatos &db, EmailSistema tipo, const std::vector<FilaMes> &grupos,
                         std::vector<CandidatoRecordatorio> &lista)
{
    for (const FilaMes &g : grupos) {
        const CandidatoRecordatorio &c = g.candidato;
        if (g.pagado.esCero() && !YaRecordado(db, tipo, c.idcontrato, c.idpersona, c.mesPago))
            lista.push_back(c);
    }
}

// The working table lives only while the lists are read.
class TablaTemporal {
public:
    // The BaseDatos is held by reference, so this object must not outlive it.
    TablaTemporal(BaseDatos &db, QString nombre) : m_db(db), m_nombre(std::move(nombre)) {}
    ~TablaTemporal()
    {
        // Because the drop runs in the destructor, it happens on every exit from buscar, including
        // when a query there throws.
        try {
            BorrarLiquidacionesTemporal(m_db, m_nombre);
        } catch (const ErrorSql &) {
            // The table is temporary: it goes with the connection anyway.
        }
    }
    const QString &nombre() const { return m_nombre; }

private:
    BaseDatos &m_db;
    QString m_nombre;
};

}  // namespace

const QString RecordatoriosPago::kTitulo = QStringLiteral("Enviar Mail Masivo");
const QString RecordatoriosPago::kNotaEmailsInvalidos =
    QStringLiteral("ATENCIÓN: Algunos destinatarios están en gris, indicando que el mail es inválido. "
                   "Debe corregir el correo desde la ficha de la persona.");
const QString RecordatoriosPago::kAvisoPrueba =
    QStringLiteral("Haremos una prueba del envío de mail.\r\nLos datos que se incluyen en el mail de prueba son "
                   "ficticios.\r\n\r\nSi desea cambiar algo de la estructura del email, puede hacerlo desde la "
                   "configuración de emails del sistema.\r\n\r\nA continuación deberá ingresar una cuenta de mail para "
                   "recibir el correo de prueba.");

RecordatoriosPago RecordatoriosPago::buscar(BaseDatos &db, const QDate &hoy)
{
    // From here on dates are compared as stored text. limite is hoy plus kDiasAviso days, so
    // 20240312 gives 20240318.
    const QString textoHoy = FechaGuardada(hoy);
    const QString limite = FechaGuardada(hoy.addDays(kDiasAviso));
    const QString p = PeriodoDeFecha(textoHoy);
    // The time suffix gives calls made at different times different table names.
    TablaTemporal tabla(db, QStringLiteral("liquidaciones_temporal_mails_prox_") + HoraAhora());
    // The settled rows a due date within the next days can belong to: last
    // month's (contracts due the month after their period) to next month's.
    CrearLiquidacionesTemporal(db, SumarMesesPeriodo(p, -1), SumarMesesPeriodo(p, 1), tabla.nombre(),
                               CopiaLiquidaciones::MesesDelRango);
    // Rows are generated up to two months past the current period, so a window that crosses a
    // month end still finds next month's due dates.
    GenerarLiquidacionesTemporal(db, p, SumarMesesPeriodo(p, 2), tabla.nombre(), {}, hoy);
    const std::vector<FilaMes> filas = leerFilas(db, tabla.nombre(), textoHoy);

    RecordatoriosPago r;
    std::vector<const FilaMes *> enVentana;
    std::vector<const FilaMes *> delMes;
    // Rows of the current month go into delMes whatever their due date or contract state. Their
    // due-date check comes only after grouping and uses each group's first row.
    for (const FilaMes &f : filas) {
        // The window excludes today and includes limite. With hoy 20240312, a due date of 20240312
        // is left out and 20240318 is taken.
        if (f.contratoVigente && f.fechaVencimiento > textoHoy && f.fechaVencimiento <= limite)
            enVentana.push_back(&f);
        if (f.candidato.mesPago == p)
            delMes.push_back(&f);
    }

    // Grouping comes first, then the stable sort orders by contract ascending and, within a
    // contract, latest month first. Ties keep their reading order.
    std::vector<FilaMes> proximos = agrupar(enVentana);
    std::stable_sort(proximos.begin(), proximos.end(), [](const FilaMes &a, const FilaMes &b) {
        if (a.candidato.idcontrato != b.candidato.idcontrato)
            return a.candidato.idcontrato < b.candidato.idcontrato;
        return a.candidato.mesPago > b.candidato.mesPago;
    });
    agregarNoRecordados(db, EmailSistema::RecordatorioPago, proximos, r.proximos);

    std::vector<FilaMes> vencidos = agrupar(delMes);
    // Keeps only groups whose first row is due strictly before today. A rent due today is in
    // neither list.
    std::erase_if(vencidos, [&textoHoy](const FilaMes &g) { return !(g.fechaVencimiento < textoHoy); });
    std::stable_sort(vencidos.begin(), vencidos.end(), [](const FilaMes &a, const FilaMes &b) {
        // The folder codes are compared as integers, so "9" comes before "10". A code that is not
        // a number converts to 0 and sorts first.
        return a.codigoInterno.toLongLong() < b.codigoInterno.toLongLong();
    });
    agregarNoRecordados(db, EmailSistema::PagoVencido, vencidos, r.vencidos);
    return r;
}

void RecordatoriosPago::marcarTodos(std::vector<CandidatoRecordatorio> &lista)
{
    for (CandidatoRecordatorio &c : lista)
        c.marcado = true;
}

void RecordatoriosPago::marcarConEmail(std::vector<CandidatoRecordatorio> &lista)
{
    // Unlike marcarTodos, this also unticks the entries whose address is invalid.
    for (CandidatoRecordatorio &c : lista)
        c.marcado = c.emailValido;
}

void RecordatoriosPago::desmarcar(std::vector<CandidatoRecordatorio> &lista)
{
    for (CandidatoRecordatorio &c : lista)
        c.marcado = false;
}

int RecordatoriosPago::marcados(const std::vector<CandidatoRecordatorio> &lista)
{
    return static_cast<int>(std::count_if(lista.begin(), lista.end(), [](const auto &c) { return c.marcado; }));
}

bool RecordatoriosPago::hayEmailsInvalidos(const std::vector<CandidatoRecordatorio> &lista)
{
    return std::any_of(lista.begin(), lista.end(), [](const auto &c) { return !c.emailValido; });
}

QString RecordatoriosPago::textoConfirmacion() const
{
    const int a = marcados(proximos);
    const int b = marcados(vencidos);
    // An empty text means there is nothing to confirm. With 2 reminders and 0 overdue, only the
    // "vencimiento próximo" line appears.
    if (a + b == 0)
        return {};
    QString texto = QStringLiteral("Se seleccionaron: \r\n");
    if (a > 0)
        texto += QStringLiteral("Por vencimiento próximo: %1 emails.\r\n").arg(a);
    if (b > 0)
        texto += QStringLiteral("Por pago pendiente vencido: %1 emails.\r\n").arg(b);
    return texto + QStringLiteral("\r\nConfirma el envío de estos correos?");
}

QString RecordatoriosPago::errorConfiguracion(const AjustesEmail &ajustes, const TEmail &plantilla)
{
    // Each failed check overwrites mensaje, so when several fail, the last one in this order is
    // the only one shown.
    QString mensaje;
    if (ajustes.deEmail.isEmpty())
        mensaje = QStringLiteral("El correo de email de origen no existe");
    if (ajustes.deNombre.isEmpty())
        mensaje = QStringLiteral("No hay un \"Nombre de remitente\" para usar");
    if (plantilla.asunto.isEmpty())
        mensaje = QStringLiteral("No hay un \"Asunto\" asignado");
    if (plantilla.texto.isEmpty())
        mensaje = QStringLiteral("No hay un \"Cuerpo\" del email asignado");
    if (!EsEmailValido(ajustes.deEmail))
        mensaje = QStringLiteral("El email de origen \"%1\" es inválido").arg(ajustes.deEmail);
    if (mensaje.isEmpty())
        return {};
    return QStringLiteral("Hay un error en la configuracion para enviar email.\r\n\r\n* ") + mensaje;
}

EnvioMasivo RecordatoriosPago::armarEnvio(const AjustesEmail &ajustes, const TEmail &plantilla,
                                          const std::vector<CandidatoRecordatorio> &lista, std::vector<int> *posiciones)
{
    EnvioMasivo envio{ajustes.deEmail, ajustes.deNombre, plantilla.asunto, plantilla.texto, {}};
    for (size_t i = 0; i < lista.size(); ++i) {
        // Skipped entries add nothing to either vector. That way destinatarios[i] and
        // posiciones[i] always describe the same tenant, which registrar depends on.
        if (!lista[i].marcado || !lista[i].emailValido)
            continue;
        envio.destinatarios.push_back(lista[i].destinatario());
        if (posiciones)
            posiciones->push_back(static_cast<int>(i));
    }
    return envio;
}

int RecordatoriosPago::registrar(TDModule1 &modulo, EmailSistema tipo, const TEmail &plantilla, const EnvioMasivo &envio,
                                 const std::vector<CandidatoRecordatorio> &lista, const std::vector<int> &posiciones,
                                 const ResultadoEnvio &resultado)
{
    // Returning before the transaction opens means nothing is written, not even the history line,
    // when no delivery was confirmed.
    if (resultado.entregados.empty())
        return 0;
    BaseDatos &db = modulo.db();
    Transaccion transaccion(db);
    for (const int i : resultado.entregados) {
        // Each entregados value indexes envio.destinatarios, and posiciones maps it back to the
        // list entry. at() throws on a mismatch before confirmar is reached.
        const CandidatoRecordatorio &c = lista.at(static_cast<size_t>(posiciones.at(static_cast<size_t>(i))));
        // The stored body is the template filled in for this recipient, not the raw template.
        const QString cuerpo = CuerpoRecordatorio(envio.cuerpo, envio.destinatarios.at(static_cast<size_t>(i)));
        const qint64 id = InsertarNuevoMail(db, c.idcontrato, c.email, plantilla.asunto, cuerpo, FechaHoy(), HoraAhora());
        insertarNuevoMailEnvioSistema(db, tipo, id, c.idcontrato, c.idpersona, c.mesPago);
    }
    // One history line covers the whole batch and is written inside the same transaction as the
    // rows.
    modulo.NuevaAccionHistorial(textoHistorial(tipo));
    transaccion.confirmar();
    return static_cast<int>(resultado.entregados.size());
}

QString RecordatoriosPago::textoHistorial(EmailSistema tipo)
{
    return tipo == EmailSistema::RecordatorioPago ? QStringLiteral("Envío email masivo - Recordatorio vencimiento")
                                                  : QStringLiteral("Envío email masivo - Alquiler vencido");
}

EnvioMasivo RecordatoriosPago::envioPrueba(const AjustesEmail &ajustes, const TEmail &plantilla, const QString &para,
                                           const QDate &hoy)
{
    // Uses the month name of hoy with its four-digit year, unlike the two-digit year used for real
    // candidates.
    const QString mes = NombreMes(hoy.toString(QStringLiteral("MM"))) + QLatin1Char(' ') + hoy.toString(QStringLiteral("yyyy"));
    // A single recipient at para, with a fictitious tenant, amount and address. There are no
    // posiciones for it, so it is not matched to any list entry.
    return {ajustes.deEmail,
            ajustes.deNombre,
            plantilla.asunto,
            plantilla.texto,
            {{para.trimmed(), QStringLiteral("Pérez, Juan (prueba)"), hoy.toString(QStringLiteral("dd/MM/yyyy")),
              QStringLiteral("$ 34.500"), mes, QStringLiteral("Avenida Rivadavia 4545")}}};
}

}  // namespace tenvora
