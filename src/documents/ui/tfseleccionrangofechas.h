#pragma once

#include <QDate>
#include <QDialog>

class QDateEdit;

namespace tenvora {

class Avisador;

// "Selección Rango de Fechas": "Fecha desde:" and "Fecha hasta:". "Aceptar"
// refuses a start after the end.
class TFSeleccionRangoFechas : public QDialog {
    Q_OBJECT
public:
    TFSeleccionRangoFechas(const QDate &desde, const QDate &hasta, Avisador &avisador, QWidget *padre = nullptr);

    QDate desde() const;
    QDate hasta() const;
    void fijar(const QDate &desde, const QDate &hasta);
    // What "Aceptar" does: closes accepted unless the range is inverted.
    bool aceptar();

    static inline const QString kRangoInvertido =
        QStringLiteral("La fecha desde no puede ser posterior a la fecha hasta.");

private:
    Avisador &m_avisador;
    QDateEdit *m_desde = nullptr;
    QDateEdit *m_hasta = nullptr;
};

}  // namespace tenvora
