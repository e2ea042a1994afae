/*
 * Builds the plain texts behind the hidden maintenance entries: a connection summary, the next
 * receipt number, a report of records nothing refers to, and one-line status messages. The report
 * runs each query of kSecciones in turn through BaseDatos::consultar and joins the sections. The
 * other functions only format values the caller supplies, except proximoNumeroRecibo, which reads
 * the configuration table through TDModule1.
 */
#include "shell/mantenimientooculto.h"

#include "core/basedatos.h"
#include "core/dmodule1.h"

#include <QStringList>

namespace tenvora {

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString CR = QStringLiteral("\r");

// A report section holds its heading and the query whose rows it lists, both as C strings: the
// title is decoded as UTF-8 and the SQL as Latin-1.
struct SeccionInforme {
    const char *titulo;
    const char *sql;
};

// One query per section; NOT EXISTS keeps a NULL reference from hiding rows.
const SeccionInforme kSecciones[] = {
    {"Inmuebles sin asignar",
     "SELECT i.id, i.calle, i.numero, i.piso, i.depto FROM inmuebles i "
     "WHERE NOT EXISTS (SELECT 1 FROM contratos c WHERE c.idinmueble = i.id) ORDER BY i.id"},
    {"Propietarios sin asignar",
     "SELECT p.id, p.nombre, p.apellido, p.dni FROM personas p WHERE p.idtipopersona = 1 "
     "AND NOT EXISTS (SELECT 1 FROM inmuebles i WHERE i.idpropietario = p.id OR i.idpropietario2 = p.id) "
     "ORDER BY p.id"},
    {"Inquilinos sin asignar",
     "SELECT p.id, p.nombre, p.apellido, p.dni FROM personas p WHERE p.idtipopersona = 2 "
     "AND NOT EXISTS (SELECT 1 FROM contratos c WHERE c.idinquilino = p.id OR c.idinquilino2 = p.id) "
     "ORDER BY p.id"},
    {"Garantes sin asignar",
     "SELECT p.id, p.nombre, p.apellido, p.dni FROM personas p WHERE p.idtipopersona = 3 "
     "AND NOT EXISTS (SELECT 1 FROM contratos c WHERE c.idgarante1 = p.id OR c.idgarante2 = p.id "
     "OR c.idgarante3 = p.id) ORDER BY p.id"},
};

}  // namespace

// Concatenates the labelled fields in a fixed order, so an empty field still leaves its label and
// line breaks and the layout does not shift.
QString MantenimientoOculto::textoConexion(const DatosConexion &d)
{
    return QStringLiteral("****  Conexion LOCAL") + CRLF + CRLF +
           QStringLiteral("* OS: ") + d.sistemaOperativo + CRLF +
           QStringLiteral("* Tipo de disco: ") + d.tipoDisco + CRLF + CRLF +
           QStringLiteral("* Path tenvora: ") + CRLF + d.path_tenvora + CRLF + CRLF +
           QStringLiteral("* Path base: ") + CR + d.path_base + CRLF + CRLF +
           QStringLiteral("* Path logo: ") + CR + d.path_logo + CRLF + CRLF +
           QStringLiteral("* Nro. Recibo: ") + d.numeroRecibo + CRLF + CRLF +
           QStringLiteral("SQLite Server Ver: ") + d.versionSQLite + CRLF;
}

QString MantenimientoOculto::proximoNumeroRecibo(TDModule1 &modulo)
{
    // Any SQL failure while reading the value becomes an empty text, which the connection summary
    // then shows as nothing after its label.
    try {
        return modulo.GetValorTabla(QStringLiteral("configuracion"), QStringLiteral("recibo_numero"));
    } catch (const ErrorSql &) {
        return {};
    }
}

QString MantenimientoOculto::informeRegistrosSinAsignar(BaseDatos &db)
{
    QStringList partes;
    for (const SeccionInforme &seccion : kSecciones) {
        // Each section is its own query, and an exception from consultar is not caught here, so it
        // ends the whole report.
        const Filas filas = db.consultar(QString::fromLatin1(seccion.sql));
        QStringList lineas;
        // The heading carries the row count, for example "Garantes sin asignar (2) : ", and is
        // followed by a rule of 60 dashes.
        lineas << QStringLiteral("%1 (%2) : ").arg(QString::fromUtf8(seccion.titulo)).arg(filas.cantidad());
        lineas << QString(60, QLatin1Char('-'));
        for (const QVariantList &fila : filas.filas) {
            QStringList campos;
            // Every selected column becomes text in select order, and the columns are joined with
            // " - ", for example "7 - Ana - Pérez - 123".
            for (const QVariant &campo : fila)
                campos << campo.toString();
            lineas << campos.join(QStringLiteral(" - "));
        }
        // Lines of a section are joined with LF, sections are separated by a blank line, and the
        // report ends with one LF; a section with no rows is just its heading and rule.
        partes << lineas.join(QLatin1Char('\n'));
    }
    return partes.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
}

// Returns a fixed text for the result the caller already has; nothing is checked here.
QString MantenimientoOculto::textoChequeoIntegridad(bool ok)
{
    return ok ? QStringLiteral("Chequeo de integridad: OK") : QStringLiteral("Chequeo de integridad: ERROR");
}

QString MantenimientoOculto::textoSaldos(bool mostrarSaldos)
{
    return mostrarSaldos ? QStringLiteral("Saldos Activados") : QStringLiteral("Saldos Desactivados");
}

}  // namespace tenvora
