/*
 * Checks how receipt templates become text: variable replacement in both variants, print-time
 * filling, splitting into formatted lines, the concept table, and saving and reading templates
 * from the local configuration. Every case starts from the fixed context built by contexto(), and
 * some copy it and change one field. Each test is independent and needs no order of calls.
 * Expected strings are exact, so blanks, separators and decimals are part of the rules being
 * checked.
 */
#include "core/errorconversion.h"
#include "documents/plantillasrecibo.h"
#include "documents/textorecibo.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

Monto m(const char *texto)
{
    // Dereferences the optional from desdeTexto without a check, so only literals known to parse
    // may be passed.
    return *Monto::desdeTexto(QString::fromLatin1(texto));
}

TPersona persona(const char *apellido, const char *nombre)
{
    // Only the two names are set; callers add document, tax id and bank fields where a case needs
    // them.
    TPersona p;
    p.apellido = QString::fromUtf8(apellido);
    p.nombre = QString::fromUtf8(nombre);
    return p;
}

// March 2024 of a contract from 15/01/2024 to 14/01/2026, rent 85000 with
// interest 1200.5, extras 3000 and discounts 500 for the tenant, 5 % commission
// with invoice A, paid in one row of 88700.5.
ContextoRecibo contexto()
{
    ContextoRecibo c;
    c.contrato.id = 7;
    c.contrato.fecha_comienzo = QStringLiteral("20240115");
    c.contrato.fecha_vencimiento = QStringLiteral("20260114");
    c.contrato.dia_vencimiento_pago = QStringLiteral("10");
    c.contrato.codigo_interno = QStringLiteral("153");
    c.contrato.codigo_interno_2 = QStringLiteral("A-77");
    c.contrato.moneda = QStringLiteral("Pesos");
    c.contrato.moneda_simbolo = QStringLiteral("$");
    // Called only after the start and end dates are set; the %periodo% and %periodoconfechas%
    // cases depend on what it builds from them.
    c.contrato.construirPeriodos();

    // A reference, so these assignments fill c.liquidacion itself; the copy into the list is made
    // only after all fields are set.
    TLiquidacion &l = c.liquidacion;
    l.id = 40;
    l.idcontrato = 7;
    l.mes_pago = QStringLiteral("202403");
    l.cuota = 3;
    l.monto_alquiler = m("85000");
    l.punitorios = m("1200.5");
    l.adicionales_inquilino = m("3000");
    l.descuentos_inquilino = m("500");
    l.adicionales_propietario = m("200");
    l.descuentos_propietario = m("3500");
    // With invoice A this yields the fee case: 5 % of 85000 is 4250, and 4250 × 1.21 = 5142.5.
    l.monto_admin = m("5");
    l.tipo_factura_honorarios = TipoFactura::A;
    // Equals the month's tenant total: 85000 + 1200.5 + 3000 − 500 = 88700.5, so a single row
    // leaves nothing to pay.
    l.monto_pagado = m("88700.5");
    l.notasInquilino = QStringLiteral("Nota inquilino");
    l.notasPropietario = QStringLiteral("Nota propietario");
    // One row only, so the concept table shows no "Pagos Anteriores" or "Resta Pagar" line.
    c.liquidaciones = {l};

    c.inmueble.calle = QStringLiteral("Av. Córdoba");
    c.inmueble.numero = 1234;
    c.inmueble.piso = QStringLiteral("3");
    c.inmueble.depto = QStringLiteral("B");
    c.inmueble.localidad = QStringLiteral("CABA");
    c.inmueble.tipoinmueble = QStringLiteral("Departamento");

    c.inquilino = persona("Peña", "Íñigo");
    c.inquilino.dni = QStringLiteral("30111222");
    c.inquilino.cuit = QStringLiteral("20301112229");
    c.propietario = persona("Fernández", "María");
    c.propietario.dni = QStringLiteral("20333444");
    c.propietario.cuit = QStringLiteral("27203334445");
    c.propietario.direccion = QStringLiteral("Lavalle 500");
    c.propietario.banco = QStringLiteral("Banco Nación");
    c.propietario.cta_bancaria = QStringLiteral("CBU 0110");
    return c;
}

// One table row: a UTF-8 template and the exact UTF-8 text expected after replacement.
struct CasoVariable {
    const char *plantilla;
    const char *resultado;
};

class VariablesComunesTest : public ::testing::TestWithParam<CasoVariable> {};

TEST_P(VariablesComunesTest, Reemplaza)
{
    const CasoVariable &caso = GetParam();
    // Uses the fee variant so %honorarios% and %honorariosenletras% are replaced; a fresh context
    // is built for every row.
    EXPECT_EQ(reemplazarVariablesReciboConHonorarios(QString::fromUtf8(caso.plantilla), contexto()),
              QString::fromUtf8(caso.resultado));
}

