/*
 * Draws a contract's time window as a horizontal line and puts a marker on it for each dated entry
 * of a LineaTemporal. Dates are stored as yyyyMMdd text and are mapped to x positions between two
 * fixed side margins. fijarLinea stores the line and schedules a repaint. paintEvent draws the
 * base line, the two end dates, a dashed mark for today and the markers with their notes. event
 * answers tooltip requests by hit-testing through marcadorEn, which uses the same date-to-x
 * mapping as the painting, so the hover area lines up with what is drawn.
 */
#include "settlements/ui/panellineatemporal.h"

#include "core/fechas.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace tenvora {

namespace {
// Side space in pixels: the window's first day sits at x = kMargen and its last day at width() -
// kMargen.
constexpr int kMargen = 40;
// Half the size of a marker in pixels. Hit-testing in marcadorEn widens it by 2 on each side.
constexpr int kRadio = 7;

// Any text that is not in yyyyMMdd form gives an invalid QDate, which xDeFecha treats as outside
// the window.
QDate fechaDe(const QString &texto)
{
    return QDate::fromString(texto, QStringLiteral("yyyyMMdd"));
}
}  // namespace

PanelLineaTemporal::PanelLineaTemporal(QWidget *padre) : QWidget(padre)
{
    setMinimumHeight(140);
    setMaximumHeight(140);
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(0xFA, 0xFB, 0xFD));
    setPalette(paleta);
}

void PanelLineaTemporal::fijarLinea(LineaTemporal linea)
{
    m_linea = std::move(linea);
    update();
}

double PanelLineaTemporal::xDeFecha(const QString &fecha) const
{
    // Linear map from days to pixels. Example: a window from 20240101 to 20240131 is 30 days; with
    // width 680 the usable span is 600, so 20240116 (15 days in) lands at 40 + 600*15/30 = 340.
    const QDate desde = fechaDe(m_linea.ventanaDesde);
    const QDate hasta = fechaDe(m_linea.ventanaHasta);
    const QDate f = fechaDe(fecha);
    if (!desde.isValid() || !hasta.isValid() || !f.isValid() || f < desde || f > hasta)
        return -1;
    // Clamped to 1 so a one-day window (desde == hasta) does not divide by zero; its only valid
    // date then maps to kMargen.
    const qint64 total = std::max<qint64>(1, desde.daysTo(hasta));
    return kMargen + (width() - 2.0 * kMargen) * static_cast<double>(desde.daysTo(f)) / static_cast<double>(total);
}

int PanelLineaTemporal::marcadorEn(const QPoint &punto) const
{
    // Every marker is drawn on the vertical middle, the same y that paintEvent uses.
    const int y = height() / 2;
    for (int i = 0; i < static_cast<int>(m_linea.marcadores.size()); ++i) {
        const double x = xDeFecha(m_linea.marcadores[static_cast<size_t>(i)].fecha);
        // The hit box is ±(kRadio+2) around the marker centre. When markers overlap, the first one
        // in list order wins.
        if (x >= 0 && std::abs(punto.x() - x) <= kRadio + 2 && std::abs(punto.y() - y) <= kRadio + 2)
            return i;
    }
    return -1;
}

