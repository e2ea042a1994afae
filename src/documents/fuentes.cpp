/*
 * Maps font family names to installed families and measures text in a fixed logical unit.
 * familiaInstalada resolves a name through the Windows-to-Debian table or the list of installed
 * families and caches each answer for the process. qfont, altoLineaMm and anchoTextoMm build on
 * it. prepararDocumento registers the table's names as Qt substitutions and lays rich text out on
 * a 720 dpi image.
 */
#include "documents/fuentes.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QTextDocument>

namespace tenvora {

namespace {

struct Equivalencia {
    const char *windows;
    const char *debian;
};

// Families that Windows letterheads and forms use, and the Debian font with
// the same metrics (or the closest one when no metric clone exists).
constexpr Equivalencia kEquivalencias[] = {
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Tahoma", "Liberation Sans"},
    {"Verdana", "DejaVu Sans"},
    {"Calibri", "Liberation Sans"},
    {"Segoe UI", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Cambria", "Liberation Serif"},
    {"Georgia", "DejaVu Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Consolas", "Liberation Mono"},
};

const QSet<QString> &familiasDelSistema()
{
    // The family list is read once per process, so fonts installed later are not seen.
    static const QSet<QString> familias = [] {
        const QStringList lista = QFontDatabase::families();
        return QSet<QString>(lista.begin(), lista.end());
    }();
    return familias;
}

// Returns the first installed candidate. When none is installed, it returns the first candidate
// anyway, so the result is never empty.
QString primeraInstalada(std::initializer_list<const char *> candidatas)
{
    for (const char *candidata : candidatas) {
        if (familiasDelSistema().contains(QString::fromLatin1(candidata)))
            return QString::fromLatin1(candidata);
    }
    return QString::fromLatin1(*candidatas.begin());
}

}  // namespace

QString Fuentes::familiaInstalada(const QString &familia)
{
    // Every name asked for, known or not, is resolved once and then answered from this table.
    static QHash<QString, QString> resueltas;
    const auto encontrada = resueltas.constFind(familia);
    if (encontrada != resueltas.constEnd())
        return encontrada.value();

    QString resultado;
    for (const Equivalencia &e : kEquivalencias) {
        if (familia.compare(QLatin1String(e.windows), Qt::CaseInsensitive) == 0) {
            // The mapped family first, then Liberation Sans, then DejaVu Sans.
            resultado = primeraInstalada({e.debian, "Liberation Sans", "DejaVu Sans"});
            break;
        }
    }
    if (resultado.isEmpty()) {
        // An installed name that is not in the table is kept as it is; an unknown one becomes
        // Liberation Sans or DejaVu Sans.
        resultado = familiasDelSistema().contains(familia) ? familia
                                                          : primeraInstalada({"Liberation Sans", "DejaVu Sans"});
    }
    resueltas.insert(familia, resultado);
    return resultado;
}

QFont Fuentes::qfont(const FuenteTexto &fuente)
{
    QFont font(familiaInstalada(fuente.familia));
    // Pixel size is points × 10 logical units: 10.5 pt gives 105, and never less than 1.
    font.setPixelSize(qMax(1, qRound(fuente.puntos * kUnidadesPorPunto)));
    font.setBold(fuente.negrita);
    font.setItalic(fuente.italica);
    font.setUnderline(fuente.subrayada);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

double Fuentes::altoLineaMm(const FuenteTexto &fuente)
{
    // Metrics come in logical units and are divided by about 28.35 units per mm.
    return QFontMetricsF(qfont(fuente)).lineSpacing() / kUnidadesPorMm;
}

double Fuentes::anchoTextoMm(const FuenteTexto &fuente, const QString &texto)
{
    return QFontMetricsF(qfont(fuente)).horizontalAdvance(texto) / kUnidadesPorMm;
}

QPaintDevice *Fuentes::dispositivoLogico()
{
    static QImage dispositivo = [] {
        QImage imagen(1, 1, QImage::Format_ARGB32);
        // 720 dpi expressed in dots per metre, about 28346.
        const int puntosPorMetro = qRound(720.0 / 0.0254);
        imagen.setDotsPerMeterX(puntosPorMetro);
        imagen.setDotsPerMeterY(puntosPorMetro);
        return imagen;
    }();
    return &dispositivo;
}

double Fuentes::prepararDocumento(QTextDocument &documento, double anchoMm)
{
    registrarSustituciones();
    QAbstractTextDocumentLayout *disposicion = documento.documentLayout();
    // The device, zero margin and unhinted default font are set only the first time, so later
    // calls keep the layout.
    if (disposicion->paintDevice() != dispositivoLogico()) {
        disposicion->setPaintDevice(dispositivoLogico());
        documento.setDocumentMargin(0);
        QFont base = documento.defaultFont();
        base.setHintingPreference(QFont::PreferNoHinting);
        documento.setDefaultFont(base);
    }
    const double ancho = anchoMm * kUnidadesPorMm;
    // The width is reset only when it changed, avoiding a fresh layout on every call.
    if (!qFuzzyCompare(documento.textWidth(), ancho))
        documento.setTextWidth(ancho);
    return documento.size().height() / kUnidadesPorMm;
}

void Fuentes::registrarSustituciones()
{
    // The static initializer runs the registration once per process.
    static const bool registradas = [] {
        for (const Equivalencia &e : kEquivalencias) {
            const QString windows = QString::fromLatin1(e.windows);
            QFont::insertSubstitution(windows, familiaInstalada(windows));
        }
        return true;
    }();
    Q_UNUSED(registradas);
}

}  // namespace tenvora
