/*
 * Loads the address lines of every person of one kind and lays them out as a grid of labels on A4
 * sheets. cargar fills m_etiquetas in id order, one label per row. documento then places each
 * label by its slot on the sheet and opens a new page every kColumnas × kFilas labels.
 */
#include "documents/etiquetaspersonas.h"

#include "core/basedatos.h"
#include "documents/fuentes.h"
#include "documents/listadopersonas.h"

namespace tenvora {

namespace {

// Inner margin kept free on every side of each label.
constexpr double kRellenoMm = 5;

}  // namespace

EtiquetasPersonas EtiquetasPersonas::cargar(BaseDatos &db, int idtipopersona)
{
    EtiquetasPersonas e;
    e.m_tipo = idtipopersona;
    db.recorrer(QStringLiteral("SELECT nombre, apellido, direccion, ciudad, cp FROM personas"
                               " WHERE idtipopersona = :tipo ORDER BY id"),
                {{QStringLiteral(":tipo"), idtipopersona}}, [&e](const QSqlQuery &q) {
                    e.m_etiquetas.push_back({QStringLiteral("Sr/a ") + q.value(0).toString() + QLatin1Char(' ') +
                                                 q.value(1).toString(),
                                             q.value(2).toString(),
                                             q.value(3).toString() + QStringLiteral("  CP ") + q.value(4).toString()});
                });
    return e;
}

std::unique_ptr<DocumentoPaginas> EtiquetasPersonas::documento() const
{
    auto documento = std::make_unique<DocumentoPaginas>(QStringLiteral("Etiquetas ") + TituloTipoPersonas(m_tipo));
    // The grid is centred: the width and height the labels leave free are split evenly on both
    // sides.
    const double izquierda = (kPapelA4Mm.width() - kColumnas * kEtiquetaMm.width()) / 2;
    const double arriba = (kPapelA4Mm.height() - kFilas * kEtiquetaMm.height()) / 2;
    const FuenteTexto fuente{QStringLiteral("Arial"), 10};
    const int porHoja = kColumnas * kFilas;
    Pagina *hoja = nullptr;
    for (size_t i = 0; i < m_etiquetas.size(); ++i) {
        // With 24 slots per sheet, the 26th label (i = 25) gets lugar 1, which is column 1, row 0
        // of the second page.
        const int lugar = static_cast<int>(i % porHoja);
        // i = 0 always gives lugar 0, so hoja is set before its first use.
        if (lugar == 0)
            hoja = &documento->agregarPagina();
        // The text area is the label less the padding, 60 × 27 mm for a 70 × 37 mm label.
        const QRectF area(izquierda + (lugar % kColumnas) * kEtiquetaMm.width() + kRellenoMm,
                          arriba + (lugar / kColumnas) * kEtiquetaMm.height() + kRellenoMm,
                          kEtiquetaMm.width() - 2 * kRellenoMm, kEtiquetaMm.height() - 2 * kRellenoMm);
        const EtiquetaPersona &e = m_etiquetas[i];
        hoja->agregar(Etiqueta{area, e.nombre + QLatin1Char('\n') + e.direccion + QLatin1Char('\n') + e.localidad,
                               fuente, Qt::AlignLeft | Qt::AlignVCenter, false});
    }
    return documento;
}

}  // namespace tenvora
