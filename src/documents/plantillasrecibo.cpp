/*
 * Holds the receipt templates' built-in texts, the table describing each template, and the
 * editor's variable list. Descripcion looks a template up in that table, and LeerPlantilla and
 * GuardarPlantilla pass its key to ConfiguracionLocal. TextoPrearmado instead joins the built-in
 * line lists with "\n"; two templates share one list, and the special tenant text is derived from
 * the type 3 one. VariablesRecibo and InsertarVariable let the editor drop a placeholder into a
 * line at the cursor column.
 */
#include "documents/plantillasrecibo.h"

#include <QStringList>

#include <algorithm>

namespace tenvora {

namespace {

// Each entry is one printed line, and each %name% inside it is a placeholder from VariablesRecibo.
// The type 1 owner text below differs in putting the property line before the period and naming
// the locador alone at the end.
const QStringList kTipo1Inquilino{
    QStringLiteral("Recibí del Sr/a: ......... %locatario%"),
    QStringLiteral("la suma de pesos: ......... %monedasimbolo% %monto% (%montoenletras%)"),
    QStringLiteral("en concepto del cobro de alquiler"),
    QStringLiteral("correspondiente al período de ......... %periodo%"),
    QStringLiteral("por el inmueble ubicado en ......... %direccion% (%localidad%)"),
    QStringLiteral("por cuenta y orden de la parte locadora %locador%"),
};

const QStringList kTipo1Propietario{
    QStringLiteral("Recibí del Sr/a: ......... %locatario%"),
    QStringLiteral("la suma de pesos: ......... %monedasimbolo% %monto% (%montoenletras%)"),
    QStringLiteral("en concepto del cobro de alquiler"),
    QStringLiteral("por el inmueble ubicado en ......... %direccion% (%localidad%)"),
    QStringLiteral("correspondiente al período de ......... %periodo%"),
    QStringLiteral("Locador: %locador%"),
};

// The fees receipt is made out from the locador, for %honorarios% rather than %monto%, and names
// the locatario last.
const QStringList kTipo1PropietarioHonorarios{
    QStringLiteral("Recibí del Sr/a: ......... %locador%"),
    QStringLiteral("la suma de pesos: ......... %monedasimbolo% %honorarios% (%honorariosenletras%)"),
    QStringLiteral("en concepto de cobro de honorarios administrativos"),
    QStringLiteral("correspondiente al período de ......... %periodo%"),
    QStringLiteral("por el inmueble ubicado en ......... %direccion% (%localidad%)"),
    QStringLiteral("Locatario: %locatario%"),
};

// Empty QString entries print as blank lines. %linea-horizontal% and %tabla-conceptos% are not
// among VariablesRecibo's placeholders, as the header says of formatting markers.
const QStringList kTipo2Inquilino{
    QStringLiteral("Plazo del contrato: ............... %contratofechacomienzo% a %contratofechavencimiento%"),
    QStringLiteral("Concepto: ............... ALQUILER"),
    QStringLiteral("Propiedad calle: ............... %direccion% (%localidad%)"),
    QStringLiteral("Propietario: ............... %locador%"),
    QStringLiteral("CUIT Propietario: ............... %locadorcuit%"),
    QStringLiteral("Corresponde al periodo: ............... %periodo%"),
    QStringLiteral("%linea-horizontal%"),
    QStringLiteral("Recibí del Sr/a: ......... %locatario%"),
    QStringLiteral("la suma de pesos: ......... %monedasimbolo% %monto% (%montoenletras%)"),
    QStringLiteral("por cuenta y orden de la parte locadora %locador%"),
    QString(),
    QStringLiteral("%tabla-conceptos%"),
    QString(),
    QStringLiteral("+ Listado de Servicios / Impuestos:"),
    QStringLiteral("%listadotasas%"),
    QString(),
    QStringLiteral("+ Observaciones:"),
    QStringLiteral("%observaciones%"),
};

// Used for both T2Propietario and T3PropietarioHonorarios (see TextoPrearmado), with the period
// given by %periodoconfechas% rather than %periodo%.
const QStringList kHonorariosPreimpresoYElectronico{
    QStringLiteral("Recibí del Sr/a: .............................. %locador%"),
    QStringLiteral("la suma de pesos: ......................... %monedasimbolo% %honorarios% (%honorariosenletras%)"),
    QStringLiteral("en concepto de cobro de honorarios administrativos"),
    QStringLiteral("correspondiente al período de ....... %periodoconfechas%"),
    QStringLiteral("por el inmueble ubicado en ........... %direccion% (%localidad%)"),
};

// The line at index 4 says the money is collected on the locador's behalf, and it is the line
// tipo3InquilinoEspecial drops. That line also carries %codigointerno%, so the special text has no
// internal code.
const QStringList kTipo3Inquilino{
    QStringLiteral("Recibí del Sr/a: .............................. %locatario%"),
    QStringLiteral("En concepto de alquiler del inmueble sito en %direccion% (%localidad%)"),
    QStringLiteral("Corresponde al periodo: ............... %periodo%"),
    QStringLiteral("la suma de pesos: ......................... %monedasimbolo% %monto% (%montoenletras%)"),
    QStringLiteral("por cuenta y orden de la parte locadora %locador% - %codigointerno%"),
    QStringLiteral("Plazo del contrato: ............... %contratofechacomienzo% a %contratofechavencimiento%"),
    QStringLiteral("%tabla-conceptos%"),
    QString(),
    QStringLiteral("Listado de Servicios / Impuestos:"),
    QStringLiteral("%listadotasas%"),
    QString(),
    QStringLiteral("Observaciones:"),
    QStringLiteral("%observaciones%"),
};

// The special tenant receipt is issued by the owner himself, so it does not
// say it is collected on his behalf.
QStringList tipo3InquilinoEspecial()
{
    // A copy, so removing a line leaves the shared kTipo3Inquilino intact for T3Inquilino.
    QStringList lineas = kTipo3Inquilino;
    // Index 4 is tied to kTipo3Inquilino's order: inserting or moving one of its first five lines
    // would make this remove a different line.
    lineas.removeAt(4);
    return lineas;
}

}  // namespace

const std::vector<DescripcionPlantilla> &DescripcionesPlantillas()
{
    using P = PlantillaRecibo;
    // Built once, on first call, as a function-local static. Titles are not unique (T2Inquilino
    // and T3Inquilino are both "Texto Recibo Inquilino"), so tipoRecibo is what tells such entries
    // apart.
    static const std::vector<DescripcionPlantilla> lista{
        {P::T1Inquilino, claveini::T1TextoRecibo, QStringLiteral("Texto Recibo Alquiler Inquilino"), 1,
         QStringLiteral("P/ Inq.")},
        {P::T1PropietarioAlquiler, claveini::T1TextoReciboPropietarioAlquiler,
         QStringLiteral("Texto Recibo Alquiler Propietario"), 1, QStringLiteral("P/ Prop.")},
        {P::T1PropietarioHonorarios, claveini::T1TextoReciboPropietarioHonorarios,
         QStringLiteral("Texto Recibo Honorarios Propietario"), 1, QStringLiteral("P/ Prop. Honorarios")},
        {P::T2Inquilino, claveini::CTexto, QStringLiteral("Texto Recibo Inquilino"), 2, QStringLiteral("P/ Inq.")},
        {P::T2Propietario, claveini::CTextoPropietario, QStringLiteral("Texto Recibo Propietario"), 2,
         QStringLiteral("P/ Prop. Honorarios")},
        {P::T3Inquilino, claveini::T3TextoInquilino, QStringLiteral("Texto Recibo Inquilino"), 3,
         QStringLiteral("P/ Inq.")},
        {P::T3InquilinoEspecial, claveini::T3TextoInquilinoEspecial, QStringLiteral("Texto Recibo Inquilino Especial"),
         3, QStringLiteral("P/ Inq. Esp.")},
        {P::T3PropietarioHonorarios, claveini::T3TextoPropietarioHonorarios,
         QStringLiteral("Texto Recibo Propietario Honorarios"), 3, QStringLiteral("P/Prop. Honorarios")},
    };
    return lista;
}

const DescripcionPlantilla &Descripcion(PlantillaRecibo plantilla)
{
    const auto &lista = DescripcionesPlantillas();
    // The match is dereferenced without checking for end. Each of the eight enumerators has
    // exactly one row in the table, so a new enumerator needs its row there too.
    return *std::find_if(lista.begin(), lista.end(),
                         [plantilla](const DescripcionPlantilla &d) { return d.plantilla == plantilla; });
}

QString LeerPlantilla(const ConfiguracionLocal &config, PlantillaRecibo plantilla)
{
    return config.multilinea(Descripcion(plantilla).clave);
}

bool GuardarPlantilla(const ConfiguracionLocal &config, PlantillaRecibo plantilla, const QString &texto)
{
    // Returns what fijarMultilinea reports, so a failed write reaches the caller as false.
    return config.fijarMultilinea(Descripcion(plantilla).clave, texto);
}

QString TextoPrearmado(PlantillaRecibo plantilla)
{
    using P = PlantillaRecibo;
    // Every enumerator has a case; T2Propietario and T3PropietarioHonorarios fall through to the
    // same fees text.
    switch (plantilla) {
    case P::T1Inquilino:
        return kTipo1Inquilino.join(QLatin1Char('\n'));
    case P::T1PropietarioAlquiler:
        return kTipo1Propietario.join(QLatin1Char('\n'));
    case P::T1PropietarioHonorarios:
        return kTipo1PropietarioHonorarios.join(QLatin1Char('\n'));
    case P::T2Inquilino:
        return kTipo2Inquilino.join(QLatin1Char('\n'));
    case P::T2Propietario:
    case P::T3PropietarioHonorarios:
        return kHonorariosPreimpresoYElectronico.join(QLatin1Char('\n'));
    case P::T3Inquilino:
        return kTipo3Inquilino.join(QLatin1Char('\n'));
    case P::T3InquilinoEspecial:
        return tipo3InquilinoEspecial().join(QLatin1Char('\n'));
    }
    // Reached only by a value outside the eight enumerators, which yields an empty text.
    return {};
}

const std::vector<VariableRecibo> &VariablesRecibo()
{
    // texto is what the editor shows and nombre is what it inserts. The list order is the display
    // order, not the order in which placeholders appear in the pre-made texts.
    static const std::vector<VariableRecibo> lista{
        {QStringLiteral("Nombre Inmobiliaria"), QStringLiteral("%nombreinmobiliaria%")},
        {QStringLiteral("Locador Nombre"), QStringLiteral("%locador%")},
        {QStringLiteral("Locador Documento"), QStringLiteral("%locadordocumento%")},
        {QStringLiteral("Locador Domicilio"), QStringLiteral("%locadordomicilio%")},
        {QStringLiteral("Locador CUIT"), QStringLiteral("%locadorcuit%")},
        {QStringLiteral("Locador Cta. Bancaria"), QStringLiteral("%locadorbanco%")},
        {QStringLiteral("Locatario Nombre"), QStringLiteral("%locatario%")},
        {QStringLiteral("Locatario Documento"), QStringLiteral("%locatariodocumento%")},
        {QStringLiteral("Locatario CUIT"), QStringLiteral("%locatariocuit%")},
        {QStringLiteral("Direccion del Inmueble"), QStringLiteral("%direccion%")},
        {QStringLiteral("Localidad del Inmueble"), QStringLiteral("%localidad%")},
        {QStringLiteral("Dia Fecha Pago"), QStringLiteral("%diafechapago%")},
        {QStringLiteral("Período Pago"), QStringLiteral("%periodo%")},
        {QStringLiteral("Período Pago con Fechas"), QStringLiteral("%periodoconfechas%")},
        {QStringLiteral("Monto Total"), QStringLiteral("%monto%")},
        {QStringLiteral("Monto total en letras"), QStringLiteral("%montoenletras%")},
        {QStringLiteral("Monto Alquiler"), QStringLiteral("%montoalquiler%")},
        {QStringLiteral("Adicionales Inquilino"), QStringLiteral("%adicionales%")},
        {QStringLiteral("Descuentos Inquilino"), QStringLiteral("%descuentos%")},
        {QStringLiteral("Adicionales Propietario"), QStringLiteral("%adicionalespropietario%")},
        {QStringLiteral("Descuentos Propietario"), QStringLiteral("%descuentospropietario%")},
        {QStringLiteral("Punitorios"), QStringLiteral("%punitorios%")},
        {QStringLiteral("Tipo de Inmueble"), QStringLiteral("%tipoinmueble%")},
        {QStringLiteral("Fecha Comienzo Contrato"), QStringLiteral("%contratofechacomienzo%")},
        {QStringLiteral("Fecha Vencimiento Contrato"), QStringLiteral("%contratofechavencimiento%")},
        {QStringLiteral("Honorarios"), QStringLiteral("%honorarios%")},
        {QStringLiteral("Honorarios en letras"), QStringLiteral("%honorariosenletras%")},
        {QStringLiteral("Carpeta"), QStringLiteral("%carpeta%")},
        {QStringLiteral("Código Interno"), QStringLiteral("%codigointerno%")},
        {QStringLiteral("Nombre Moneda"), QStringLiteral("%monedanombre%")},
        {QStringLiteral("Simbolo Moneda"), QStringLiteral("%monedasimbolo%")},
        {QStringLiteral("Listado Impuestos / Servicios"), QStringLiteral("%listadotasas%")},
        {QStringLiteral("Observaciones"), QStringLiteral("%observaciones%")},
    };
    return lista;
}

QString InsertarVariable(const QString &linea, int columna, const QString &variable)
{
    // The column is clamped into 0..size, so a negative column inserts at the start and one past
    // the end appends. For linea "Sr: ", columna 4 and "%locador%": left(4) is "Sr: " and mid(4)
    // is empty, giving "Sr: %locador% "; columna 99 gives the same.
    const qsizetype en = std::clamp<qsizetype>(columna, 0, linea.size());
    return linea.left(en) + variable + QLatin1Char(' ') + linea.mid(en);
}

}  // namespace tenvora