// Worth noting in the table: %locadorbanco% joins bank and account with one blank, %direccion%
// joins street, number, floor and unit with blanks, %descuentos% is shown positive here while the
// concept table shows it negative, and the last row shows the whole result is trimmed, newline
// included.
INSTANTIATE_TEST_SUITE_P(
    Tabla, VariablesComunesTest,
    ::testing::Values(
        CasoVariable{"%locador%", "Fernández, María"}, CasoVariable{"%locadordocumento%", "20333444"},
        CasoVariable{"%locadordomicilio%", "Lavalle 500"}, CasoVariable{"%locadorcuit%", "27203334445"},
        CasoVariable{"%locadorbanco%", "Banco Nación CBU 0110"}, CasoVariable{"%locatario%", "Peña, Íñigo"},
        // The longer name is looked for on its own: %locatario% inside it does not break it.
        CasoVariable{"%locatario% DNI %locatariodocumento%", "Peña, Íñigo DNI 30111222"},
        CasoVariable{"%locatariocuit%", "20301112229"}, CasoVariable{"día %diafechapago%", "día 10"},
        CasoVariable{"%montoalquiler%|%punitorios%|%adicionales%|%descuentos%", "85000|1200.5|3000|500"},
        CasoVariable{"%adicionalespropietario%|%descuentospropietario%", "200|3500"},
        CasoVariable{"en %direccion% (%localidad%)", "en Av. Córdoba 1234 3 B (CABA)"},
        CasoVariable{"%periodo%", "Marzo 2024"},
        CasoVariable{"%periodoconfechas%", "Marzo 2024 (15/03/2024 - 14/04/2024)"},
        CasoVariable{"%contratofechacomienzo% a %contratofechavencimiento%", "15/01/2024 a 14/01/2026"},
        CasoVariable{"%tipoinmueble%", "Departamento"},
        // 5 % of the rent plus 21 % VAT.
        CasoVariable{"%honorarios% (%honorariosenletras%)", "5142.5 (CINCO MIL CIENTO CUARENTA Y DOS CON 50/100)"},
        CasoVariable{"%carpeta%/%codigointerno%", "153/A-77"}, CasoVariable{"%monedanombre% %monedasimbolo%", "Pesos $"},
        // Detected with its case, replaced in any case; unknown ones stay.
        CasoVariable{"%Locador%", "%Locador%"}, CasoVariable{"%locador% y %LOCADOR%", "Fernández, María y Fernández, María"},
        CasoVariable{"%desconocida% %carpeta%", "%desconocida% 153"},
        CasoVariable{"  %carpeta%  \n", "153"}));

// The plain variant leaves %honorarios% as written but still replaces the variables around it.
TEST(TextoRecibo, HonorariosSoloEnLaVarianteQueLosLleva)
{
    EXPECT_EQ(reemplazarVariablesRecibo(QStringLiteral("%honorarios% %carpeta%"), contexto()), "%honorarios% 153");
}

TEST(TextoRecibo, SegundoInquilinoSoloConNombreYApellido)
{
    ContextoRecibo c = contexto();
    // An empty surname counts as no second tenant, so %locatario% stays the first tenant alone.
    c.inquilino2 = persona("", "Ana");
    EXPECT_EQ(reemplazarVariablesRecibo(QStringLiteral("%locatario%"), c), "Peña, Íñigo");
    c.inquilino2 = persona("Gómez", "Ana");
    // With both names present the second tenant is appended after " y " in the same "surname,
    // name" form.
    EXPECT_EQ(reemplazarVariablesRecibo(QStringLiteral("%locatario%"), c), "Peña, Íñigo y Gómez, Ana");
}

TEST(TextoRecibo, DireccionConservaLosBlancosDePartesVacias)
{
    ContextoRecibo c = contexto();
    c.inmueble.piso.clear();
    c.inmueble.depto.clear();
    // Empty floor and unit still leave their separating blanks, hence three spaces after 1234.
    EXPECT_EQ(reemplazarVariablesRecibo(QStringLiteral("en %direccion% (%localidad%)"), c),
              "en Av. Córdoba 1234   (CABA)");
}

TEST(TextoRecibo, ValorQueContieneOtraVariableSeReemplazaDeNuevo)
{
    ContextoRecibo c = contexto();
    // The surname is itself a variable and the first name is empty: the expected "153" shows
    // replaced text is scanned again and that an empty first name adds no comma.
    c.propietario = persona("%carpeta%", "");
    EXPECT_EQ(reemplazarVariablesRecibo(QStringLiteral("%locador%"), c), "153");
}

