#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <variant>
#include <vector>

class QTextDocument;

namespace tenvora {

// Every position and size of a printed page is in millimetres, measured from
// the top-left corner of the paper (not from the printer's printable area),
// so that the stored positions of pre-printed receipt forms land on the same
// spot on any printer. Font sizes are typographic points.

// A4 portrait, the paper of every report and receipt.
inline constexpr QSizeF kPapelA4Mm{210.0, 297.0};

struct FuenteTexto {
    // Windows family names are kept as written ("Arial"); the painter puts a
    // metric-compatible font installed here in their place.
    QString familia = QStringLiteral("Arial");
    double puntos = 10.0;
    bool negrita = false;
    bool italica = false;
    bool subrayada = false;
    QColor color = Qt::black;

    bool operator==(const FuenteTexto &) const = default;
};

// A text in a rectangle. Without ajustarLineas each line of the text
// ('\n' separates them) stays on one line and is cut with "..." when it does
// not fit the width; with it, long lines wrap at word boundaries. Text that
// does not fit the height is clipped.
struct Etiqueta {
    QRectF rectMm;
    QString texto;
    FuenteTexto fuente;
    Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignTop;
    bool ajustarLineas = false;
};

// A straight rule between two points.
struct Regla {
    QPointF desdeMm;
    QPointF hastaMm;
    double grosorMm = 0.25;
    QColor color = Qt::black;
};

// A rectangle outline, optionally filled (an invalid relleno means none).
struct Recuadro {
    QRectF rectMm;
    double grosorMm = 0.25;
    QColor borde = Qt::black;
    QColor relleno;
};

// A picture scaled into its rectangle, keeping its proportions and aligned to
// the rectangle's top-left corner. The same QImage drawn on many pages is
// stored once in a PDF.
struct Imagen {
    QRectF rectMm;
    QImage imagen;
};

// A rich-text block (a letterhead) laid out at the rectangle's width, from
// its top-left corner; clipped to the rectangle's height when it is not 0.
struct BloqueTexto {
    QRectF rectMm;
    std::shared_ptr<QTextDocument> documento;
};

using ElementoPagina = std::variant<Etiqueta, Regla, Recuadro, Imagen, BloqueTexto>;

// One page ready to paint.
class Pagina {
public:
    explicit Pagina(QSizeF tamanioMm = kPapelA4Mm) : m_tamanioMm(tamanioMm) {}

    QSizeF tamanioMm() const { return m_tamanioMm; }
    const std::vector<ElementoPagina> &elementos() const { return m_elementos; }

    template <typename Elemento>
    void agregar(Elemento &&elemento)
    {
        m_elementos.emplace_back(std::forward<Elemento>(elemento));
    }
    void agregarEtiqueta(const QRectF &rectMm, const QString &texto, const FuenteTexto &fuente = {},
                         Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignTop);
    void agregarRegla(const QPointF &desdeMm, const QPointF &hastaMm, double grosorMm = 0.25);
    void agregarRecuadro(const QRectF &rectMm, double grosorMm = 0.25);

    // Texts of the labels in drawing order, for tests and text exports.
    QStringList textos() const;

private:
    QSizeF m_tamanioMm;
    std::vector<ElementoPagina> m_elementos;
};

}  // namespace tenvora
