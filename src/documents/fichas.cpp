/*
 * Draws one-page forms made of captioned boxes. Callers describe groups of rows of boxes. ficha
 * paints the office header, a centred title, then each group's caption and rows top to bottom,
 * carrying the running y position. pintarFila splits the usable width among a row's boxes by
 * weight. The person form fills its boxes from a TPersona, or from an empty one when none is
 * given; the property form leaves every value empty.
 */
#include "documents/fichas.h"

#include "core/fechas.h"
#include "documents/fuentes.h"
#include "records/persona.h"

#include <QString>

#include <vector>

namespace tenvora {

namespace {

constexpr double kAltoCasillaMm = 13;
// Gap kept to the right of each box and below each row.
constexpr double kSeparacionMm = 2.5;
constexpr double kMargenDerechoMm = 10;

// One captioned box; boxes of a row share its width by their weights.
struct Casilla {
    QString titulo;
    QString valor;
    double peso = 1;
};

struct FilaCasillas {
    std::vector<Casilla> casillas;
    double altoMm = kAltoCasillaMm;
};

struct GrupoCasillas {
    QString titulo;  // empty: no group caption
    std::vector<FilaCasillas> filas;
};

const FuenteTexto kFuenteTitulo{QStringLiteral("Arial"), 14, true};
const FuenteTexto kFuenteGrupo{QStringLiteral("Arial"), 11, true};
const FuenteTexto kFuenteCasilla{QStringLiteral("Arial"), 7.5, true};
const FuenteTexto kFuenteValor{QStringLiteral("Arial"), 10};

double pintarFila(Pagina &pagina, const FilaCasillas &fila, double x, double ancho, double y)
{
    double pesos = 0;
    for (const Casilla &c : fila.casillas)
        pesos += c.peso;
    const double altoTitulo = Fuentes::altoLineaMm(kFuenteCasilla);
    for (const Casilla &c : fila.casillas) {
        const double anchoCasilla = ancho * c.peso / pesos;
        const QRectF caja(x, y, anchoCasilla - kSeparacionMm, fila.altoMm);
        pagina.agregarRecuadro(caja, 0.3);
        pagina.agregarEtiqueta(QRectF(caja.left() + 1.5, caja.top() + 0.8, caja.width() - 3, altoTitulo), c.titulo,
                               kFuenteCasilla);
        // An empty value draws nothing, leaving the box blank to fill by hand. A value spans from
        // just under the caption to 0.5 mm above the box's bottom.
        if (!c.valor.isEmpty()) {
            const double arriba = caja.top() + 1.2 + altoTitulo;
            pagina.agregar(Etiqueta{QRectF(caja.left() + 1.5, arriba, caja.width() - 3, caja.bottom() - arriba - 0.5),
                                    c.valor, kFuenteValor, Qt::AlignLeft | Qt::AlignTop, true});
        }
        x += anchoCasilla;
    }
    return y + fila.altoMm + kSeparacionMm;
}

std::unique_ptr<DocumentoPaginas> ficha(const QString &titulo, const std::vector<GrupoCasillas> &grupos,
                                        const EncabezadoInforme &encabezado)
{
    auto documento = std::make_unique<DocumentoPaginas>(titulo);
    Pagina &pagina = documento->agregarPagina();
    const double x = encabezado.margenIzquierdoMm;
    // One extra gap is added because every box gives one up on its right; the last box's right
    // edge then lands exactly on the right margin.
    const double ancho = kPapelA4Mm.width() - x - kMargenDerechoMm + kSeparacionMm;
    double y = encabezado.margenArribaMm;
    // The header and the title use the real width, without that extra gap.
    const LogoYMembrete cabecera(encabezado, ancho - kSeparacionMm, OpcionesInforme().altoMaximoMembreteMm);
    cabecera.pintar(pagina, x, y);
    // The spacing is added only when the header takes room, so a header without logo or letterhead
    // leaves no blank band.
    if (cabecera.altoMm() > 0)
        y += cabecera.altoMm() + 4;
    const double altoTitulo = Fuentes::altoLineaMm(kFuenteTitulo);
    pagina.agregarEtiqueta(QRectF(x, y, ancho - kSeparacionMm, altoTitulo), titulo, kFuenteTitulo, Qt::AlignHCenter);
    y += altoTitulo + 4;
    for (const GrupoCasillas &grupo : grupos) {
        if (!grupo.titulo.isEmpty()) {
            const double alto = Fuentes::altoLineaMm(kFuenteGrupo);
            pagina.agregarEtiqueta(QRectF(x, y, ancho, alto), grupo.titulo, kFuenteGrupo);
            y += alto + 1.5;
        }
        for (const FilaCasillas &fila : grupo.filas)
            y = pintarFila(pagina, fila, x, ancho, y);
        y += 3;
    }
    return documento;
}

}  // namespace

// A null persona falls back to a default TPersona, which prints the same boxes empty.
std::unique_ptr<DocumentoPaginas> DocumentoFichaPersona(const TPersona *persona, const EncabezadoInforme &encabezado)
{
    const TPersona vacia;
    const TPersona &p = persona ? *persona : vacia;
    // The Dirección box takes three times the width of CP, the contact names twice that of their
    // telephones, and the Notas row is 40 mm tall instead of the default height.
    const std::vector<FilaCasillas> filas = {
        {{{QStringLiteral("Nombre"), p.nombre}, {QStringLiteral("Apellido"), p.apellido}}},
        {{{QStringLiteral("Tipo y Nro. de Documento"), p.dni}, {QStringLiteral("CUIT / CUIL"), p.cuit}}},
        {{{QStringLiteral("Fecha de Nacimiento"), FechaDDMMAAAA(p.fecha_cumpleanos)}, {QStringLiteral("Email"), p.email}}},
        {{{QStringLiteral("Cta. Bancaria"), p.getBancoYCuenta()}}},
        {{{QStringLiteral("Dirección"), p.direccion, 3}, {QStringLiteral("CP"), p.cp}}},
        {{{QStringLiteral("Ciudad"), p.ciudad}, {QStringLiteral("Provincia"), p.provincia}, {QStringLiteral("Pais"), p.pais}}},
        {{{QStringLiteral("Telefono 1"), p.telefono_1}, {QStringLiteral("Telefono 2"), p.telefono_2}}},
        {{{QStringLiteral("Notas"), p.notas}}, 40},
        {{{QStringLiteral("Persona Contacto 1"), p.contacto1, 2}, {QStringLiteral("Telefono"), p.contacto1_telefono}}},
        {{{QStringLiteral("Persona Contacto 2"), p.contacto2, 2}, {QStringLiteral("Telefono"), p.contacto2_telefono}}},
    };
    // A single group with an empty caption, so no group heading is drawn.
    return ficha(QStringLiteral("Formulario - Ficha de Persona"), {{QString(), filas}}, encabezado);
}

std::unique_ptr<DocumentoPaginas> DocumentoFichaInmueble(const EncabezadoInforme &encabezado)
{
    // Values stay empty; fromUtf8 keeps the accented captions intact.
    const auto casilla = [](const char *titulo, double peso = 1) { return Casilla{QString::fromUtf8(titulo), {}, peso}; };
    const std::vector<GrupoCasillas> grupos = {
        {QStringLiteral("Datos del Inmueble"),
         {{{casilla("Tipo de Inmueble")}},
          {{casilla("Calle / Número / Piso / Depto", 3), casilla("Localidad", 2), casilla("CP")}}}},
        {QStringLiteral("Datos del Administrador"),
         {{{casilla("Nombre y Apellido")}},
          {{casilla("Telefono 1"), casilla("Telefono 2"), casilla("Telefono 3")}},
          {{casilla("Email"), casilla("Cta. Bancaria")}},
          {{casilla("Domicilio", 3), casilla("CP")}}}},
        {QStringLiteral("Datos del Encargado"),
         {{{casilla("Nombre y Apellido")}}, {{casilla("Telefono 1"), casilla("Telefono 2"), casilla("Telefono 3")}}}},
    };
    return ficha(QStringLiteral("Formulario - Ficha de Inmueble"), grupos, encabezado);
}

}  // namespace tenvora
