/*
 * Fills the placeholders of receipt templates and turns the filled text into formatted lines.
 * reemplazarComunes fills the row-dependent placeholders from a ContextoRecibo.
 * completarTextoRecibo fills the ones that depend on the printed receipt from a
 * ValoresImpresionRecibo. separarLineasFormato splits the result and strips the markers from each
 * line. armarTextoReciboFormateado chains these three steps in that order. armarTablaConceptos
 * builds the key/value rows for a %tabla-conceptos% line, with amounts formatted by
 * TextoImporteRecibo.
 */
#include "documents/textorecibo.h"

#include "core/errorconversion.h"
#include "core/fechas.h"
#include "documents/numeroenletras.h"
#include "records/tasa.h"

#include <QRegularExpression>

namespace tenvora {

namespace {

// Replaces one placeholder, computing its value only when the text holds it.
template <typename Valor>
void reemplazar(QString &texto, const QString &variable, Valor &&valor)
{
    // The value lambda runs only when the placeholder is present. This way numeroEnLetras,
    // CalcularHonorarios and the period dates, which may throw, are never computed for templates
    // that lack them.
    if (texto.contains(variable, Qt::CaseSensitive))
        texto.replace(variable, valor(), Qt::CaseInsensitive);
}

QString nombreLocatario(const ContextoRecibo &c)
{
    QString nombre = c.inquilino.getApellidoNombre(QStringLiteral(", "));
    const TPersona &segundo = c.inquilino2;
    // The second tenant is added only when both the name and the surname are set, giving for
    // example "A, B y C, D". A blank or empty inquilino2 leaves just the first tenant.
    if (!segundo.nombre.isEmpty() && !segundo.apellido.isEmpty())
        nombre += QStringLiteral(" y ") + segundo.getApellidoNombre(QStringLiteral(", "));
    return nombre;
}

QString periodoConFechas(const ContextoRecibo &c)
{
    const QString mes = c.liquidacion.mes_pago;
    // Builds the month name and year, followed by the contract's start and end dates for that
    // month in parentheses, joined by " - ".
    return NombreMesAnio(mes) + QStringLiteral(" (") + FechaDDMMAAAA(c.contrato.getFechaInicioPeriodo(mes))
           + QStringLiteral(" - ") + FechaDDMMAAAA(c.contrato.getFechaFinPeriodo(mes)) + QLatin1Char(')');
}

QString reemplazarComunes(QString t, const ContextoRecibo &c, bool conHonorarios)
{
    const TLiquidacion &l = c.liquidacion;
    const TInmueble &i = c.inmueble;
    reemplazar(t, QStringLiteral("%locador%"), [&] { return c.propietario.getApellidoNombre(QStringLiteral(", ")); });
    reemplazar(t, QStringLiteral("%locadordocumento%"), [&] { return c.propietario.dni; });
    reemplazar(t, QStringLiteral("%locadordomicilio%"), [&] { return c.propietario.direccion; });
    reemplazar(t, QStringLiteral("%locadorcuit%"), [&] { return c.propietario.cuit; });
    reemplazar(t, QStringLiteral("%locadorbanco%"), [&] { return c.propietario.getBancoYCuenta(); });
    reemplazar(t, QStringLiteral("%locatario%"), [&] { return nombreLocatario(c); });
    reemplazar(t, QStringLiteral("%locatariodocumento%"), [&] { return c.inquilino.dni; });
    reemplazar(t, QStringLiteral("%locatariocuit%"), [&] { return c.inquilino.cuit; });
    reemplazar(t, QStringLiteral("%diafechapago%"), [&] { return c.contrato.dia_vencimiento_pago; });
    reemplazar(t, QStringLiteral("%montoalquiler%"), [&] { return l.monto_alquiler.textoCorto(); });
    reemplazar(t, QStringLiteral("%adicionales%"), [&] { return l.adicionales_inquilino.textoCorto(); });
    reemplazar(t, QStringLiteral("%descuentos%"), [&] { return l.descuentos_inquilino.textoCorto(); });
    reemplazar(t, QStringLiteral("%adicionalespropietario%"), [&] { return l.adicionales_propietario.textoCorto(); });
    reemplazar(t, QStringLiteral("%descuentospropietario%"), [&] { return l.descuentos_propietario.textoCorto(); });
    reemplazar(t, QStringLiteral("%punitorios%"), [&] { return l.punitorios.textoCorto(); });
    // Empty parts keep their blanks: the office's templates were laid out with them.
    reemplazar(t, QStringLiteral("%direccion%"), [&] {
        // A numero of 0 prints as "0". Empty piso and depto leave trailing blanks, which are only
        // removed when the address ends the whole text.
        return QStringList{i.calle, QString::number(i.numero), i.piso, i.depto}.join(QLatin1Char(' '));
    });
    // Trims the whole text before the remaining placeholders are replaced. This also drops leading
    // blanks from the template's first line.
    t = t.trimmed();
    reemplazar(t, QStringLiteral("%localidad%"), [&] { return i.localidad; });
    reemplazar(t, QStringLiteral("%periodo%"), [&] { return NombreMesAnio(l.mes_pago); });
    reemplazar(t, QStringLiteral("%periodoconfechas%"), [&] { return periodoConFechas(c); });
    reemplazar(t, QStringLiteral("%contratofechacomienzo%"), [&] { return FechaDDMMAAAA(c.contrato.fecha_comienzo); });
    reemplazar(t, QStringLiteral("%contratofechavencimiento%"),
               [&] { return FechaDDMMAAAA(c.contrato.fecha_vencimiento); });
    reemplazar(t, QStringLiteral("%tipoinmueble%"), [&] { return i.tipoinmueble; });
    // In the form without the commission, %honorarios% and %honorariosenletras% are left for
    // completarTextoRecibo. That function replaces them only when honorarios is given; otherwise
    // they stay as typed.
    if (conHonorarios) {
        reemplazar(t, QStringLiteral("%honorarios%"), [&] { return l.CalcularHonorarios().textoCorto(); });
        reemplazar(t, QStringLiteral("%honorariosenletras%"), [&] { return numeroEnLetras(l.CalcularHonorarios()); });
    }
    reemplazar(t, QStringLiteral("%carpeta%"), [&] { return c.contrato.codigo_interno; });
    reemplazar(t, QStringLiteral("%codigointerno%"), [&] { return c.contrato.codigo_interno_2; });
    reemplazar(t, QStringLiteral("%monedanombre%"), [&] { return c.contrato.moneda; });
    reemplazar(t, QStringLiteral("%monedasimbolo%"), [&] { return c.contrato.moneda_simbolo; });
    return t.trimmed();
}

// The removal of a formatting marker: without regard to case, as placeholders.
bool quitarMarca(QString &linea, const QString &marca)
{
    // For example, "%negrita% x %NEGRITA%" loses both markers. A line holding only "%NEGRITA%" is
    // not detected, so the marker stays in the text and the line is not bold.
    if (!linea.contains(marca, Qt::CaseSensitive))
        return false;
    linea.remove(marca, Qt::CaseInsensitive);
    return true;
}

// "%fuente-14%": the size that follows the first "%fuente-", up to the "%"
// within the next four characters; every marker with that size goes.
int quitarMarcaTamanio(QString &linea)
{
    static const QString kInicio = QStringLiteral("%fuente-");
    // The pattern is anchored at the start of a four-character window. "%fuente-14%" gives the
    // window "14%", so the size is 14. "%fuente-1234%" gives "1234", which has no closing "%" and
    // raises ErrorConversion.
    static const QRegularExpression kTamanio(QStringLiteral("^(\\d{1,3})%"));
    const qsizetype desde = linea.indexOf(kInicio, 0, Qt::CaseSensitive);
    // With no size marker the result is 0, which means the receipt's base size.
    if (desde < 0)
        return 0;
    const QRegularExpressionMatch m = kTamanio.match(linea.mid(desde + kInicio.size(), 4));
    if (!m.hasMatch())
        throw ErrorConversion(QStringLiteral("El texto del recibo tiene una marca de tamaño de letra no válida: \"%1\".")
                                  .arg(linea.mid(desde, kInicio.size() + 4)));
    // Removes every copy of this exact marker, whatever its case. A marker with a different size
    // on the same line stays in the text. For example, "%fuente-14%a%fuente-10%" becomes
    // "a%fuente-10%" and returns 14.
    linea.remove(kInicio + m.captured(1) + QLatin1Char('%'), Qt::CaseInsensitive);
    return m.captured(1).toInt();
}

}  // namespace

QString ReemplazarVariable(const QString &texto, const QString &variable, const QString &valor)
{
    // Works on a copy because reemplazar edits its text in place.
    QString t = texto;
    reemplazar(t, variable, [&] { return valor; });
    return t;
}

QString reemplazarVariablesRecibo(const QString &texto, const ContextoRecibo &contexto)
{
    return reemplazarComunes(texto, contexto, false);
}

QString reemplazarVariablesReciboConHonorarios(const QString &texto, const ContextoRecibo &contexto)
{
    return reemplazarComunes(texto, contexto, true);
}

QString completarTextoRecibo(const QString &texto, const ValoresImpresionRecibo &v)
{
    QString t = texto;
    reemplazar(t, QStringLiteral("%nombreinmobiliaria%"), [&] { return v.nombreInmobiliaria; });
    reemplazar(t, QStringLiteral("%monto%"), [&] { return v.monto.textoCorto(); });
    reemplazar(t, QStringLiteral("%montoenletras%"), [&] { return numeroEnLetras(v.monto); });
    // Without honorarios, both commission placeholders remain as typed.
    if (v.honorarios) {
        reemplazar(t, QStringLiteral("%honorarios%"), [&] { return v.honorarios->textoCorto(); });
        reemplazar(t, QStringLiteral("%honorariosenletras%"), [&] { return numeroEnLetras(*v.honorarios); });
    }
    reemplazar(t, QStringLiteral("%listadotasas%"), [&] { return v.listadoTasas; });
    reemplazar(t, QStringLiteral("%observaciones%"), [&] { return v.observaciones; });
    return t.trimmed();
}

ListaTextoReciboFormato separarLineasFormato(const QString &texto)
{
    // "\r\n" is listed first, so a Windows line break counts as one break, not two. A lone "\r",
    // as in kExplicacion, also splits.
    static const QRegularExpression kSaltos(QStringLiteral("\\r\\n|\\r|\\n"));
    ListaTextoReciboFormato lineas;
    // Each line is taken by value because the marker removals edit it. Empty lines are kept as
    // empty text lines.
    for (QString linea : texto.split(kSaltos)) {
        TTextoReciboFormato l;
        const QString recortada = linea.trimmed();
        // Only the comparison uses the trimmed copy, and it is case-sensitive, so
        // "%Linea-Horizontal%" stays a text line. Text lines keep their leading blanks.
        if (recortada == QLatin1String("%linea-horizontal%")) {
            l.tipo = TTextoReciboFormato::Tipo::LineaHorizontal;
        } else if (recortada == QLatin1String("%tabla-conceptos%")) {
            l.tipo = TTextoReciboFormato::Tipo::TablaConceptos;
        } else {
            // An invalid size marker throws out of the whole split, so no lines are returned.
            l.fuenteTamanio = quitarMarcaTamanio(linea);
            l.fuenteNegrita = quitarMarca(linea, QStringLiteral("%negrita%"));
            l.fuenteItalica = quitarMarca(linea, QStringLiteral("%italica%"));
            l.texto = linea;
        }
        lineas.push_back(l);
    }
    return lineas;
}

ListaTextoReciboFormato armarTextoReciboFormateado(bool paraInquilino, const QString &texto,
                                                   const ContextoRecibo &contexto, const QString &nombreInmobiliaria,
                                                   const QString &listadoTasas)
{
    const TLiquidacion &l = contexto.liquidacion;
    ValoresImpresionRecibo valores;
    valores.nombreInmobiliaria = nombreInmobiliaria;
    // Honorarios is left unset here because the previous step already replaced the commission
    // placeholders with the row's commission.
    valores.monto = l.monto_pagado;
    valores.listadoTasas = listadoTasas;
    // The observations come from the notes of the party the receipt is for.
    valores.observaciones = paraInquilino ? l.notasInquilino : l.notasPropietario;
    return separarLineasFormato(completarTextoRecibo(reemplazarVariablesReciboConHonorarios(texto, contexto), valores));
}

std::vector<TClaveValorS> armarTablaConceptos(const ContextoRecibo &contexto)
{
    const TLiquidacion &l = contexto.liquidacion;
    const QString &simbolo = contexto.contrato.moneda_simbolo;
    const Monto total = TLiquidacion::GetTotalAPagarMes(contexto.liquidaciones, l.mes_pago);
    // Payments up to and including this row, less this row's payment. For example, with a month
    // total of 100000, 60000 paid through this row and 40000 paid by it: anteriores is 20000 and
    // resta is 40000.
    const Monto anteriores =
        TLiquidacion::GetTotalPagadoMesHastaLiquidacion(contexto.liquidaciones, l) - l.monto_pagado;
    const Monto resta = total - (anteriores + l.monto_pagado);
    // A single payment that covers the whole month gives 0 and 0, so the "Pagos Anteriores" and
    // "Resta Pagar" rows are omitted.
    const bool conSaldo = anteriores > Monto() || resta > Monto();

    std::vector<TClaveValorS> filas;
    auto fila = [&](const char *concepto, Monto importe) {
        filas.emplace_back(QString::fromUtf8(concepto), TextoImporteRecibo(simbolo, importe));
    };
    fila("Alquiler", l.monto_alquiler);
    if (l.punitorios > Monto())
        fila("Punitorios", l.punitorios);
    if (l.adicionales_inquilino > Monto())
        fila("Adicionales", l.adicionales_inquilino);
    // Discounts are shown negated, so they read as a subtraction.
    if (l.descuentos_inquilino > Monto())
        fila("Descuentos", -l.descuentos_inquilino);
    // Total is the month's total across all its rows, not a sum of the rows listed above it.
    fila("Total", total);
    if (conSaldo)
        fila("Pagos Anteriores", anteriores);
    fila("Pago Actual", l.monto_pagado);
    if (conSaldo)
        fila("Resta Pagar", resta);
    return filas;
}

QString TextoImporteRecibo(const QString &simbolo, Monto importe)
{
    return simbolo + QLatin1Char(' ') + importe.texto(2);
}

}  // namespace tenvora