bool PanelLineaTemporal::event(QEvent *evento)
{
    // Tooltip requests are always consumed here. Over a marker the hint is shown; anywhere else
    // any open tip is hidden.
    if (evento->type() == QEvent::ToolTip) {
        auto *ayuda = static_cast<QHelpEvent *>(evento);
        const int i = marcadorEn(ayuda->pos());
        if (i >= 0)
            QToolTip::showText(ayuda->globalPos(),
                               QString(m_linea.marcadores[static_cast<size_t>(i)].hint).remove(u'\r'), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(evento);
}

void PanelLineaTemporal::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int y = height() / 2;
    // Without a window start only the palette background shows; no line, dates or markers are
    // drawn.
    if (m_linea.ventanaDesde.isEmpty())
        return;
    const QColor gris(0x9A, 0xA5, 0xB1);
    const QColor azul(0x1F, 0x6F, 0xB5);
    const QColor verde(0x2E, 0x8B, 0x57);

    // The contract's span within the window, with the window's end dates.
    const double x0 = kMargen;
    const double x1 = width() - kMargen;
    p.setPen(QPen(gris, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    QFont chica = font();
    chica.setPointSizeF(chica.pointSizeF() * 0.85);
    p.setFont(chica);
    p.setPen(QColor(0x55, 0x5F, 0x6B));
    // The end-date labels sit 10 px under the line, inside boxes 2*kMargen+40 wide at each edge.
    p.drawText(QRectF(0, y + 10, 2 * kMargen + 40, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("  ") + FechaDDMMAAAA(m_linea.ventanaDesde));
    p.drawText(QRectF(width() - 2 * kMargen - 40, y + 10, 2 * kMargen + 40, 18), Qt::AlignRight | Qt::AlignVCenter,
               FechaDDMMAAAA(m_linea.ventanaHasta) + QStringLiteral("  "));

    // Today, when the window holds it.
    const double xHoy = xDeFecha(m_linea.hoy);
    if (xHoy >= 0) {
        p.setPen(QPen(QColor(0xC0, 0x39, 0x2B), 1.5, Qt::DashLine));
        p.drawLine(QPointF(xHoy, y - 22), QPointF(xHoy, y + 10));
        // The label's left edge is clamped to width()-60, so when today is near the right edge the
        // text stays inside the panel.
        p.drawText(QRectF(std::min(xHoy - 30, width() - 60.0), y - 40, 60, 16), Qt::AlignCenter, QStringLiteral("Hoy"));
    }

    // Notes go above or below the line, wherever the last note of that side
    // leaves room; a marker without room keeps only its hint.
    constexpr double kAnchoNota = 120;
    // These hold the right edge of the last note placed above and below the line. They start far
    // to the left, so the first visible marker always gets its note above.
    double finArriba = -1e9;
    double finAbajo = -1e9;
    for (const MarcadorLineaTemporal &m : m_linea.marcadores) {
        const double x = xDeFecha(m.fecha);
        if (x < 0)
            continue;
        const QColor color = m.propietario ? verde : azul;
        p.setPen(QPen(color.darker(130), 1.2));
        p.setBrush(color);
        if (m.propietario) {
            p.drawEllipse(QPointF(x, y), kRadio - 1, kRadio - 1);
        } else {
            QPainterPath rombo;
            rombo.moveTo(x, y - kRadio);
            rombo.lineTo(x + kRadio, y);
            rombo.lineTo(x, y + kRadio);
            rombo.lineTo(x - kRadio, y);
            rombo.closeSubpath();
            p.drawPath(rombo);
        }
        bool arriba = true;
        // A note goes above if it fits there, else below, else it is dropped. Example with
        // 120-wide notes and markers at x = 100, 150, 180 and 240: 100 goes above (finArriba 160);
        // 150 starts at 90, so it goes below (finAbajo 210); 180 starts at 120 and fits on neither
        // side; 240 starts at 180 and goes above.
        if (x - kAnchoNota / 2 >= finArriba) {
            finArriba = x + kAnchoNota / 2;
        } else if (x - kAnchoNota / 2 >= finAbajo) {
            finAbajo = x + kAnchoNota / 2;
            arriba = false;
        } else {
            // The marker shape is already drawn and its tooltip still works; only its note is left
            // out.
            continue;
        }
        // Notes are 34 px tall. Above the line they end 6 px over the marker; below it they start
        // at y+kRadio+22, clear of the date labels.
        const QRectF caja(x - kAnchoNota / 2, arriba ? y - kRadio - 40 : y + kRadio + 22, kAnchoNota, 34);
        p.setPen(color.darker(140));
        p.drawText(caja, Qt::AlignCenter, QString(m.nota).remove(u'\r'));
    }
}

}  // namespace tenvora
