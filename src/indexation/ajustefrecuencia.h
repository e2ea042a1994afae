#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace tenvora {

class BaseDatos;

// "Ajuste Frecuencia Indexación": running ICL contracts saved before the
// frequency was asked for (frecuencia_indexacion 0 or less) get it from
// their ranges. Ranges that all have 1, 2, 3, 4, 6 or 12 instalments give
// that frequency; ranges of different lengths cannot be indexed, so the
// contract goes back to manual ranges (usa_icl 0); any other schedule is
// left for the office to look at. Contracts are read as of today (Reloj).
class AjusteFrecuencia {
public:
    static inline const QString kTitulo = QStringLiteral("Ajuste Frecuencia Indexación");
    static inline const QString kCompletar = QStringLiteral("Completar frecuencias automaticamente");
    static inline const QString kCompletado = QStringLiteral("Actualización de frecuencias completada con éxito");

    static AjusteFrecuencia analizar(BaseDatos &db);

    // Some contract would change: the start-up check shows the window only then.
    bool hayCambios() const { return !m_porFrecuencia.empty() || !m_sinIndexacion.empty(); }
    // The window's lines: how many contracts get each frequency, go back to
    // manual ranges, or stay as they are.
    QStringList resumen() const;
    // Writes the frequencies and the switches to manual in one transaction.
    void completar(BaseDatos &db) const;

private:
    std::map<int, std::vector<qint64>> m_porFrecuencia;  // frequency -> contracts
    std::vector<qint64> m_sinIndexacion;
    int m_sinCambios = 0;
};

}  // namespace tenvora