TEST(TextoRecibo, CompletarTextoDeImpresionEnOrden)
{
    ValoresImpresionRecibo v;
    v.nombreInmobiliaria = QStringLiteral("Inmobiliaria Sur");
    v.monto = m("12.999");
    v.honorarios = m("4502.5");
    v.listadoTasas = QStringLiteral("ABL - Marzo 2024");
    v.observaciones = QStringLiteral("Sin novedad");
    // The outer blanks of the template are trimmed; %monto% keeps 12.999 as given, while the words
    // read TRECE, so they come from the amount rounded to 13 and carry no "CON 00/100" part.
    EXPECT_EQ(completarTextoRecibo(QStringLiteral(" %nombreinmobiliaria%: %monto% (%montoenletras%) %honorarios% "
                                                  "%listadotasas% / %observaciones% "),
                                   v),
              "Inmobiliaria Sur: 12.999 (TRECE) 4502.5 ABL - Marzo 2024 / Sin novedad");
    // Fees are optional; with none set the variable is left in the text.
    v.honorarios.reset();
    EXPECT_EQ(completarTextoRecibo(QStringLiteral("%honorarios%"), v), "%honorarios%");
}

TEST(TextoRecibo, LineasFormateadas)
{
    using T = TTextoReciboFormato::Tipo;
    // Lines break on "\r\n", "\r" and "\n". A marker is removed from its line and sets that line's
    // style; blanks before the bold marker stay in the text. A line holding only the
    // horizontal-line or table marker, with any blanks around it, becomes that kind of line; with
    // other text it stays plain text. An empty line is kept as empty text.
    const ListaTextoReciboFormato lineas = separarLineasFormato(QStringLiteral(
        "  %negrita%Total a pagar\r\n%fuente-14%%italica%Grande\r  %linea-horizontal%  \n%linea-horizontal% y más\n"
        "%tabla-conceptos%\n\nA %fuente-9% medio %FUENTE-9% y %fuente-12%\n%Negrita%"));
    // Each entry is text, kind, font size (0 for none), bold and italic, in that order.
    const ListaTextoReciboFormato esperadas{
        {QStringLiteral("  Total a pagar"), T::Texto, 0, true, false},
        {QStringLiteral("Grande"), T::Texto, 14, false, true},
        {QString(), T::LineaHorizontal, 0, false, false},
        {QStringLiteral("%linea-horizontal% y más"), T::Texto, 0, false, false},
        {QString(), T::TablaConceptos, 0, false, false},
        {QString(), T::Texto, 0, false, false},
        // Only the first size counts; a second size stays in the text.
        {QStringLiteral("A  medio  y %fuente-12%"), T::Texto, 9, false, false},
        // Markers are detected with their case.
        {QStringLiteral("%Negrita%"), T::Texto, 0, false, false},
    };
    EXPECT_EQ(lineas, esperadas);
}

TEST(TextoRecibo, MarcaDeTamanioInvalidaEsUnError)
{
    // A four-digit size, letters, no digits and a missing closing percent sign each throw
    // ErrorConversion; the line is streamed so a failure names the case.
    for (const char *linea : {"%fuente-1234% x", "%fuente-ab% x", "%fuente-% x", "%fuente-12"})
        EXPECT_THROW(separarLineasFormato(QString::fromLatin1(linea)), ErrorConversion) << linea;
}

TEST(TextoRecibo, TextoFormateadoDelInquilinoYDelPropietario)
{
    const QString plantilla = QStringLiteral("%negrita%%locatario% %monto%\n%observaciones%\n%listadotasas%");
    // The leading true picks the tenant side, so %observaciones% takes the tenant note; %monto%
    // takes the paid amount 88700.5 and %listadotasas% the last argument.
    const ListaTextoReciboFormato inquilino =
        armarTextoReciboFormateado(true, plantilla, contexto(), QStringLiteral("Sur"), QStringLiteral("ABL"));
    ASSERT_EQ(inquilino.size(), 3u);
    EXPECT_EQ(inquilino[0].texto, "Peña, Íñigo 88700.5");
    EXPECT_TRUE(inquilino[0].fuenteNegrita);
    EXPECT_EQ(inquilino[1].texto, "Nota inquilino");
    EXPECT_EQ(inquilino[2].texto, "ABL");
    // With false the same template gives the owner note on its second line.
    EXPECT_EQ(armarTextoReciboFormateado(false, plantilla, contexto(), {}, {})[1].texto, "Nota propietario");
}

