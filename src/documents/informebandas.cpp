/*
 * Lays out and draws banded reports. The constructor measures the header (logo and letterhead,
 * title, subtitle), scales the columns to the printable width and fixes where the column captions,
 * the body and the footer sit, then calls paginar. paginar walks every row of the source once and
 * turns rows, group headers, group footers and the summary into bands whose tops are measured from
 * the top of the body, noting the first band of each page. pagina later draws the header, the
 * bands between two page starts and the page number, asking the source for cells only at that
 * point. LogoYMembrete measures the logo and letterhead once, so every page repeats the same
 * header.
 */
#include "documents/informebandas.h"

#include "core/oficina.h"
#include "documents/fuentes.h"

#include <QImageReader>
#include <QTextDocument>

#include <algorithm>

namespace tenvora {

namespace {

// Space above and below the text of every row: altoFilaMm adds it twice and pintarCeldas insets
// the cells by it.
constexpr double kRellenoFilaMm = 0.6;
constexpr double kAnchoMaximoLogoMm = 45;
constexpr double kAltoMaximoLogoMm = 22;
constexpr double kSeparacionMm = 3;
// Fill of odd detail rows when sombrearAlternadas is set.
const QColor kSombreado(0xEE, 0xEE, 0xEE);

// Line count of the tallest cell: its newlines plus one, and at least 1 even for an empty list.
// For example, {"a", "b\nc\nd"} gives 3.
int lineasDe(const QStringList &celdas)
{
    int lineas = 1;
    for (const QString &celda : celdas)
        lineas = std::max(lineas, static_cast<int>(celda.count(QLatin1Char('\n'))) + 1);
    return lineas;
}

FuenteTexto conNegrita(FuenteTexto fuente)
{
    fuente.negrita = true;
    return fuente;
}

}  // namespace

QImage EncabezadoInforme::logoDeLaOficina()
{
    QImageReader lector(Oficina::ruta(QStringLiteral("logo_membrete.bmp")));
    // Applies any orientation the image file records; read gives a null image when the file is
    // missing or unreadable.
    lector.setAutoTransform(true);
    return lector.read();
}

LogoYMembrete::LogoYMembrete(const EncabezadoInforme &encabezado, double anchoMm, double altoMaximoMembreteMm)
    : m_logo(encabezado.logo), m_membrete(encabezado.membrete), m_anchoMm(anchoMm)
{
    // The logo is first set 22 mm high at its own aspect ratio; if that makes it wider than 45 mm,
    // the width is capped and the height recomputed. For example, a 400×100 image has proportion
    // 4, so 22 mm high would be 88 mm wide; it becomes 45 × 11.25 mm.
    if (!m_logo.isNull()) {
        const double proporcion = double(m_logo.width()) / m_logo.height();
        m_altoLogoMm = kAltoMaximoLogoMm;
        m_anchoLogoMm = m_altoLogoMm * proporcion;
        if (m_anchoLogoMm > kAnchoMaximoLogoMm) {
            m_anchoLogoMm = kAnchoMaximoLogoMm;
            m_altoLogoMm = m_anchoLogoMm / proporcion;
        }
    }
    // The letterhead is laid out in the width left over beside the logo and its 4 mm gap. Its
    // measured height is clipped to altoMaximoMembreteMm.
    if (m_membrete && !m_membrete->isEmpty()) {
        const double desplazamiento = m_anchoLogoMm > 0 ? m_anchoLogoMm + 4 : 0;
        m_altoMembreteMm =
            std::min(Fuentes::prepararDocumento(*m_membrete, anchoMm - desplazamiento), altoMaximoMembreteMm);
    }
}

void LogoYMembrete::pintar(Pagina &pagina, double xMm, double yMm) const
{
    if (m_anchoLogoMm > 0)
        pagina.agregar(Imagen{QRectF(xMm, yMm, m_anchoLogoMm, m_altoLogoMm), m_logo});
    if (m_altoMembreteMm > 0) {
        // Uses the same 4 mm offset as the constructor, so the text box has exactly the width the
        // letterhead was laid out for.
        const double x = xMm + (m_anchoLogoMm > 0 ? m_anchoLogoMm + 4 : 0);
        pagina.agregar(BloqueTexto{QRectF(x, yMm, xMm + m_anchoMm - x, m_altoMembreteMm), m_membrete});
    }
}

// By default this builds the row's cells just to count their lines.
int FuenteInforme::lineasFila(int fila) const
{
    return lineasDe(celdas(fila));
}

// Default source: no group key and no footer cells, so cerrarGrupo adds no footer band.
QString FuenteInforme::grupo(int) const
{
    return {};
}

QStringList FuenteInforme::pieGrupo(int, int) const
{
    return {};
}

InformeBandas::InformeBandas(EncabezadoInforme encabezado, std::vector<ColumnaInforme> columnas,
                             std::shared_ptr<const FuenteInforme> fuente, OpcionesInforme opciones)
    : m_encabezado(std::move(encabezado)),
      m_columnas(std::move(columnas)),
      m_fuente(std::move(fuente)),
      m_opciones(std::move(opciones))
{
    setTitulo(m_encabezado.titulo);
    m_fuenteCabecera = conNegrita(m_opciones.fuenteDetalle);
    m_altoLineaMm = Fuentes::altoLineaMm(m_opciones.fuenteDetalle);

    const double izquierda = m_encabezado.margenIzquierdoMm;
    const double ancho = m_opciones.papelMm.width() - izquierda - m_opciones.margenDerechoMm;

    // Columns share the printable width in proportion to their widths.
    double suma = 0;
    for (const ColumnaInforme &c : m_columnas)
        suma += std::max(0.0, c.anchoMm);
    // Negative widths count as 0. Example: widths 30, 60 and 10 on 210 mm paper with 10 mm margins
    // give 190/100 = 1.9, so the columns become 57, 114 and 19 mm. When every width is 0 the
    // factor is 0 and all columns collapse onto the left margin.
    const double factor = suma > 0 ? ancho / suma : 0;
    double x = izquierda;
    for (ColumnaInforme &c : m_columnas) {
        m_xColumnas.push_back(x);
        c.anchoMm = std::max(0.0, c.anchoMm) * factor;
        x += c.anchoMm;
    }

    // These heights are added in the same order pintarEncabezado draws them: logo/letterhead plus
    // 3 mm, a 12 pt bold title line, then a 9.5 pt subtitle line. Both must stay in step or the
    // captions overlap the header.
    m_logoYMembrete = LogoYMembrete(m_encabezado, ancho, m_opciones.altoMaximoMembreteMm);
    double y = m_encabezado.margenArribaMm;
    if (m_logoYMembrete.altoMm() > 0)
        y += m_logoYMembrete.altoMm() + kSeparacionMm;
    if (!m_encabezado.titulo.isEmpty())
        y += Fuentes::altoLineaMm({QStringLiteral("Arial"), 12, true});
    if (!m_encabezado.subtitulo.isEmpty())
        y += Fuentes::altoLineaMm({QStringLiteral("Arial"), 9.5});
    m_yCabeceraColumnasMm = y + 2;

    // The body starts below the tallest caption, its padding and 1 mm; pintarEncabezado draws the
    // lower caption rule at m_yCuerpoMm - 1.
    int lineasCabecera = 1;
    for (const ColumnaInforme &c : m_columnas)
        lineasCabecera = std::max(lineasCabecera, static_cast<int>(c.titulo.count(QLatin1Char('\n'))) + 1);
    m_yCuerpoMm = m_yCabeceraColumnasMm + lineasCabecera * Fuentes::altoLineaMm(m_fuenteCabecera)
                  + 2 * kRellenoFilaMm + 1;
    // The footer rule sits one 7.5 pt line plus 1 mm above the bottom margin.
    m_yPieMm = m_opciones.papelMm.height() - m_opciones.margenAbajoMm
               - Fuentes::altoLineaMm({QStringLiteral("Arial"), 7.5}) - 1;

    // Must run last, because pagination reads m_yCuerpoMm, m_yPieMm and m_altoLineaMm.
    paginar();
}

double InformeBandas::altoFilaMm(int lineas) const
{
    // A row of 0 lines counts as 1. For example, with a 4 mm line, 3 lines give 12 + 1.2 = 13.2
    // mm.
    return std::max(1, lineas) * m_altoLineaMm + 2 * kRellenoFilaMm;
}

void InformeBandas::paginar()
{
    // Usable body height runs from the body top to 1 mm above the footer rule. It is never less
    // than two lines, so even tiny paper lets pagination advance.
    const double limite = std::max(m_altoLineaMm * 2, m_yPieMm - 1 - m_yCuerpoMm);
    double y = 0;
    m_paginas = {0};
    // A band taller than a page is clipped to the page. A new page starts when requerido (which
    // may include the band that must follow) does not fit, but never on an empty page (y > 0), so
    // an oversized band cannot loop. The 1e-6 absorbs rounding. Example: limite 250, y 245, a 5.2
    // mm header needing 15.2 mm with its row moves to the next page.
    auto colocar = [&](Banda banda, double requerido) {
        banda.altoMm = static_cast<float>(std::min<double>(banda.altoMm, limite));
        if (y > 0 && y + std::min(requerido, limite) > limite + 1e-6) {
            m_paginas.push_back(static_cast<int>(m_bandas.size()));
            y = 0;
        }
        banda.yMm = static_cast<float>(y);
        m_bandas.push_back(banda);
        y += banda.altoMm;
    };
    auto cerrarGrupo = [&](int desde, int hasta) {
        const QStringList pie = m_fuente->pieGrupo(desde, hasta);
        if (pie.isEmpty())
            return;
        // The extra 0.5 mm leaves room for the rule pagina draws above the footer cells.
        const double alto = altoFilaMm(lineasDe(pie)) + 0.5;
        colocar({TipoBanda::PieGrupo, desde, hasta, 0, static_cast<float>(alto)}, alto);
    };

    // A null source gives no rows and no summary, yet m_paginas keeps {0}: one page with only the
    // header and footer.
    const int filas = m_fuente ? m_fuente->cantidadFilas() : 0;
    m_bandas.reserve(static_cast<size_t>(filas) + 2);
    const bool agrupada = filas > 0 && m_fuente->agrupada();
    QString grupoActual;
    int inicioGrupo = -1;
    for (int fila = 0; fila < filas; ++fila) {
        const double alto = altoFilaMm(m_fuente->lineasFila(fila));
        if (agrupada) {
            const QString clave = m_fuente->grupo(fila);
            // A group opens on the first row or whenever the key changes, closing the previous
            // group at the row before. Equal keys that are not consecutive therefore form separate
            // groups.
            if (inicioGrupo < 0 || clave != grupoActual) {
                if (inicioGrupo >= 0)
                    cerrarGrupo(inicioGrupo, fila - 1);
                grupoActual = clave;
                inicioGrupo = fila;
                const double altoCabecera = altoFilaMm(1);
                // A group header never stays alone at the foot of a page.
                colocar({TipoBanda::CabeceraGrupo, fila, fila, 0, static_cast<float>(altoCabecera)},
                        altoCabecera + alto);
            }
        }
        colocar({TipoBanda::Detalle, fila, fila, 0, static_cast<float>(alto)}, alto);
    }
    // The last open group is closed here, since no key change follows it.
    if (inicioGrupo >= 0)
        cerrarGrupo(inicioGrupo, filas - 1);

    if (m_fuente) {
        const QStringList resumen = m_fuente->resumen();
        if (!resumen.isEmpty()) {
            // The extra 1 mm is for the rule drawn above the summary; fila is set past the last
            // row.
            const double alto = altoFilaMm(lineasDe(resumen)) + 1;
            colocar({TipoBanda::Resumen, filas, filas, 0, static_cast<float>(alto)}, alto);
        }
    }
}

std::pair<int, int> InformeBandas::filasDePagina(int indice) const
{
    if (indice < 0 || indice >= cantidadPaginas())
        return {-1, -1};
    // A page's bands run from its start index to the next page's start, or to the end for the last
    // page; only detail bands count.
    const size_t desde = static_cast<size_t>(m_paginas[static_cast<size_t>(indice)]);
    const size_t hasta =
        indice + 1 < cantidadPaginas() ? static_cast<size_t>(m_paginas[static_cast<size_t>(indice) + 1]) : m_bandas.size();
    int primera = -1;
    int ultima = -1;
    for (size_t i = desde; i < hasta; ++i) {
        if (m_bandas[i].tipo != TipoBanda::Detalle)
            continue;
        if (primera < 0)
            primera = m_bandas[i].fila;
        ultima = m_bandas[i].fila;
    }
    return {primera, ultima};
}

void InformeBandas::pintarEncabezado(Pagina &pagina) const
{
    const double izquierda = m_encabezado.margenIzquierdoMm;
    const double derecha = m_opciones.papelMm.width() - m_opciones.margenDerechoMm;
    double y = m_encabezado.margenArribaMm;

    m_logoYMembrete.pintar(pagina, izquierda, y);
    if (m_logoYMembrete.altoMm() > 0)
        y += m_logoYMembrete.altoMm() + kSeparacionMm;

    if (!m_encabezado.titulo.isEmpty()) {
        const FuenteTexto fuente{QStringLiteral("Arial"), 12, true};
        const double alto = Fuentes::altoLineaMm(fuente);
        pagina.agregarEtiqueta(QRectF(izquierda, y, derecha - izquierda, alto), m_encabezado.titulo, fuente);
        y += alto;
    }
    if (!m_encabezado.subtitulo.isEmpty()) {
        const FuenteTexto fuente{QStringLiteral("Arial"), 9.5};
        const double alto = Fuentes::altoLineaMm(fuente);
        pagina.agregarEtiqueta(QRectF(izquierda, y, derecha - izquierda, alto), m_encabezado.subtitulo, fuente);
    }

    // Column captions between two rules.
    const double yCabecera = m_yCabeceraColumnasMm;
    pagina.agregarRegla(QPointF(izquierda, yCabecera), QPointF(derecha, yCabecera), 0.35);
    QStringList titulos;
    for (const ColumnaInforme &c : m_columnas)
        titulos << c.titulo;
    pintarCeldas(pagina, titulos, yCabecera, m_yCuerpoMm - 1 - yCabecera, m_fuenteCabecera);
    pagina.agregarRegla(QPointF(izquierda, m_yCuerpoMm - 1), QPointF(derecha, m_yCuerpoMm - 1), 0.35);
}

void InformeBandas::pintarCeldas(Pagina &pagina, const QStringList &celdas, double y, double alto,
                                 const FuenteTexto &fuente) const
{
    // Cells beyond the column count are ignored and missing cells leave columns blank. Each cell
    // is inset 1 mm on both sides and keeps its column's horizontal alignment, always top-aligned.
    const int cantidad = std::min(static_cast<int>(celdas.size()), static_cast<int>(m_columnas.size()));
    for (int i = 0; i < cantidad; ++i) {
        const QString &texto = celdas.at(i);
        if (texto.isEmpty())
            continue;
        const ColumnaInforme &c = m_columnas[static_cast<size_t>(i)];
        const QRectF rect(m_xColumnas[static_cast<size_t>(i)] + 1, y + kRellenoFilaMm, std::max(0.0, c.anchoMm - 2),
                          std::max(0.0, alto - 2 * kRellenoFilaMm));
        pagina.agregar(Etiqueta{rect, texto, fuente, (c.alineacion & Qt::AlignHorizontal_Mask) | Qt::AlignTop, false});
    }
}

Pagina InformeBandas::pagina(int indice) const
{
    Pagina pagina(m_opciones.papelMm);
    // An out-of-range index gives a blank page of the paper size, with no header.
    if (indice < 0 || indice >= cantidadPaginas())
        return pagina;
    pintarEncabezado(pagina);

    const double izquierda = m_encabezado.margenIzquierdoMm;
    const double derecha = m_opciones.papelMm.width() - m_opciones.margenDerechoMm;
    const size_t desde = static_cast<size_t>(m_paginas[static_cast<size_t>(indice)]);
    const size_t hasta =
        indice + 1 < cantidadPaginas() ? static_cast<size_t>(m_paginas[static_cast<size_t>(indice) + 1]) : m_bandas.size();
    const FuenteTexto negrita = conNegrita(m_opciones.fuenteDetalle);

    for (size_t i = desde; i < hasta; ++i) {
        const Banda &banda = m_bandas[i];
        const double y = m_yCuerpoMm + banda.yMm;
        switch (banda.tipo) {
        case TipoBanda::Detalle:
            // Shading follows the row index, not the position on the page, so the stripes continue
            // across pages and are not shifted by group bands.
            if (m_opciones.sombrearAlternadas && banda.fila % 2 == 1)
                pagina.agregar(Recuadro{QRectF(izquierda, y, derecha - izquierda, banda.altoMm), 0, Qt::black, kSombreado});
            pintarCeldas(pagina, m_fuente->celdas(banda.fila), y, banda.altoMm, m_opciones.fuenteDetalle);
            break;
        case TipoBanda::CabeceraGrupo:
            // The group header shows, in bold, the key of the group's first row.
            pagina.agregarEtiqueta(QRectF(izquierda + 1, y + kRellenoFilaMm, derecha - izquierda - 2, m_altoLineaMm),
                                   m_fuente->grupo(banda.fila), negrita);
            break;
        case TipoBanda::PieGrupo:
            pagina.agregarRegla(QPointF(izquierda, y + 0.2), QPointF(derecha, y + 0.2), 0.2);
            pintarCeldas(pagina, m_fuente->pieGrupo(banda.fila, banda.hasta), y + 0.5, banda.altoMm - 0.5, negrita);
            break;
        case TipoBanda::Resumen:
            pagina.agregarRegla(QPointF(izquierda, y + 0.5), QPointF(derecha, y + 0.5), 0.4);
            pintarCeldas(pagina, m_fuente->resumen(), y + 1, banda.altoMm - 1, negrita);
            break;
        }
    }

    // The page number is right-aligned just below the footer rule.
    const FuenteTexto fuentePie{QStringLiteral("Arial"), 7.5};
    pagina.agregarRegla(QPointF(izquierda, m_yPieMm), QPointF(derecha, m_yPieMm), 0.2);
    pagina.agregarEtiqueta(QRectF(izquierda, m_yPieMm + 0.8, derecha - izquierda, Fuentes::altoLineaMm(fuentePie)),
                           QStringLiteral("Página %1 de %2").arg(indice + 1).arg(cantidadPaginas()), fuentePie,
                           Qt::AlignRight | Qt::AlignTop);
    return pagina;
}

}  // namespace tenvora
