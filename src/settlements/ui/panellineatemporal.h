#pragma once

#include "settlements/detallecontrato.h"

#include <QWidget>

namespace tenvora {

// The time line of the contract screen: the contract's span as a line over
// the days the panel covers, a diamond at each tenant payment and a circle
// at each owner payment of the latest months, with their notes and hints.
class PanelLineaTemporal : public QWidget {
    Q_OBJECT
public:
    explicit PanelLineaTemporal(QWidget *padre = nullptr);

    void fijarLinea(LineaTemporal linea);
    const LineaTemporal &linea() const { return m_linea; }
    QSize sizeHint() const override { return {600, 140}; }

protected:
    void paintEvent(QPaintEvent *evento) override;
    bool event(QEvent *evento) override;

private:
    // The x of a stored date; -1 when outside the window.
    double xDeFecha(const QString &fecha) const;
    int marcadorEn(const QPoint &punto) const;

    LineaTemporal m_linea;
};

}  // namespace tenvora
