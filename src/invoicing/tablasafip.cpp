/*
 * Fixed lookup tables turn the receiver's IVA condition text into AFIP's code, and voucher type
 * numbers into their letter and name. The type predicates and the combined label all go through
 * the name lookup. Two small helpers give the currency symbol and check the digits of a DNI.
 */
#include "invoicing/tablasafip.h"

#include <array>

namespace tenvora {

namespace {

struct Condicion {
    const char *texto;
    int codigo;
};

// Two texts share code 6, so the search by text needs no special case for the short form.
const std::array<Condicion, 12> kCondiciones{{
    {"Responsable Inscripto", 1},
    {"Exento", 4},
    {"Consumidor Final", 5},
    {"Responsable Monotributo", 6},
    {"Monotributo", 6},
    {"Sujeto No Categorizado", 7},
    {"Proveedor del Exterior", 8},
    {"Cliente del Exterior", 9},
    {"IVA Liberado – Ley N° 19.640", 10},
    {"Monotributista Social", 13},
    {"IVA No Alcanzado", 15},
    {"Monotributo Trabajador Independiente Promovido", 16},
}};

struct Tipo {
    int tipo;
    const char *letra;
    const char *nombre;
};

const std::array<Tipo, 12> kTipos{{
    {1, "A", "FACTURA"}, {2, "A", "NOTA DE DÉBITO"}, {3, "A", "NOTA DE CRÉDITO"}, {4, "A", "RECIBO"},
    {6, "B", "FACTURA"}, {7, "B", "NOTA DE DÉBITO"}, {8, "B", "NOTA DE CRÉDITO"}, {9, "B", "RECIBO"},
    {11, "C", "FACTURA"}, {12, "C", "NOTA DE DÉBITO"}, {13, "C", "NOTA DE CRÉDITO"}, {15, "C", "RECIBO"},
}};

// Linear search over the type table; it returns null for a type that is not listed.
const Tipo *buscarTipo(int tipo)
{
    for (const Tipo &t : kTipos)
        if (t.tipo == tipo)
            return &t;
    return nullptr;
}

}  // namespace

int codigoCondicionIVA(const QString &condicion)
{
    // Surrounding spaces and case are ignored: for example, "  consumidor final " gives 5, and
    // text with no match gives 0.
    const QString buscada = condicion.trimmed();
    for (const Condicion &c : kCondiciones)
        if (buscada.compare(QString::fromUtf8(c.texto), Qt::CaseInsensitive) == 0)
            return c.codigo;
    return 0;
}

QString letraTipoComprobante(int tipo)
{
    const Tipo *t = buscarTipo(tipo);
    return t ? QString::fromLatin1(t->letra) : QString();
}

QString nombreTipoComprobante(int tipo)
{
    const Tipo *t = buscarTipo(tipo);
    return t ? QString::fromUtf8(t->nombre) : QString();
}

QString tipoComprobanteConLetra(int tipo)
{
    const Tipo *t = buscarTipo(tipo);
    // An unknown type gives empty text; for example, 11 gives "FACTURA C".
    return t ? nombreTipoComprobante(tipo) + QLatin1Char(' ') + letraTipoComprobante(tipo) : QString();
}

bool esFactura(int tipo)
{
    // True for types 1, 6 and 11, the ones named FACTURA.
    return nombreTipoComprobante(tipo) == QLatin1String("FACTURA");
}

bool esRecibo(int tipo)
{
    return nombreTipoComprobante(tipo) == QLatin1String("RECIBO");
}

bool esNotaCredito(int tipo)
{
    return nombreTipoComprobante(tipo) == QStringLiteral("NOTA DE CRÉDITO");
}

QString simboloMoneda(const QString &moneda)
{
    // Any code other than DOL, including an empty one, gets "$".
    return moneda == afip::kMonedaDolares ? QStringLiteral("U$D") : QStringLiteral("$");
}

bool validarDNI(const QString &dni)
{
    // Only ASCII digits pass: "12.345.678" fails on its length and "1234567a" fails on the letter.
    if (dni.size() != 7 && dni.size() != 8)
        return false;
    for (const QChar c : dni)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

}  // namespace tenvora
