#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace tenvora {

class BaseDatos;

// The three notes of a settlement the payment dialog types.
enum class TipoNota { Inquilino, Propietario, Internas };

// The earlier-notes dialog "Recuperar Nota Anterior" without its window: the
// contract's rows whose typed note of one kind is not empty, in month order,
// each as "Cuota 3 - Marzo 24", and the note of the one selected.
class ModeloRecuperarNota {
public:
    static inline const QString kTitulo = QStringLiteral("Recuperar Nota Anterior");

    struct Entrada {
        qint64 idliquidacion = 0;
        QString texto;  // "Cuota " n " - " month name " " two-digit year
        QString nota;
    };

    ModeloRecuperarNota(BaseDatos &db, qint64 idcontrato, TipoNota tipo);

    const std::vector<Entrada> &entradas() const { return m_entradas; }
    QStringList textos() const;
    // -1 for none; out-of-range selects none.
    void seleccionar(int indice);
    int seleccionada() const { return m_seleccionada; }
    // The note shown under "Texto Nota:"; empty without a selection.
    QString notaSeleccionada() const;

private:
    std::vector<Entrada> m_entradas;
    int m_seleccionada = -1;
};

}  // namespace tenvora