TEST(TextoRecibo, TablaDeConceptos)
{
    // Flattens the table to "concept=value" pairs joined by "|" so a whole table compares as one
    // string.
    auto tabla = [](const ContextoRecibo &c) {
        QStringList filas;
        for (const TClaveValorS &f : armarTablaConceptos(c))
            filas << f.clave + QLatin1Char('=') + f.valor;
        return filas.join(QLatin1Char('|'));
    };
    ContextoRecibo c = contexto();
    // Every amount has the currency symbol and two decimals, discounts are shown negative, and the
    // total is 85000 + 1200.50 + 3000 − 500 = 88700.50.
    EXPECT_EQ(tabla(c), "Alquiler=$ 85000.00|Punitorios=$ 1200.50|Adicionales=$ 3000.00|Descuentos=$ -500.00|"
                        "Total=$ 88700.50|Pago Actual=$ 88700.50");

    // Nothing but the rent, paid in one payment.
    c.liquidacion.punitorios = c.liquidacion.adicionales_inquilino = c.liquidacion.descuentos_inquilino = Monto();
    c.liquidacion.monto_pagado = m("85000");
    // The list is set again so its one row matches the changed month.
    c.liquidaciones = {c.liquidacion};
    EXPECT_EQ(tabla(c), "Alquiler=$ 85000.00|Total=$ 85000.00|Pago Actual=$ 85000.00");

    // A month paid in two rows: the second shows the first as previous and 0.00 left.
    TLiquidacion primera = c.liquidacion;
    primera.monto_pagado = m("60000");
    TLiquidacion segunda = c.liquidacion;
    segunda.id = 41;
    segunda.monto_pagado = m("25000");
    // Two rows of the same month; c.liquidacion picks which of them the table is printed for.
    c.liquidaciones = {primera, segunda};
    c.liquidacion = primera;
    // For the first row nothing was paid before, and 85000 − 0 − 60000 = 25000 is left.
    EXPECT_EQ(tabla(c), "Alquiler=$ 85000.00|Total=$ 85000.00|Pagos Anteriores=$ 0.00|Pago Actual=$ 60000.00|"
                        "Resta Pagar=$ 25000.00");
    c.liquidacion = segunda;
    // For the second row the first payment counts as previous, and 85000 − 60000 − 25000 = 0.00.
    EXPECT_EQ(tabla(c), "Alquiler=$ 85000.00|Total=$ 85000.00|Pagos Anteriores=$ 60000.00|Pago Actual=$ 25000.00|"
                        "Resta Pagar=$ 0.00");
}

TEST(PlantillasRecibo, GuardarYLeerConservaLasLineas)
{
    QTemporaryDir carpeta;
    ConfiguracionLocal config(carpeta.filePath(QStringLiteral("tenvora.ini")));
    // A template never saved reads as an empty string.
    EXPECT_EQ(LeerPlantilla(config, PlantillaRecibo::T1Inquilino), QString());
    ASSERT_TRUE(GuardarPlantilla(config, PlantillaRecibo::T1Inquilino, QStringLiteral("Uno\r\nDos\nTres con /n dentro")));
    // Both "\r\n" and "\n" are stored as the two characters "/n", so the value fits on one line of
    // the ini file.
    EXPECT_EQ(config.texto(claveini::T1TextoRecibo), "Uno/nDos/nTres con /n dentro");
    // Reading turns every "/n" into a line break, including one that was already in the text.
    EXPECT_EQ(LeerPlantilla(config, PlantillaRecibo::T1Inquilino), "Uno\nDos\nTres con \n dentro");
}

TEST(PlantillasRecibo, TextosPrearmados)
{
    // The owner texts of the two variants are identical.
    EXPECT_EQ(TextoPrearmado(PlantillaRecibo::T2Propietario), TextoPrearmado(PlantillaRecibo::T3PropietarioHonorarios));
    const QStringList t3 = TextoPrearmado(PlantillaRecibo::T3Inquilino).split(QLatin1Char('\n'));
    QStringList especial = t3;
    // The special tenant text is the T3 tenant text without its fifth line, the one checked just
    // below.
    especial.removeAt(4);
    EXPECT_TRUE(t3[4].startsWith(QStringLiteral("por cuenta y orden de la parte locadora")));
    EXPECT_EQ(TextoPrearmado(PlantillaRecibo::T3InquilinoEspecial).split(QLatin1Char('\n')), especial);
    EXPECT_EQ(TextoPrearmado(PlantillaRecibo::T2Inquilino).split(QLatin1Char('\n')).size(), 18);
    // The variable goes in at the given position followed by one blank, hence the two blanks
    // before "y más".
    EXPECT_EQ(InsertarVariable(QStringLiteral("Recibí de  y más"), 10, QStringLiteral("%locatario%")),
              "Recibí de %locatario%  y más");
    // A position past the end puts the variable at the end, still followed by a blank.
    EXPECT_EQ(InsertarVariable(QStringLiteral("ab"), 99, QStringLiteral("%monto%")), "ab%monto% ");
    EXPECT_EQ(VariablesRecibo().size(), 33u);
}

}  // namespace
}  // namespace tenvora
