/*
 * Builds the contract screen's settlement grid without any widget code.
 * LeerDatosGrillaLiquidaciones loads the contract's rows, with their receipt print dates, and
 * their bills in two queries. DatosGrillaLiquidaciones then answers month lookups from memory,
 * taking a month's figures from its smallest-id row. construir picks the rows to show and computes
 * each month's payment state over them. It turns every row into 33 cell texts plus flags and
 * inserts separator lines at instalment gaps; titulos and anchos give the captions and widths for
 * the same column layout.
 */
#include "settlements/grillaliquidaciones.h"

#include "core/basedatos.h"
#include "core/errorconversion.h"
#include "core/fechas.h"
#include "settlements/cargaliquidaciones.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <map>
#include <set>

namespace tenvora {

namespace {

// Frames each note in the hover text with a line of 26 dashes above and below.
const QString kMarcoNota = QString(26, QLatin1Char('-'));

// CR LF is replaced first so a Windows line break becomes one LF, not two; a lone CR then becomes
// LF too. For example, "a\r\nb\rc" gives "a\nb\nc".
QString lineasDePantalla(const QString &texto)
{
    QString resultado = texto;
    resultado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    resultado.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return resultado;
}

QString ddmm(const QString &fecha)
{
    // Turns yyyymmdd into dd/mm, e.g. "20240315" gives "15/03"; any text not 8 characters long
    // gives an empty string.
    return fecha.size() == 8 ? fecha.mid(6, 2) + QLatin1Char('/') + fecha.mid(4, 2) : QString();
}

// Two lines for the month column. The first is the month name and the year's last two characters;
// the second is the period's start and end as dd/mm. Each line is indented three spaces.
QString textoMes(const TContrato &contrato, const QString &mes)
{
    QString rango;
    try {
        rango = ddmm(contrato.getFechaInicioPeriodo(mes)) + QStringLiteral(" - ") + ddmm(contrato.getFechaFinPeriodo(mes));
    } catch (const ErrorConversion &) {
        // A month or start date that is not a date shows no range.
    }
    return QStringLiteral("   ") + NombreMes(MesDePeriodo(mes)) + QLatin1Char(' ') + AnioDePeriodo(mes).right(2) +
           QStringLiteral("\n   ") + rango;
}

// Joins the non-blank notes (tenant, owner, internal, in that order) as titled, framed blocks
// separated by LF. With all three blank it returns an empty string, which construir reads as no
// notes.
QString hintNotas(const TLiquidacion &l)
{
    QStringList partes;
    const std::pair<QString, QString> notas[] = {
        {QStringLiteral("Nota al inquilino: "), l.notasInquilino},
        {QStringLiteral("Nota al propietario: "), l.notasPropietario},
        {QStringLiteral("Notas internas: "), l.notasInternas},
    };
    for (const auto &[titulo, texto] : notas) {
        if (!texto.trimmed().isEmpty())
            partes << titulo + QLatin1Char('\n') + kMarcoNota + QLatin1Char('\n') + lineasDePantalla(texto.trimmed()) +
                          QLatin1Char('\n') + kMarcoNota;
    }
    return partes.join(QLatin1Char('\n'));
}

}  // namespace

ListaLiquidaciones DatosGrillaLiquidaciones::lista() const
{
    ListaLiquidaciones resultado;
    resultado.reserve(filas.size());
    for (const LiquidacionGrilla &f : filas)
        resultado.push_back(f.liquidacion);
    return resultado;
}

std::optional<TLiquidacion> DatosGrillaLiquidaciones::GetLiquidacionMem(qint64 idliquidacion) const
{
    for (const LiquidacionGrilla &f : filas) {
        if (f.liquidacion.id == idliquidacion)
            return f.liquidacion;
    }
    return std::nullopt;
}

// Keeps the smallest id among the month's rows, so the result does not depend on the order of
// filas.
std::optional<TLiquidacion> DatosGrillaLiquidaciones::GetLiquidacionPrimeraDelMesMem(const QString &mes_pago) const
{
    const TLiquidacion *primera = nullptr;
    for (const LiquidacionGrilla &f : filas) {
        if (f.liquidacion.mes_pago == mes_pago && (!primera || f.liquidacion.id < primera->id))
            primera = &f.liquidacion;
    }
    return primera ? std::optional<TLiquidacion>(*primera) : std::nullopt;
}

bool DatosGrillaLiquidaciones::ExisteMesLiquidacionMem(const QString &mes_pago) const
{
    return std::any_of(filas.begin(), filas.end(),
                       [&mes_pago](const LiquidacionGrilla &f) { return f.liquidacion.mes_pago == mes_pago; });
}

QString DatosGrillaLiquidaciones::GetMesLiquidacionMem(qint64 idliquidacion) const
{
    const std::optional<TLiquidacion> l = GetLiquidacionMem(idliquidacion);
    return l ? l->mes_pago : QString();
}

// The month's figures are read from its first row, the one whose values EscribirLiquidacion copies
// to every other row of the month.
std::optional<Monto> DatosGrillaLiquidaciones::GetMontoAlquilerMes(const QString &mes_pago) const
{
    const std::optional<TLiquidacion> l = GetLiquidacionPrimeraDelMesMem(mes_pago);
    return l ? std::optional<Monto>(l->monto_alquiler) : std::nullopt;
}

std::optional<Monto> DatosGrillaLiquidaciones::GetMontoAdminMes(const QString &mes_pago) const
{
    const std::optional<TLiquidacion> l = GetLiquidacionPrimeraDelMesMem(mes_pago);
    return l ? std::optional<Monto>(l->monto_admin) : std::nullopt;
}

std::optional<Monto> DatosGrillaLiquidaciones::GetMontoPunitoriosMes(const QString &mes_pago) const
{
    const std::optional<TLiquidacion> l = GetLiquidacionPrimeraDelMesMem(mes_pago);
    return l ? std::optional<Monto>(l->monto_punitorios) : std::nullopt;
}

std::optional<TipoMontoAdmin> DatosGrillaLiquidaciones::GetTipoMontoAdminMes(const QString &mes_pago) const
{
    const std::optional<TLiquidacion> l = GetLiquidacionPrimeraDelMesMem(mes_pago);
    return l ? std::optional<TipoMontoAdmin>(l->tipo_monto_admin) : std::nullopt;
}

std::optional<TipoMontoPunitorios> DatosGrillaLiquidaciones::GetTipoMontoPunitoriosMes(const QString &mes_pago) const
{
    const std::optional<TLiquidacion> l = GetLiquidacionPrimeraDelMesMem(mes_pago);
    return l ? std::optional<TipoMontoPunitorios>(l->tipo_monto_punitorios) : std::nullopt;
}

std::optional<TipoFactura> DatosGrillaLiquidaciones::GetTipoFacturaHonorariosMes(const QString &mes_pago) const
{
    const std::optional<TLiquidacion> l = GetLiquidacionPrimeraDelMesMem(mes_pago);
    return l ? std::optional<TipoFactura>(l->tipo_factura_honorarios) : std::nullopt;
}

DatosGrillaLiquidaciones LeerDatosGrillaLiquidaciones(BaseDatos &db, const TContrato &contrato,
                                                      const TImpuestos &impuestos)
{
    DatosGrillaLiquidaciones datos;
    datos.contrato = contrato;
    datos.impuestos = impuestos;

    const Parametros parametros{{QStringLiteral(":c"), contrato.id}};
    const QString sql = QStringLiteral("SELECT * FROM liquidaciones WHERE idcontrato = :c ORDER BY mes_pago, id");
    std::optional<LectorLiquidaciones> lector;
    int inquilino = -1;
    int propietario = -1;
    db.recorrer(sql, parametros, [&](const QSqlQuery &q) {
        // The reader and the two print-date column positions are set up from the first row
        // returned. With no rows they are never made and filas stays empty.
        if (!lector) {
            lector.emplace(q);
            inquilino = q.record().indexOf(QStringLiteral("fecha_pago_inquilino"));
            propietario = q.record().indexOf(QStringLiteral("fecha_pago_propietario"));
        }
        // Rows arrive ordered by month then id, which construir's newest-first walk relies on to
        // find the latest months.
        datos.filas.push_back({lector->leer(q), q.value(inquilino).toString(), q.value(propietario).toString()});
    });

    // Bills are joined to the contract's settlements and read ordered by settlement, then by bill
    // id.
    datos.tasas = TasasDeFilas(db.consultar(QStringLiteral("SELECT ") + TTasa::columnasSelect() +
                                                QStringLiteral(" FROM tasas t JOIN liquidaciones l ON l.id = t.idliquidacion"
                                                               " WHERE l.idcontrato = :c ORDER BY t.idliquidacion, t.id"),
                                            {{QStringLiteral(":c"), contrato.id}}),
                               impuestos);
    return datos;
}

int GrillaLiquidaciones::tipoTasaDeColumna(int columna)
{
    // Columns 12 to 31 are tax columns. 12 and 13 give kind 1, 15 gives (15 - 12) / 2 + 1 = 2 and
    // 31 gives 10; 32 and anything below 12 give 0.
    if (columna < kPrimeraTasa || columna >= kIdLiquidacion)
        return 0;
    return (columna - kPrimeraTasa) / 2 + 1;
}

bool GrillaLiquidaciones::esColumnaDetalle(int columna)
{
    // The detail columns are 2 to 5, plus 8 and 9.
    return (columna >= kAlquiler && columna <= kDescuentosInquilino) || columna == kAdicionalesPropietario ||
           columna == kDescuentosPropietario;
}

QStringList GrillaLiquidaciones::titulos(const TImpuestos &impuestos)
{
    // Twelve fixed captions come first, then a name and "Fecha" for each tax kind, then the id
    // caption. With ten kinds that makes the 33 columns.
    QStringList t = {QString(),
                     QStringLiteral("Cuota"),
                     QStringLiteral("Alquiler"),
                     QStringLiteral("Punitorios"),
                     QStringLiteral("Adicionales\nInquilino"),
                     QStringLiteral("Descuentos\nInquilino"),
                     QStringLiteral("Monto\nTotal"),
                     QStringLiteral("Monto\nPagado"),
                     QStringLiteral("Adicionales\nPropietario"),
                     QStringLiteral("Descuentos\nPropietario"),
                     QStringLiteral("Honorarios"),
                     QStringLiteral("Fecha")};
    for (int tipo = 1; tipo <= TImpuestos::kCantidad; ++tipo)
        t << impuestos.impuesto(tipo) << QStringLiteral("Fecha");
    t << QStringLiteral("IdLiquidacion");
    return t;
}

std::vector<int> GrillaLiquidaciones::anchos(const TImpuestos &impuestos, const Opciones &opciones)
{
    // Every column starts at width 0. A detail column gets 74 only with ampliarMontos, and a tax
    // amount gets 60 only when its kind is visible. A tax due date gets 72 only when the kind is
    // visible and mostrarFechas is set.
    std::vector<int> a(kColumnas, 0);
    a[kMes] = 118;
    a[kCuota] = 48;
    a[kMontoTotal] = 84;
    a[kMontoPagado] = 84;
    a[kHonorarios] = 84;
    a[kFecha] = 86;
    for (int c = 0; c < kColumnas; ++c) {
        if (esColumnaDetalle(c))
            a[static_cast<size_t>(c)] = opciones.ampliarMontos ? 74 : 0;
    }
    for (int tipo = 1; tipo <= TImpuestos::kCantidad; ++tipo) {
        const bool visible = impuestos.impuestoVisible(tipo);
        a[static_cast<size_t>(columnaTasa(tipo))] = visible ? 60 : 0;
        a[static_cast<size_t>(columnaFechaTasa(tipo))] = visible && opciones.mostrarFechas ? 72 : 0;
    }
    a[kIdLiquidacion] = 0;
    return a;
}

std::vector<FilaGrillaLiquidaciones> GrillaLiquidaciones::construir(const DatosGrillaLiquidaciones &datos,
                                                                    int ultimosMeses)
{
    // The rows shown: all, or those of the n latest months.
    std::vector<const LiquidacionGrilla *> mostradas;
    std::set<QString> meses;
    // Walks newest first, so the first n distinct months met are the latest ones. With n = 2 and
    // months 202401, 202402 and 202403, the rows of 202403 and 202402 are kept and those of 202401
    // skipped. Rows of a month already kept always pass, so months stay whole.
    for (auto f = datos.filas.rbegin(); f != datos.filas.rend(); ++f) {
        if (ultimosMeses > 0 && ultimosMeses < 100 && !meses.count(f->liquidacion.mes_pago)) {
            if (static_cast<int>(meses.size()) == ultimosMeses)
                continue;
            meses.insert(f->liquidacion.mes_pago);
        }
        mostradas.push_back(&*f);
    }
    std::reverse(mostradas.begin(), mostradas.end());
    // lista holds only the rows shown, so the first-row choice and the month states below ignore
    // hidden rows.
    ListaLiquidaciones lista;
    lista.reserve(mostradas.size());
    for (const LiquidacionGrilla *f : mostradas)
        lista.push_back(f->liquidacion);

    // The first bill of each kind of each row.
    std::map<std::pair<qint64, int>, const TTasa *> tasas;
    for (const TTasa &t : datos.tasas) {
        // emplace keeps the first bill met for each (row, kind) pair and ignores later ones; kinds
        // outside 1 to kCantidad are dropped.
        if (t.idtipotasa >= 1 && t.idtipotasa <= TImpuestos::kCantidad)
            tasas.emplace(std::make_pair(t.idliquidacion, t.idtipotasa), &t);
    }

    const QString simbolo = datos.contrato.moneda_simbolo;
    std::vector<FilaGrillaLiquidaciones> filas;
    filas.reserve(datos.filas.size() + 4);
    bool hayAnterior = false;
    int cuotaAnterior = 0;
    int franja = 0;
    for (const LiquidacionGrilla *fuente : mostradas) {
        const LiquidacionGrilla &dato = *fuente;
        const TLiquidacion &l = dato.liquidacion;
        // A separator goes before a row whose instalment is more than one above the previous shown
        // row's, e.g. 3 then 5; 3 then 3 or 3 then 4 gets none. Separators take no franja, so the
        // striping carries on across them.
        if (hayAnterior && l.cuota > cuotaAnterior + 1) {
            FilaGrillaLiquidaciones separador;
            separador.tipo = FilaGrillaLiquidaciones::Tipo::Separador;
            separador.celdas = QStringList(kColumnas, QString());
            separador.celdas[kCuota] = QStringLiteral("--");
            filas.push_back(std::move(separador));
        }
        hayAnterior = true;
        cuotaAnterior = l.cuota;

        FilaGrillaLiquidaciones fila;
        // A row counts as its month's first when GetIDPrimeraLiquidacionMes, run over the shown
        // rows, names its id.
        const bool primera = TLiquidacion::GetIDPrimeraLiquidacionMes(lista, l.mes_pago) == l.id;
        fila.tipo = primera ? FilaGrillaLiquidaciones::Tipo::Primera : FilaGrillaLiquidaciones::Tipo::Secundaria;
        fila.idliquidacion = l.id;
        fila.mes_pago = l.mes_pago;
        fila.franja = franja;
        franja = 1 - franja;
        // These are month totals, so every row of a month shows the same state. Paid 900 of 1000
        // is Debe, 1000 of 1000 is Saldado and 1100 of 1000 is PagadoDeMas.
        const Monto debe = TLiquidacion::GetTotalAPagarMes(lista, l.mes_pago);
        const Monto pagado = TLiquidacion::GetTotalPagadoMes(lista, l.mes_pago);
        fila.estado = pagado < debe   ? FilaGrillaLiquidaciones::Estado::Debe
                      : pagado > debe ? FilaGrillaLiquidaciones::Estado::PagadoDeMas
                                      : FilaGrillaLiquidaciones::Estado::Saldado;
        fila.cuotaNoPositiva = l.cuota <= 0;
        fila.hintNotas = hintNotas(l);
        fila.tieneNotas = !fila.hintNotas.isEmpty();
        // A receipt counts as printed when its stored print date is not blank.
        fila.reciboInquilinoImpreso = !dato.fecha_pago_inquilino.trimmed().isEmpty();
        fila.reciboPropietarioImpreso = !dato.fecha_pago_propietario.trimmed().isEmpty();

        QStringList &c = fila.celdas;
        c = QStringList(kColumnas, QString());
        c[kCuota] = QString::number(l.cuota);
        c[kMontoPagado] = l.monto_pagado.texto(2);
        c[kFecha] = FechaDDMMAAAA(l.fecha_liquidacion);
        c[kIdLiquidacion] = QString::number(l.id);
        // Secondary rows leave the month, amount, fee and tax cells empty, because the month's
        // first row already shows those figures.
        if (primera) {
            c[kMes] = textoMes(datos.contrato, l.mes_pago);
            c[kAlquiler] = l.monto_alquiler.texto(2);
            c[kPunitorios] = l.punitorios.texto(2);
            c[kAdicionalesInquilino] = l.adicionales_inquilino.texto(2);
            c[kDescuentosInquilino] = l.descuentos_inquilino.texto(2);
            // The tenant total is rent + interest + extras - discounts, e.g. 1000 + 50 + 20 - 10 =
            // 1060.
            c[kMontoTotal] =
                (l.monto_alquiler + l.punitorios + l.adicionales_inquilino - l.descuentos_inquilino).texto(2);
            c[kAdicionalesPropietario] = l.adicionales_propietario.texto(2);
            c[kDescuentosPropietario] = l.descuentos_propietario.texto(2);
            c[kHonorarios] = simbolo + QLatin1Char(' ') + l.CalcularHonorarios().texto(2);
            for (int tipo = 1; tipo <= TImpuestos::kCantidad; ++tipo) {
                const auto t = tasas.find({l.id, tipo});
                // A kind with no bill leaves its cells empty and its estadoTasa and idTasa at 0.
                if (t == tasas.end())
                    continue;
                c[columnaTasa(tipo)] = t->second->importe().texto(2);
                c[columnaFechaTasa(tipo)] = FechaDDMMAAAA(t->second->fecha_vencimiento);
                fila.estadoTasa[static_cast<size_t>(tipo - 1)] = t->second->estado;
                fila.idTasa[static_cast<size_t>(tipo - 1)] = t->second->id;
            }
        }
        filas.push_back(std::move(fila));
    }
    return filas;
}

}  // namespace tenvora
